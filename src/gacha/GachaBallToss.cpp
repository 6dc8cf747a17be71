/*
 * Runs the repeating throw as one coroutine: TossStart replaces a running loop and hides the ball
 * at the thrower's place, and each round puts the trail out, waits, then has Toss reset the ball's
 * flags and body and launch it.
 */
#include "gacha/GachaBallToss.h"

#include "engine/physics/RigidBody.h"
#include "gacha/GachaBall.h"

namespace brisken {

void GachaBallToss::OnEnable() {
    if (ball) ball->Show(false);
}

void GachaBallToss::TossStart() {
    TossEnd();
    ball->node.SetPosition(node.Position());
    ball->Show(false);
    loopCoroutine = StartRoutine(TossLoop());
}

void GachaBallToss::TossEnd() {
    StopRoutine(loopCoroutine);
    loopCoroutine = {};
}

Routine GachaBallToss::TossLoop() {
    co_await Seconds(FIRST_WAIT);
    for (;;) {
        ball->SetTrailEffect(false);
        co_await Seconds(TRAIL_OFF_WAIT);
        Toss();
        co_await Seconds(NEXT_WAIT);
    }
}

void GachaBallToss::Toss() {
    ball->Show(true);
    ball->node.SetPosition(node.Position());
    ball->SetHitEnable(true);
    ball->SetMissEnable(true);
    ball->SetIsPointConfirmed(false);
    rigid->velocity = rigid->angularVelocity = {};
    rigid->isKinematic = false;
    // The velocity was zeroed above, so a target 2 units away gives a launch speed of 12.
    rigid->AddForce(LAUNCH_PER_UNIT * (TargetPos() - node.Position()), ForceMode::VelocityChange);
    ball->SetSmashEffect(false);
    ball->SetTrailEffect(true);
}

}  // namespace brisken
