/*
 * Switches a label between its first wording and an English one. Everything reaches the text
 * through Instance, which notes the first wording and size before anything here can change them.
 */
#include "frame/localize/TextLabelController.h"

#include "data/Define.h"
#include "engine/ui/Text.h"

namespace brisken {

Ref<Text> TextLabelController::Instance() {
    // Runs once; later calls return the same text and leave the defaults alone.
    if (!label) {
        label = node.Get<Text>();
        defaultText = label->GetText();
        defaultSize = label->style.characterSize;
    }
    return label;
}

const std::string& TextLabelController::GetText() {
    return Instance()->GetText();
}

void TextLabelController::SetText(std::string_view text) {
    Instance()->SetText(text);
}

// Replaces whatever SetText wrote before. An ENGLISH_SIZE of 0 counts as a size; only a negative
// one falls back to the default.
void TextLabelController::OnEnable() {
    const bool isEnglish = IS_ENGLISH_CHANGE && Define::IsEnglishLanguage();
    Text& text = *Instance();
    text.SetText(isEnglish ? ENGLISH_TEXT : defaultText);
    text.style.characterSize = isEnglish && ENGLISH_SIZE >= 0 ? ENGLISH_SIZE : defaultSize;
}

}  // namespace brisken
