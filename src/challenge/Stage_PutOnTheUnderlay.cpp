/*
 * Tracks the shuttle's contact with the underlay through collision events and decides the clear in
 * OnUpdate. Contact on a level underlay takes away the shuttle's motion, while isHiting records
 * contact at any tilt. The clear also needs the game to be running and the stage manager to report
 * every object at rest.
 */
#include "challenge/Stage_PutOnTheUnderlay.h"

#include "challenge/ChallengeKit.h"
#include "challenge/ChallengeStageManager.h"
#include "challenge/Scene_Challenge.h"
#include "data/GameDataParams.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "frame/PlacementExtensions.h"

namespace brisken {
namespace {

bool IsShuttle(const Collision& collision) {
    return collision.node.Tag() == GameDataParams::TAG_BALL;
}

}  // namespace

bool Stage_PutOnTheUnderlay::IsLevel() const {
    if (!underLayRigid) return false;
    const Vec3 angles = GetNegativeNumberRotation(underLayRigid->node);
    // Angles just below a full circle are small tilts the other way: with angle at 10, both 5 and
    // 355 are level, but 10 itself is not.
    const auto level = [this](float tilt) { return tilt < angle || tilt > 360 - angle; };
    return level(angles.x) && level(angles.z);
}

void Stage_PutOnTheUnderlay::StopShuttle() const {
    const Ref<ChallengeBall> shuttle = ChallengeKit::Shuttle();
    if (!shuttle || !shuttle->Rigid()) return;
    shuttle->Rigid()->velocity = {};
    shuttle->Rigid()->angularVelocity = {};
}

void Stage_PutOnTheUnderlay::OnCollisionEnter(const Collision& collision) {
    if (IsShuttle(collision) && IsLevel()) StopShuttle();
}

void Stage_PutOnTheUnderlay::OnCollisionStay(const Collision& collision) {
    if (!IsShuttle(collision)) return;
    // Repeated while contact lasts, so an underlay that settles level after the first touch still
    // stops the shuttle.
    if (IsLevel()) StopShuttle();
    isHiting = true;
}

void Stage_PutOnTheUnderlay::OnCollisionExit(const Collision& collision) {
    if (IsShuttle(collision)) isHiting = false;
}

void Stage_PutOnTheUnderlay::OnUpdate() {
    if (!Scene_Challenge::IsDuringGame(true) || !isHiting) return;
    if (!ChallengeStageManager::Exists() || !ChallengeStageManager::Instance()->IsAllObjStop()) return;
    Scene_Challenge::IsStageClear = true;
    // A kinematic body no longer yields to forces, so the underlay stays as it was when the stage
    // was cleared.
    if (underLayRigid) underLayRigid->isKinematic = true;
}

}  // namespace brisken
