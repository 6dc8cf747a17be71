/*
 * Turns a contact into a one-time hit that makes the touching object invisible and may play an
 * effect. Entries count with IS_MOMENT on, lasting contacts with it off, and both end in
 * AddHitCount. The isHit latch, shared by whatever touches the area, blocks further hits until
 * OnUpdate releases it.
 */
#include "challenge/InvisibleArea.h"

#include "challenge/ChallengeKit.h"
#include "challenge/ChallengeObj.h"
#include "challenge/Scene_Challenge.h"
#include "data/GameDataParams.h"
#include "engine/core/Log.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/physics/Collider.h"

namespace brisken {

void InvisibleArea::OnUpdate() {
    // With IS_ONLY_ONCE_CHECK the latch is not released here at all, so the first hit is the last.
    if (!Scene_Challenge::IsDuringGame(true) || IS_ONLY_ONCE_CHECK) return;
    if (!IS_ONCE_ONLY_AT_STOCK) {
        // Released each frame while the game runs, so the latch merely holds back further hits
        // until the next update.
        isHit = false;
    } else if (ChallengeKit::IsShuttleWaiting()) {
        // Here the latch holds until the shuttle waits again, and the shuttle's invisibility is
        // undone in the same step.
        isHit = false;
        if (const Ref<ChallengeBall> ball = ChallengeKit::Shuttle()) ball->BallInvisible(false, false);
    }
}

void InvisibleArea::AddHitCount(Node _obj, Vec3 _contactPos) {
    if (isHit) return;
    Log::Info("_obj = " + _obj.Name());
    // Set before the object is looked up, so the hit is used up even if no shuttle or stage object
    // is found.
    isHit = true;
    const bool drawing = !IS_COLLIDER_ONLY;
    if (_obj.Tag() == GameDataParams::TAG_BALL) {
        if (const Ref<ChallengeBall> ball = ChallengeKit::Shuttle()) ball->BallInvisible(drawing, true);
    } else if (const Ref<ChallengeObj> stageObj = ChallengeKit::StageObj(_obj)) {
        stageObj->SetInvisible(drawing, true);
    }
    // Without an effect to play, the sound is skipped too, whatever isPlaySe says.
    if (!IS_PLAY_EFFECT || !contactEffect) return;
    contactEffect->node.SetPosition(_contactPos);
    contactEffect->Play();
    if (isPlaySe) ChallengeKit::PlaySe(seIndex);
}

void InvisibleArea::Entry(Node obj, Vec3 point) {
    if (IS_MOMENT && ChallengeKit::IsWatched(obj.Tag(), IS_BALL_CHECK, IS_OBJ_CHECK, IS_TARGET_CHECK)) {
        AddHitCount(obj, point);
    }
}

void InvisibleArea::Stay(Node obj, Vec3 point) {
    if (IS_MOMENT) return;
    const std::string& tag = obj.Tag();
    if (tag == GameDataParams::TAG_BALL) {
        // Passing through is not enough: the shuttle must be in its STOP state while still in
        // contact.
        if (IS_BALL_CHECK && ChallengeKit::ShuttleState() == ChallengeBall::State::STOP) AddHitCount(obj, point);
    } else if (ChallengeKit::IsWatched(tag, false, IS_OBJ_CHECK, IS_TARGET_CHECK)) {
        const Ref<ChallengeObj> stageObj = ChallengeKit::StageObj(obj);
        if (stageObj && stageObj->IsStop()) AddHitCount(obj, point);
    }
}

void InvisibleArea::OnTriggerEnter(Collider& other) {
    // A trigger entry carries no contact point, so the other collider's position stands in for the
    // effect's place.
    Entry(ChallengeKit::OwnerOf(other), other.node.Position());
}

void InvisibleArea::OnCollisionEnter(const Collision& collision) {
    Entry(collision.node, collision.point);
}

void InvisibleArea::OnTriggerStay(Collider& other) {
    Stay(ChallengeKit::OwnerOf(other), other.node.Position());
}

void InvisibleArea::OnCollisionStay(const Collision& collision) {
    Stay(collision.node, collision.point);
}

}  // namespace brisken
