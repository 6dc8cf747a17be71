/*
 * Polls each stick's hit count once a frame and spins the stick when the count has risen above the
 * one last answered. Init takes over the count found at the start, so hits from before then give
 * no spin.
 */
#include "challenge/Stage_DontHitWubbetAndDropGlueSticks.h"

#include "challenge/ChallengeHitCheck.h"
#include "engine/physics/RigidBody.h"

namespace brisken {

void Stage_DontHitWubbetAndDropGlueSticks::GlueStick::Init() {
    if (challengeHitCheck) tmpCount = challengeHitCheck->GetHitCnt();
    if (rigid) rigid->SetCenterOfMass(CENTER_OF_MASS);
}

// Several hits registered since the last frame give one spin, as they give one answer.
void Stage_DontHitWubbetAndDropGlueSticks::GlueStick::AssistAngle() {
    if (!challengeHitCheck || challengeHitCheck->GetHitCnt() <= tmpCount) return;
    tmpCount = challengeHitCheck->GetHitCnt();
    // Just the direction of the present spin is used, so fast and slow sticks gain the same
    // fallPower.
    if (rigid) rigid->AddTorque(math::Normalized(rigid->angularVelocity) * fallPower, ForceMode::VelocityChange);
}

void Stage_DontHitWubbetAndDropGlueSticks::OnStart() {
    for (GlueStick& stick : glueSticks) stick.Init();
}

void Stage_DontHitWubbetAndDropGlueSticks::OnUpdate() {
    for (GlueStick& stick : glueSticks) stick.AssistAngle();
}

}  // namespace brisken
