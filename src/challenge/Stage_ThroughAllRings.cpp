/*
 * Polls each ring's hit check on every update and, once it has counted a hit, disables the ring's
 * colliders; isThroughed keeps that from being repeated for the same ring.
 */
#include "challenge/Stage_ThroughAllRings.h"

#include "challenge/ChallengeHitCheck.h"
#include "engine/physics/Collider.h"

namespace brisken {

void Stage_ThroughAllRings::Ring::DisableCollider() {
    isThroughed = true;
    for (const Ref<BoxCollider>& collider : hitCheckColliders) {
        if (collider) collider->SetEnabled(false);
    }
}

void Stage_ThroughAllRings::OnUpdate() {
    for (Ring& ring : rings) {
        if (!ring.isThroughed && ring.challengeHitCheck && ring.challengeHitCheck->GetHitCnt() > 0) {
            ring.DisableCollider();
        }
    }
}

}  // namespace brisken
