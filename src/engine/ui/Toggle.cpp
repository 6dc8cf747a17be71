#include "engine/ui/Toggle.h"

namespace brisken {

void Toggle::SetIsOn(bool) {}

void Toggle::Click() {
    Button::Click();
}

}  // namespace brisken
