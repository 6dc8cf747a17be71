/*
 * Sets up one dialog button's caption, width and tone, and passes its press to the dialog's
 * callback. The number handed over is read from the node's name, so the name that CreateButtons
 * gives must keep its form.
 */
#include "frame/DMButton.h"

#include "engine/core/Strings.h"
#include "engine/ui/TouchArea.h"
#include "frame/DM.h"
#include "frame/kit/Kit.h"

namespace brisken {

void DMButton::SetButtonText(std::string_view text, float charSize) {
    // These captions override the size passed in, even one set by the request; 350 becomes a font
    // size of 35.
    if (text == "全国遠征へ") charSize = 350;
    if (text == "トーナメント") charSize = 300;
    button->text->style.fontSize = charSize / 10;
    button->text->SetText(text);
}

void DMButton::SetButtonData(std::string_view text, float charSize, ButtonCallBack callBack) {
    SetButtonText(text, charSize);
    mCallBack = std::move(callBack);
}

void DMButton::SetDeclining() {
    kit::SetTone(button, kit::Tone::Paper);
}

Vec2 DMButton::GetSize() const {
    return button->node.Get<TouchArea>()->size;
}

void DMButton::SetWidth(float width) {
    const float change = width - GetWidth();
    const Ref<Sprite> frame = button->GetSprite();
    // The sprite's size is before scaling, so at a scale of 2 a change of -40 takes 20 off it.
    frame->size = frame->Size() + Vec2(change / frame->scale.x, 0);
    button->node.Get<TouchArea>()->size.x = width;
    button->text->style.maxWidth += change;
}

// Only a press that the callback takes sets mClick; a refused one can be tried again.
// "DialogButton1" sends 1, and a name without a number sends 0.
void DMButton::ClickButton() {
    if (mClick) return;
    mClick = mCallBack(strings::ParseInt(strings::Replace(node.Name(), DM::BUTTON_BASE_NAME, "")).value_or(0));
}

}  // namespace brisken
