/*
 * Moves a text leftwards through its box and brings it in again from the right. Each new text, and
 * each enabling, first rests at the starting place for START_INTERVAL seconds.
 */
#include "promotion/NativeAdTextScroll.h"

#include "engine/core/Time.h"
#include "engine/ui/Text.h"

namespace brisken {

void NativeAdTextScroll::OnCreate() {
    mPosXDef = mText->node.LocalPosition().x;
}

void NativeAdTextScroll::OnUpdate() {
    if (mText->GetText() != mShowText) return Restart();
    const float width = mText->Size().x;
    if (width < boxWidth) return;
    if (mStartInterval >= 0) {
        mStartInterval -= Time::Delta();
        return;
    }
    const float x = mText->node.LocalPosition().x - SCROLL_SPEED * Time::Delta();
    // With a start of 0, a width of 500 and a box of 300, the text jumps to 300 on reaching -500.
    SetTextX(x - mPosXDef <= -width ? boxWidth : x);
}

void NativeAdTextScroll::Restart() {
    mStartInterval = START_INTERVAL;
    mShowText = mText->GetText();
    SetTextX(mPosXDef);
}

void NativeAdTextScroll::SetTextX(float x) {
    mText->node.SetLocalPosition({x, 0, mText->node.LocalPosition().z});
}

}  // namespace brisken
