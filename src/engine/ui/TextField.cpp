#include "engine/ui/TextField.h"

namespace brisken {

void TextField::SetText(std::string_view) {}

bool TextField::IsFocused() const {
    return false;
}

void TextField::Focus() {}

void TextField::Unfocus() {}

Ref<TextField> TextField::Focused() {
    return {};
}

void TextField::OnUpdate() {
    Button::OnUpdate();
}

void TextField::OnDisable() {
    Button::OnDisable();
}

void TextField::Click() {
    Button::Click();
}

}  // namespace brisken
