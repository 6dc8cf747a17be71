#pragma once

#include "promotion/phone/PhoneView.h"

namespace brisken {

class Sprite;
class Text;

// One ad unit of a network. It shows the next title each time it opens. Every part is optional.
class NetworkAdView : public PhoneView {
public:
    Ref<Sprite> banner, card, icon, hero;
    Ref<Sprite> tinted;  // takes the title's colour
    Ref<Text> title, tagline;
    float lifetime = 0;  // it closes itself after this many seconds; 0 for never
    int creative = 0;

    void ClickAd();

protected:
    void OnOpen() override;
    void Refresh() override;
};

}  // namespace brisken
