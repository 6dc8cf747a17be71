/*
 * Fades a cover in and out by stepping its alpha once a frame, with a touch blocker switched
 * alongside it. Cover, Uncover and Clear each stop the running routine first, so two fades never
 * write the alpha at once.
 */
#include "gacha/GachaFade.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/ui/Sprite.h"

namespace brisken {

void GachaFade::OnCreate() {
    Clear();
}

void GachaFade::Clear() {
    StopAllRoutines();
    image->SetEnabled(false);
    touchBlock.SetActive(false);
}

void GachaFade::Cover(float time) {
    StopAllRoutines();
    StartRoutine(Covering(time));
}

void GachaFade::Uncover(float time) {
    StopAllRoutines();
    StartRoutine(Uncovering(time));
}

bool GachaFade::IsCovered() const {
    // Clear disables the image without resetting its alpha, so the alpha alone could still read as
    // covered.
    return image->IsEnabled() && image->color.a >= 1;
}

bool GachaFade::IsBlocking() const {
    return touchBlock.IsActiveSelf();
}

Routine GachaFade::Covering(float time) {
    touchBlock.SetActive(true);
    image->SetEnabled(true);
    for (float elapsed = 0; elapsed < time; elapsed += Time::Delta()) {
        image->color = coverColor.WithAlpha(std::clamp(elapsed / time, 0.f, 1.f));
        co_await NextFrame();
    }
    image->color = coverColor.WithAlpha(1);
}

// The show is live as soon as the cover starts to lift, so the blocker goes first.
Routine GachaFade::Uncovering(float time) {
    touchBlock.SetActive(false);
    // A cover cut short at 0.6 lifts from 0.6, without a jump to full.
    const float from = image->IsEnabled() ? image->color.a : 0;
    for (float elapsed = 0; elapsed < time; elapsed += Time::Delta()) {
        image->color = coverColor.WithAlpha(from * (1 - elapsed / time));
        co_await NextFrame();
    }
    image->SetEnabled(false);
}

}  // namespace brisken
