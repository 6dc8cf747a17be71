#pragma once

#include "promotion/phone/NetworkAdView.h"

namespace brisken {

// The rewarded "video": a title's mascot hops about while a bar runs down the seconds.
class VideoAdView : public NetworkAdView {
public:
    Node rays;
    Ref<Sprite> progressBar;
    Ref<Text> countdown;

    void ClickSkip() { close(); }

protected:
    void Refresh() override;
};

}  // namespace brisken
