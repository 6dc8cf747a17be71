/*
 * Runs the focus, the editing and the display of a one-line input field. In each frame with the
 * focus, OnUpdate turns typed characters and a backspace into a new text, and Refresh passes text
 * and composition on to the text component, the placeholder and the caret. Focus hands Input a
 * screen rectangle and Unfocus takes it back, which is how the window knows when to start and stop
 * the system's text input.
 */
#include "engine/ui/TextField.h"

#include <algorithm>

#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"
#include "engine/ui/TouchArea.h"

namespace brisken {
namespace {

constexpr int CARET_BLINK_FRAMES = 32;  // on, then off, for as long
constexpr float CARET_GAP = 4;          // units between the text and the caret

bool IsDigit(char32_t c) {
    return c >= U'0' && c <= U'9';
}

}  // namespace

// An equal text stops here, which ends the recursion when a listener sets the text again. The
// character limit and the digit filter apply to typing, not to this.
void TextField::SetText(std::string_view value) {
    if (value == text) return;
    text = value;
    Refresh();
    onValueChanged();
}

bool TextField::IsFocused() const {
    return focused;
}

void TextField::Focus() {
    if (focused || !IsInteractable() || !node.IsActive()) return;
    // Unfocus clears the one shared input area, so the others must lose the focus before this
    // field sets its own.
    for (const Ref<TextField>& other : FindAllByType<TextField>()) {
        if (other.Get() != this) other->Unfocus();
    }
    focused = true;
    focusFrame = Time::Frame();
    Input::Get().SetTextInputArea(ScreenArea());
    Refresh();
}

void TextField::Unfocus() {
    if (!focused) return;
    focused = false;
    // OnDisable leads here too, possibly when Input no longer exists.
    if (Input::Exists()) Input::Get().SetTextInputArea(std::nullopt);
    Refresh();
}

Ref<TextField> TextField::Focused() {
    for (const Ref<TextField>& field : FindAllByType<TextField>()) {
        if (field->focused) return field;
    }
    return {};
}

void TextField::OnUpdate() {
    Button::OnUpdate();
    if (!focused) return;
    if (!IsInteractable() || Input::WasKeyPressed(Key::Enter) || IsTappedElsewhere()) return Unfocus();

    // Decoded, so that the limit and the backspace act on whole characters.
    std::u32string edited = strings::Decode(text);
    for (char32_t c : strings::Decode(Input::TypedText())) {
        if (contentType == ContentType::IntegerNumber && !IsDigit(c)) continue;
        // With a limit of 3, "ab" and a typed "cde" give "abc". A longer text from SetText is not
        // cut, it just takes no more.
        if (characterLimit > 0 && std::ssize(edited) >= characterLimit) break;
        edited.push_back(c);
    }
    // A backspace while the IME composes belongs to the IME.
    if (Input::WasKeyPressed(Key::Backspace) && Input::CompositionText().empty() && !edited.empty()) edited.pop_back();

    const std::string result = strings::Encode(edited);
    const std::string& composing = Input::CompositionText();
    if (result != text) {
        // Stored and shown before the listeners run, since they read the text and may set it
        // again.
        text = result;
        Refresh();
        onValueChanged();
    } else if (composing != shownComposition) {
        Refresh();
    }
    // Frames 0 to 31 after the focus show the caret, 32 to 63 hide it. Refresh switches it on, so
    // this comes later.
    if (caret) caret.SetActive((Time::Frame() - focusFrame) / CARET_BLINK_FRAMES % 2 == 0);
}

void TextField::OnDisable() {
    Unfocus();
    Button::OnDisable();
}

void TextField::Click() {
    Focus();
    Button::Click();
}

// A finger that goes down outside the field ends the focus; the one that brought it is long gone by then.
bool TextField::IsTappedElsewhere() const {
    if (Time::Frame() == focusFrame) return false;
    for (const Touch& touch : Input::Touches()) {
        if (touch.phase != Touch::Phase::Down) continue;
        const Ref<TouchArea> area = TouchArea::UnderScreenPoint(touch.position);
        // A point with no touch area under it counts as elsewhere too.
        if (!area || area->node != node) return true;
    }
    return false;
}

void TextField::Refresh() {
    shownComposition = focused && Input::Exists() ? Input::CompositionText() : std::string();
    const std::string shown = text + shownComposition;
    if (textComponent) textComponent->SetLiteral(shown);
    if (placeholder) placeholder->node.SetActive(shown.empty() && !focused);
    if (caret) {
        caret.SetActive(focused);
        if (textComponent) {
            // After the last character; in the middle of an empty centred text.
            const Vec3 at = textComponent->node.LocalPosition();
            // With a width of 200 and a pivot of 0.5, the caret stands 200 * 0.5 + 4 = 104 units
            // right of the text's node.
            const float after =
                shown.empty() ? 0 : textComponent->Size().x * (1 - textComponent->style.pivot.x) + CARET_GAP;
            caret.SetLocalPosition({at.x + after, at.y, caret.LocalPosition().z});
        }
    }
}

std::optional<Rect> TextField::ScreenArea() const {
    const Ref<TouchArea> area = node.Get<TouchArea>();
    const Ref<Camera> camera = Camera::Main2D();
    // An empty rectangle, not none: none would tell the window to stop text input.
    if (!area || !camera) return Rect{};
    const Vec3 low = camera->WorldToScreen(node.ToWorld(At(area->center - area->size * 0.5f)));
    const Vec3 high = camera->WorldToScreen(node.ToWorld(At(area->center + area->size * 0.5f)));
    return Rect{std::min(low.x, high.x), std::min(low.y, high.y), std::abs(high.x - low.x), std::abs(high.y - low.y)};
}

}  // namespace brisken
