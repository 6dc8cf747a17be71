#pragma once

#include "promotion/phone/PhoneView.h"

namespace brisken {

class Sprite;
class Text;

class ShareSheetView : public PhoneView {
public:
    Ref<Text> message, status;
    Ref<Sprite> picture;
    Vec2 pictureBox;  // the picture is fitted into this
    Node openButton;

    void ClickCopyText();
    void ClickOpenPicture();

protected:
    void OnOpen() override;
};

}  // namespace brisken
