#pragma once

#include <vector>

#include "engine/ui/Button.h"

namespace brisken {

// A button that is on or off. Toggles that share a group exclude one another: turning one on turns the others off,
// and a tap on the one that is on leaves it on.
class Toggle : public Button {
public:
    Node graphic;                    // shown while on
    std::vector<Ref<Toggle>> group;  // the toggles that exclude one another, this one among them; empty for none

    // After each change, by a tap or by SetIsOn, with the new state. In a group, those turned off tell first.
    Event<bool> onValueChanged;

    bool IsOn() const { return isOn; }
    void SetIsOn(bool on);

    void OnUpdate() override;

protected:
    void Click() override;

private:
    bool isOn = false;
};

}  // namespace brisken
