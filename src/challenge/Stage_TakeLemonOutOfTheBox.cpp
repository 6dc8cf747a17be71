/*
 * Clears the stage once the clear zone has counted a hit, the NG object is outside this trigger
 * and all objects have come to rest.
 */
#include "challenge/Stage_TakeLemonOutOfTheBox.h"

#include "challenge/ChallengeHitCheck.h"
#include "challenge/ChallengeKit.h"
#include "challenge/ChallengeStageManager.h"
#include "challenge/Scene_Challenge.h"
#include "engine/physics/Collider.h"

namespace brisken {

bool Stage_TakeLemonOutOfTheBox::IsNgObject(const Collider& other) const {
    return ngObject && ChallengeKit::OwnerOf(other) == ngObject;
}

void Stage_TakeLemonOutOfTheBox::OnTriggerEnter(Collider& other) {
    if (IsNgObject(other)) isNGhit = true;
}

void Stage_TakeLemonOutOfTheBox::OnTriggerStay(Collider& other) {
    // If the NG object has several colliders, one leaving resets the flag while another is still
    // inside; the stay event sets it again.
    if (IsNgObject(other)) isNGhit = true;
}

void Stage_TakeLemonOutOfTheBox::OnTriggerExit(Collider& other) {
    if (IsNgObject(other)) isNGhit = false;
}

void Stage_TakeLemonOutOfTheBox::OnUpdate() {
    if (!clearHitCheck || clearHitCheck->GetHitCnt() <= 0 || isNGhit) return;
    if (!ChallengeStageManager::Exists() || !ChallengeStageManager::Instance()->IsAllObjStop()) return;
    Scene_Challenge::IsStageClear = true;
}

}  // namespace brisken
