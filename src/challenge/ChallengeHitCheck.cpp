/*
 * Turns physics contacts into counts and failures for two kinds of zone. The counting zone works
 * behind a latch: an accepted contact closes it, and the per-frame update reopens it as the zone's
 * flags allow. Entries and lasting contacts pass separate filters and meet in the one counting
 * step. The NG zone has no latch and may raise the failure flag again at each matching contact.
 */
#include "challenge/ChallengeHitCheck.h"

#include "challenge/ChallengeKit.h"
#include "challenge/ChallengeObj.h"
#include "challenge/Scene_Challenge.h"
#include "data/GameDataParams.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Sprite.h"

namespace brisken {

void ChallengeHitCheck::OnCreate() {
    // The starting colours are saved before SetColors() can overwrite them, as the reset for a new
    // shuttle paints them back.
    if (!IS_HIT_CHANGE_COLOR) return;
    if (changeMatColorObj) defMatColor = changeMatColorObj->material.color;
    if (changeColorObj) defColor = changeColorObj->GetColor();
    if (changeUiColorObj) defUiColor = changeUiColorObj->GetColor();
}

void ChallengeHitCheck::SetColors(Color mat, Color plain, Color ui) {
    if (changeMatColorObj) changeMatColorObj->material.color = mat;
    if (changeColorObj) changeColorObj->SetColor(plain);
    if (changeUiColorObj) changeUiColorObj->SetColor(ui);
}

void ChallengeHitCheck::OnUpdate() {
    if (!Scene_Challenge::IsDuringGame(true)) return;
    const bool waiting = ChallengeKit::IsShuttleWaiting();
    // With neither flag set the latch reopens on each update during play, so something resting on
    // the zone can count again after every update. IS_ONLY_ONE_CHECK prevents that by keeping
    // checkObj, which the filters compare.
    if (!IS_ONLY_ONCE_CHECK && (!IS_ONCE_ONLY_AT_STOCK || waiting)) {
        isHit = false;
        if (!IS_ONLY_ONE_CHECK) checkObj = {};
    }
    // This also forgets checkObj under IS_ONLY_ONE_CHECK, so the object counted last may count
    // again with the next shuttle.
    if (IS_RESET_ONE_STOCK && waiting) {
        isHit = false;
        checkObj = {};
        if (IS_HIT_CHANGE_COLOR && IS_RESET_COLOR) SetColors(defMatColor, defColor, defUiColor);
        if (IS_RESET_HIT_CNT) hitCnt = 0;
    }
}

void ChallengeHitCheck::AddHitCount(Node _obj, Vec3 _hitPos) {
    if (isHit) return;
    // Placed behind the latch, so only a contact that counts fails the attempt.
    if (IS_CONTACT_NG) ChallengeKit::RaiseNg();
    Log::Info("_obj = " + (_obj ? _obj.Name() : std::string()));
    isHit = true;
    checkObj = _obj;
    hitCnt += hitCntAddNum;
    if (IS_HIT_INVISIBLE) node.SetActive(false);
    if (IS_HIT_CHANGE_COLOR) SetColors(CHANGE_COLOR, CHANGE_COLOR, CHANGE_COLOR);
    if (IS_BALL_CONTACT_EFFECT && _obj && _obj.Tag() == GameDataParams::TAG_BALL) {
        if (const Ref<ChallengeBall> ball = ChallengeKit::Shuttle()) ball->PlayHitEffect(_hitPos);
    }
    if (isPlaySe) ChallengeKit::PlaySe(seIndex);
}

void ChallengeHitCheck::Entry(Node obj, Vec3 point) {
    if (!IS_MOMENT) return;
    // Contacts by A, A, B, A count as A, B, A: the repeat is dropped, but A counts again once B
    // has.
    if (IS_ONLY_ONE_CHECK && checkObj && obj == checkObj) return;
    if (!ChallengeKit::IsWatched(obj.Tag(), IS_BALL_CHECK, IS_OBJ_CHECK, IS_TARGET_CHECK)) return;
    AddHitCount(obj, point);
    if (changeParentSwitch) {
        // A further entry finds the body already there and adds no second one.
        node.GetOrAdd<RigidBody>();
        if (parentObj) node.SetParent(parentObj);
    }
}

void ChallengeHitCheck::Stay(Node obj, Vec3 point) {
    if (IS_MOMENT) return;
    if (IS_ONLY_ONE_CHECK && checkObj && obj == checkObj) return;
    const std::string& tag = obj.Tag();
    bool counts = false;
    if (tag == GameDataParams::TAG_BALL) {
        counts = IS_BALL_CHECK && ChallengeKit::ShuttleState() == ChallengeBall::State::STOP;
    } else if (ChallengeKit::IsWatched(tag, false, IS_OBJ_CHECK, IS_TARGET_CHECK)) {
        const Ref<ChallengeObj> stageObj = ChallengeKit::StageObj(obj);
        // An object that the stage does not list has no rest state to ask for and never counts
        // here.
        counts = stageObj && stageObj->IsStop();
    }
    if (counts) AddHitCount(obj, point);
}

void ChallengeHitCheck::OnTriggerEnter(Collider& other) {
    // A trigger gives no contact point, so the other collider's position serves as the place of
    // the effect.
    Entry(ChallengeKit::OwnerOf(other), other.node.Position());
}

void ChallengeHitCheck::OnCollisionEnter(const Collision& collision) {
    Entry(collision.node, collision.point);
}

void ChallengeHitCheck::OnTriggerStay(Collider& other) {
    Stay(ChallengeKit::OwnerOf(other), other.node.Position());
}

void ChallengeHitCheck::OnCollisionStay(const Collision& collision) {
    Stay(collision.node, collision.point);
}

void ChallengeCheckNg::OnUpdate() {
    if (!IS_BALL_TWO_BOUND || !Scene_Challenge::IsDuringGame(true)) return;
    const Ref<ChallengeBall> ball = ChallengeKit::Shuttle();
    // The flag is raised on every update while the count stays at two or more; the repeats change
    // nothing.
    if (!ball || ball->GetBoundCnt() < 2) return;
    Log::Info("２バウンドNG");
    ChallengeKit::RaiseNg();
}

void ChallengeCheckNg::NgCheck(Node _obj, bool /*_enter*/) {
    const std::string& tag = _obj.Tag();
    if (!ChallengeKit::IsWatched(tag, IS_BALL_CHECK, IS_OBJ_CHECK, IS_TARGET_CHECK)) return;
    // Enter and stay both lead here, so something already touching the zone raises the flag again
    // after it has been cleared.
    if (IS_CONTACT) ChallengeKit::RaiseNg();
    if (!IS_STOP) return;
    if (tag == GameDataParams::TAG_BALL) {
        // The shuttle is usually still moving when it enters; a later stay call finds it at rest.
        if (ChallengeKit::ShuttleState() == ChallengeBall::State::STOP) ChallengeKit::RaiseNg();
    } else if (const Ref<ChallengeObj> stageObj = ChallengeKit::StageObj(_obj); stageObj && stageObj->IsStop()) {
        ChallengeKit::RaiseNg();
    }
}

void ChallengeCheckNg::OnTriggerEnter(Collider& other) {
    if (IS_TRIGGER) NgCheck(ChallengeKit::OwnerOf(other), true);
}

void ChallengeCheckNg::OnTriggerStay(Collider& other) {
    if (IS_TRIGGER) NgCheck(ChallengeKit::OwnerOf(other), true);
}

void ChallengeCheckNg::OnCollisionEnter(const Collision& collision) {
    if (IS_COLLISION) NgCheck(collision.node, true);
}

void ChallengeCheckNg::OnCollisionStay(const Collision& collision) {
    if (IS_COLLISION) NgCheck(collision.node, true);
}

}  // namespace brisken
