/*
 * Shows a switch's state through its picture, its label and the place of its pad. SetOn needs
 * button, label, pad and travel to be set beforehand.
 */
#include "frame/kit/SwitchView.h"

#include "engine/tween/Tween.h"
#include "frame/PlacementExtensions.h"

namespace brisken::kit {

void SwitchView::SetOn(bool on, bool animate) {
    constexpr float SLIDE_TIME = 0.2f;
    isOn = on;
    button->SetTextureName(on ? "kit_switch_on" : "kit_switch_off");

    const float x = on ? travel : -travel;
    label->SetText(on ? "ON" : "OFF");
    // The label goes to the side the pad leaves free: with a travel of 44 and the switch on, the
    // pad is at 44 and the label at about -27.
    SetLocalPositionX(label->node, -x * 0.62f);

    // A slide still under way would otherwise go on moving the pad towards the old side.
    Tween::Stop(pad);
    if (animate && node.IsActive()) {
        Tween::MoveTo(pad, {X = x, TIME = SLIDE_TIME, IS_LOCAL = true, IGNORE_TIME_SCLAE = true});
    } else {
        SetLocalPositionX(pad, x);
    }
}

}  // namespace brisken::kit
