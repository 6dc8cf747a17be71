#pragma once

#include "engine/ui/Text.h"
#include "frame/widgets/UiButtonController.h"

namespace brisken::kit {

// Shows an on/off switch. A click only calls the handler, which then sets the new state.
class SwitchView : public Component {
public:
    Ref<UiButtonController> button;
    Node pad;
    Ref<Text> label;
    float travel = 0;  // the pad stands this far right of the middle when on, and as far left when off

    void SetOn(bool on, bool animate = true);
    bool IsOn() const { return isOn; }

private:
    bool isOn = true;
};

}  // namespace brisken::kit
