/*
 * Compares each can's hit count with the last one answered, every frame, and gives the can a push
 * and a spin when it has risen.
 */
#include "challenge/Stage_DropEmptyCans.h"

#include "challenge/ChallengeHitCheck.h"
#include "engine/physics/RigidBody.h"

namespace brisken {

void Stage_DropEmptyCans::EmptyCan::Init() {
    if (challengeHitCheck) tmpCount = challengeHitCheck->GetHitCnt();
}

void Stage_DropEmptyCans::EmptyCan::HitCheck() {
    if (!challengeHitCheck || challengeHitCheck->GetHitCnt() <= tmpCount) return;
    FallAssist();
}

void Stage_DropEmptyCans::EmptyCan::FallAssist() {
    if (rigid) {
        rigid->AddTorque(math::Normalized(rigid->angularVelocity) * fallPower, ForceMode::Impulse);
        rigid->AddForce(math::Normalized(rigid->velocity) * velPower, ForceMode::Impulse);
    }
    // Taking over the whole count makes three hits between two frames one push. A can without a
    // body marks them answered too.
    tmpCount = challengeHitCheck->GetHitCnt();
}

void Stage_DropEmptyCans::OnStart() {
    for (EmptyCan& can : emptyCans) can.Init();
}

void Stage_DropEmptyCans::OnUpdate() {
    for (EmptyCan& can : emptyCans) can.HitCheck();
}

}  // namespace brisken
