/*
 * Queues messages and fades them in and out one at a time. The front of the queue is the message
 * on show; OnUpdate takes it through fading in, a pause and fading out.
 */
#include "promotion/ToastManager.h"

#include "engine/core/Time.h"
#include "engine/ui/Text.h"

namespace brisken {

void ToastManager::OnCreate() {
    mColor = mBackFade->color;
    SetOpacity(0);
}

void ToastManager::ShowToast(std::string text) {
    mTextList.push_back(std::move(text));
    // Later messages only wait, leaving the current fade undisturbed.
    if (mTextList.size() == 1) ShowFirst();
}

void ToastManager::OnUpdate() {
    mIntervalTime -= Time::Delta();
    if (mTextList.empty() || mIntervalTime > 0) return;

    mFadeTime += Time::Delta();
    const float progress = std::min(mFadeTime / FADE_TIME, 1.f);
    SetOpacity(mFadeState == FADE_STATE::IN ? progress : 1 - progress);
    if (progress < 1) return;

    mFadeTime = 0;
    if (mFadeState == FADE_STATE::IN) {
        mFadeState = FADE_STATE::OUT;
        mIntervalTime = FADE_INTERVAL;
    } else {
        // Removed only after fading out, so a message added meanwhile does not replace it early.
        mTextList.erase(mTextList.begin());
        ShowFirst();
    }
}

void ToastManager::ShowFirst() {
    mToastText->SetText(mTextList.empty() ? "" : mTextList.front());
    mFadeState = FADE_STATE::IN;
}

void ToastManager::SetOpacity(float share) {
    // Halfway through a fade, at the default FADE_ALPHA, the box has 0.425 and the text 0.5.
    mBackFade->color = mColor.WithAlpha(share * FADE_ALPHA);
    mToastText->SetColor(mColor.WithAlpha(share));
}

}  // namespace brisken
