/*
 * Loops a finger hint as a small state machine: fade in, slide, fade out, then round again until
 * STOP ends in NONE. Enter sets the state and restarts its clock, and TossHintAnimation, run on
 * each update, waits out the delay and then turns the clock into a share from 0 to 1. With the
 * default times a round takes about 0.5 + 0.2 + 1.5 + 0.2 + 0.5 + 1 = 3.9 seconds.
 */
#include "match/ControlHintManager.h"

#include "engine/core/Time.h"
#include "engine/ui/Sprite.h"

namespace brisken {
namespace {

using enum ControlHintManager::TossHintState;

constexpr float STEP_PAUSE = 0.2f;
constexpr float REPEAT_PAUSE = 1;

}  // namespace

void ControlHintManager::ShowTossHint() {
    PlaceFinger(0);
    singleFinger->SetAlpha(0);
    Enter(FADE_IN, 0);
}

void ControlHintManager::StopTossHint() {
    switch (tossHintState) {
        case FADE_IN: tossHintTime = singleFinger->GetAlpha(); break;
        case MOVE: tossHintTime = 0; break;
        case FADE_OUT: tossHintTime = 1 - singleFinger->GetAlpha(); break;
        case NONE:
        case STOP: return;
    }
    tossHintState = STOP;
}

void ControlHintManager::HideTossHint() {
    singleFinger->SetAlpha(0);
    tossHintState = NONE;
}

void ControlHintManager::TossHintAnimation() {
    tossHintDelayTime -= Time::Delta();
    if (tossHintState == NONE || tossHintDelayTime > 0) return;

    tossHintTime += Time::Delta();
    // Halfway through the slide, 0.75 / 1.5, this is 0.5; the clamp keeps a long frame from
    // carrying the finger past its end.
    const float timePer = math::Clamp01(tossHintTime / (tossHintState == MOVE ? tossHintMoveTime : tossHintFadeTime));
    const bool isDone = timePer >= 1;
    switch (tossHintState) {
        case FADE_IN:
            SetPresence(timePer);
            if (isDone) Enter(MOVE, STEP_PAUSE);
            break;
        case MOVE:
            PlaceFinger(timePer);
            if (isDone) Enter(FADE_OUT, STEP_PAUSE);
            break;
        case FADE_OUT:
            SetPresence(1 - timePer);
            if (isDone) {
                // Moved back while it is invisible, so the jump to the start is not seen.
                PlaceFinger(0);
                Enter(FADE_IN, REPEAT_PAUSE);
            }
            break;
        case STOP:
            SetPresence(1 - timePer);
            if (isDone) Enter(NONE, 0);
            break;
        case NONE: break;
    }
}

void ControlHintManager::Enter(TossHintState state, float delay) {
    tossHintState = state;
    tossHintTime = 0;
    tossHintDelayTime = delay;
}

void ControlHintManager::SetPresence(float alpha) {
    singleFinger->SetAlpha(alpha);
    // At alpha 0 the scale is 1.25, at 0.5 it is 1.125 and at 1 it is 1.
    singleFinger->scale.x = singleFinger->scale.y = 1 + tossHintExpandChangeScale * (1 - alpha);
}

void ControlHintManager::PlaceFinger(float timePer) {
    const auto& [start, end] = tossHintMoveAnchors;
    singleFinger->node.SetLocalPosition(math::Lerp(start.LocalPosition(), end.LocalPosition(), timePer));
}

}  // namespace brisken
