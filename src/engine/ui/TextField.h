#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/ui/Button.h"

namespace brisken {

class Text;

// A one-line field for the player's own text, such as a name. A tap focuses it; while it is focused it shows a
// blinking caret after its text, takes the text typed through Input and the composition of a real window's IME, and
// loses a character at each backspace, until a tap elsewhere or Enter ends the focus. Its text is drawn literally.
// Lengths count characters, not bytes.
class TextField : public Button {
public:
    enum class ContentType { Standard, IntegerNumber };  // the second keeps digits only

    Ref<Text> textComponent;  // shows the text, with the composition after it
    Ref<Text> placeholder;    // optional: shown while the text is empty
    Node caret;
    ContentType contentType = ContentType::Standard;
    int characterLimit = 0;  // 0 for none

    // After each edit by the player, and when SetText gives a different text. Listeners read GetText(), and may set
    // the text again.
    Event<> onValueChanged;

    const std::string& GetText() const { return text; }
    void SetText(std::string_view value);

    bool IsFocused() const;
    void Focus();
    void Unfocus();
    // The field that typed text goes to, if any.
    static Ref<TextField> Focused();

    void OnUpdate() override;
    void OnDisable() override;

protected:
    void Click() override;

private:
    bool IsTappedElsewhere() const;
    void Refresh();
    std::optional<Rect> ScreenArea() const;

    std::string text;
    bool focused = false;
    int64_t focusFrame = 0;
    std::string shownComposition;
};

}  // namespace brisken
