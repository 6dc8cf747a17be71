#include "engine/ui/Toggle.h"

namespace brisken {

void Toggle::SetIsOn(bool on) {
    if (on == isOn) return;
    if (on) {
        for (const Ref<Toggle>& other : group) {
            if (other && other.Get() != this) other->SetIsOn(false);
        }
    }
    isOn = on;
    if (graphic) graphic.SetActive(isOn);
    onValueChanged(isOn);
}

// Also puts right a graphic that the template set up before the state was known.
void Toggle::OnUpdate() {
    Button::OnUpdate();
    if (graphic && graphic.IsActiveSelf() != isOn) graphic.SetActive(isOn);
}

void Toggle::Click() {
    // In a group, the one that is on stays on.
    if (!(isOn && !group.empty())) SetIsOn(!isOn);
    Button::Click();
}

}  // namespace brisken
