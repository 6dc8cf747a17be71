/*
 * Counts how far the player has come towards a stage's clear condition and raises
 * Scene_Challenge::IsStageClear when the needed number is reached. OnCreate binds the counting
 * method that fits clearType, and OnUpdate runs it while the scene is live. The counting methods
 * store their result in clearNeedNumTemp and then hand over to CheckClear. The remaining methods
 * answer questions about the objects in objList and tolerate empty references in it.
 */
#include "challenge/ChallengeStage.h"

#include <algorithm>

#include "challenge/ChallengeBall.h"
#include "challenge/ChallengeHitCheck.h"
#include "challenge/ChallengeObj.h"
#include "challenge/ChallengePlayerManager.h"
#include "challenge/Scene_Challenge.h"
#include "data/GameDataParams.h"

namespace brisken {
namespace {

// Objects and zones without the target tag may stand in the lists, but they add nothing to a
// count.
bool IsTarget(Node object) {
    return object.Tag() == GameDataParams::TAG_TARGET;
}

}  // namespace

void ChallengeStage::OnCreate() {
    switch (clearType) {
        case ChallengeData::ClearType::TARGET_DROP: clearCheckState = {this, &ChallengeStage::CheckTargetDrop}; break;
        case ChallengeData::ClearType::TARGET_FALL: clearCheckState = {this, &ChallengeStage::CheckTargetFall}; break;
        case ChallengeData::ClearType::CONTACT_CHECK:
            clearCheckState = {this, &ChallengeStage::CheckContactCheck};
            break;
        // Only a stage script clears it.
        case ChallengeData::ClearType::ENEMY_BATTLE: clearCheckState = {}; break;
    }
}

// From the stage's creation on, also before play and after its end: a clear reached early counts once play starts.
void ChallengeStage::OnUpdate() {
    // Outside live play the count is not refreshed either, so GetNowClearNum keeps its last value.
    if (!Scene_Challenge::IsLive()) return;
    if (isNotClearCheckBallMove && ChallengePlayerManager::Exists()) {
        const Ref<ChallengeBall> ball = ChallengePlayerManager::Instance()->GetBall();
        if (ball && ball->IsStopCheck()) return;
    }
    clearCheckState();
}

void ChallengeStage::CheckTargetDrop() {
    // Recounted from scratch on each check, one per dropped target, so a target never counts
    // twice.
    clearNeedNumTemp = static_cast<int>(std::ranges::count_if(
        objList, [](const Ref<ChallengeObj>& obj) { return obj && IsTarget(obj->node) && obj->IsDrop(); }));
    CheckClear();
}

void ChallengeStage::CheckTargetFall() {
    int count = 0;
    for (const Ref<ChallengeObj>& obj : objList) {
        // Unlike a drop, a fallen target counts by its own value: two targets worth 1 and 3 give
        // 4.
        if (obj && IsTarget(obj->node) && obj->IsFall()) count += obj->GetAddValue();
    }
    clearNeedNumTemp = count;
    CheckClear();
}

void ChallengeStage::CheckContactCheck() {
    int count = 0;
    for (const Ref<ChallengeHitCheck>& zone : hitCheckList) {
        if (zone && IsTarget(zone->node)) count += zone->GetHitCnt();
    }
    clearNeedNumTemp = count;
    CheckClear();
}

// It never takes the clear back: that waits for the next attempt's set-up.
void ChallengeStage::CheckClear() {
    // With clearNeedNum 3, a count of 4 clears a stage that asks for at least 3, but not one that
    // asks for exactly 3.
    const bool isReached = isJustSameClearNum ? clearNeedNumTemp == clearNeedNum : clearNeedNumTemp >= clearNeedNum;
    if (isReached) Scene_Challenge::IsStageClear = true;
}

// OnCreate binds no clear type to this check. It compares the ball's rally count directly and
// leaves clearNeedNumTemp alone, so GetNowClearNum does not show rallies.
void ChallengeStage::CheckRally() {
    if (!ChallengePlayerManager::Exists()) return;
    const Ref<ChallengeBall> ball = ChallengePlayerManager::Instance()->GetBall();
    if (ball && ball->GetRallyCnt() >= clearNeedNum) Scene_Challenge::IsStageClear = true;
}

bool ChallengeStage::IsAllObjStop() const {
    // An empty list or an empty entry counts as stopped.
    return std::ranges::all_of(objList, [](const Ref<ChallengeObj>& obj) { return !obj || obj->IsStop(); });
}

bool ChallengeStage::IsAllObjStopOrDrop() const {
    return std::ranges::all_of(objList,
                               [](const Ref<ChallengeObj>& obj) { return !obj || obj->IsStop() || obj->IsDrop(); });
}

void ChallengeStage::AllStateStopCheckAllObj() {
    for (const Ref<ChallengeObj>& obj : objList) {
        if (obj && !obj->IsDrop()) obj->STATE_STOP_CHECK();
    }
}

// Matches the very node that carries the ChallengeObj, not a child of it; without a match the
// result is an empty reference.
Ref<ChallengeObj> ChallengeStage::GetObj(Node obj) const {
    for (const Ref<ChallengeObj>& candidate : objList) {
        if (candidate && candidate->node == obj) return candidate;
    }
    return {};
}

}  // namespace brisken
