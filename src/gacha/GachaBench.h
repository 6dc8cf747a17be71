#pragma once

#include "engine/scene/Component.h"

namespace brisken {

class GachaDialog;
class GachaRacketObj;
class GachaScreenShot;

// The buttons of the test bench on which the gacha's free-standing pieces are tried out.
class GachaBench : public Component {
public:
    Ref<GachaDialog> dialog;
    Ref<GachaRacketObj> racketObj;  // its model is what the prize dialog copies
    Ref<GachaScreenShot> screenShot;
    int prizeNo = -1;  // the prize shown last

    // Opens the dialog on the next prize, in the next colour.
    void ClickNextPrize();
    void ClickPrize(int index);
    void ClickCloseDialog();
};

}  // namespace brisken
