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

void Input::Compose(std::string_view text, int caret) {
    composition = text;
    compositionCaret = composition.empty() ? 0 : caret;
}

void Input::SetTextInputArea(std::optional<Rect> area) {
    textInputArea = area;
    // Whatever was half composed belongs to the field that lost the focus.
    if (!area) Compose({}, 0);
}

}  // namespace brisken
