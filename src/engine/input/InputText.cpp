#include "engine/input/Input.h"

namespace brisken {

const std::string& Input::CompositionText() {
    return Get().composition;
}

int Input::CompositionCaret() {
    return Get().compositionCaret;
}

const std::optional<Rect>& Input::TextInputArea() {
    return Get().textInputArea;
}

void Input::Compose(std::string_view, int) {}

void Input::SetTextInputArea(std::optional<Rect>) {}

}  // namespace brisken
