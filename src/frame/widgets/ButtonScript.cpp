/*
 * Passes a colour or alpha on to the button and then to each listed part.
 */
#include "frame/widgets/ButtonScript.h"

#include "engine/ui/Text.h"
#include "frame/widgets/UiSpriteController.h"

namespace brisken {

void ButtonScript::SetColor(Color color) {
    button->SetColor(color);
    for (const Ref<UiSpriteController>& part : spriteParts) part->SetColor(color);
    for (const Ref<Text>& part : textParts) part->SetColor(color);
}

// The button's SetColorA also fades its own caption and icon, so textParts needs only the further
// texts.
void ButtonScript::SetAlpha(float alpha) {
    button->SetColorA(alpha);
    for (const Ref<UiSpriteController>& part : spriteParts) part->SetColorA(alpha);
    for (const Ref<Text>& part : textParts) part->SetAlpha(alpha);
}

}  // namespace brisken
