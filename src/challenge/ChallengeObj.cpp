/*
 * Follows a stage object through three states: checked for rest, at rest and dropped. In the first
 * two, each update weighs the body's speed and a timer that the shuttle's serve setup resets. The
 * contact callbacks can cut in with the drop, which then lasts until STATE_STOP_CHECK() is called
 * from outside. Breaches of the stage's rules are reported from the updates and the callbacks
 * alike.
 */
#include "challenge/ChallengeObj.h"

#include "challenge/ChallengeKit.h"
#include "challenge/Scene_Challenge.h"
#include "data/GameDataParams.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "frame/PlacementExtensions.h"

namespace brisken {

void ChallengeObj::Init() {
    StateBaseClass::Init();
    rigid = node.Get<RigidBody>();
    if (rigid && centerOfMassAnchor) rigid->SetCenterOfMass(centerOfMassAnchor.LocalPosition());
    if (rigid && IS_MOVING_ONCE_GAME_START) {
        // A frozen body counts as resting, so the object does not hold up the rest of the stage
        // before its release.
        rigid->isKinematic = true;
        rigid->useGravity = false;
    }
    STATE_STOP_CHECK();
}

void ChallengeObj::STATE_STOP_CHECK() {
    SetState({}, {this, &ChallengeObj::StateStopCheck});
}

void ChallengeObj::STATE_STOP() {
    SetState({this, &ChallengeObj::StateStopInit}, {this, &ChallengeObj::StateStop});
}

void ChallengeObj::STATE_DROP() {
    SetState({}, {this, &ChallengeObj::StateDrop});
}

bool ChallengeObj::IsStopCheck() const {
    // The state was set with a non-const this, so the cast is needed to name the same pair.
    return IsState({const_cast<ChallengeObj*>(this), &ChallengeObj::StateStopCheck});
}

bool ChallengeObj::IsStop() const {
    return IsState({const_cast<ChallengeObj*>(this), &ChallengeObj::StateStop});
}

bool ChallengeObj::IsDrop() const {
    return IsState({const_cast<ChallengeObj*>(this), &ChallengeObj::StateDrop});
}

bool ChallengeObj::IsFall() const {
    if (IsDrop()) return true;
    const Vec3 angles = GetNegativeNumberRotation(node);
    // With a limit of 45, angles from 45 to 315 count as tilted, while 30 and 330 count as
    // upright. The turn about y is not looked at.
    const auto tilted = [](float angle, float limit) { return angle >= limit && angle <= 360 - limit; };
    return tilted(angles.x, FALL_CHECK_ROT.x) || tilted(angles.z, FALL_CHECK_ROT.z);
}

void ChallengeObj::ReleaseAtGameStart() {
    // The latch lets this run once, so a body made kinematic later is not freed again.
    if (!IS_MOVING_ONCE_GAME_START || isMovingOnceGameStart || !Scene_Challenge::IsGameStart) return;
    isMovingOnceGameStart = true;
    if (!rigid) return;
    rigid->isKinematic = false;
    rigid->useGravity = true;
}

bool ChallengeObj::IsMoving() const {
    // Needs a body: both callers test rigid first.
    return math::Length(rigid->velocity) > STOP_SPEED || math::Length(rigid->angularVelocity) > STOP_SPEED * 0.5f;
}

void ChallengeObj::StateStopCheck() {
    ReleaseAtGameStart();

    bool rests = false;
    // While a shuttle waits the timer is held at zero, so each flight gives the object its full
    // time to settle.
    if (ChallengeKit::IsShuttleWaiting()) {
        isDirectStop = false;
        stopLimitTime = 0;
    } else if (stopLimitTime >= STOP_LIMIT_TIME) {
        isDirectStop = true;
        rests = true;
    } else {
        stopLimitTime += DELTA_TIME();
    }
    // An object without a body, or with a kinematic one, rests at once.
    if (!rigid || rigid->isKinematic || !IsMoving()) rests = true;
    if (rests) STATE_STOP();

    // Tilt is judged after the rest decision, so it still counts in the call that brings the
    // object to rest; StateStop() does not judge it.
    if (IS_FALL_NG && IsFall()) ChallengeKit::RaiseNg(IS_NG_INVALID_AFTER_CLEAR);
}

void ChallengeObj::StateStop() {
    ReleaseAtGameStart();

    // An object stopped by the timer may still be rocking, so its movement is ignored until the
    // next serve is set up. One that came to rest by itself returns to the check as soon as it
    // moves.
    if (stopLimitTime >= STOP_LIMIT_TIME) {
        if (ChallengeKit::ShuttleState() != ChallengeBall::State::SERVE_STANDBY) return;
        stopLimitTime = 0;
        isDirectStop = false;
        STATE_STOP_CHECK();
    } else if (rigid && !isDirectStop && !rigid->isKinematic && IsMoving()) {
        STATE_STOP_CHECK();
    }
}

void ChallengeObj::OnTriggerEnter(Collider& other) {
    // A dropped object ignores further contacts and can raise no more failures through them.
    if (!IsInPlayState()) return;
    const Node owner = ChallengeKit::OwnerOf(other);
    if (owner.Tag() == GameDataParams::TAG_FLOOR) {
        STATE_DROP();
        if (IS_DROP_NG) ChallengeKit::RaiseNg(IS_NG_INVALID_AFTER_CLEAR);
        return;
    }
    if (IS_OBJ_HIT_NG && ChallengeKit::IsStageObjTag(owner.Tag())) ChallengeKit::RaiseNg(IS_NG_INVALID_AFTER_CLEAR);
}

void ChallengeObj::OnCollisionEnter(const Collision& collision) {
    if (!IsInPlayState()) return;
    const std::string& tag = collision.node.Tag();
    if (tag == GameDataParams::TAG_FLOOR) {
        Log::Info("落下状態へ移行 : " + node.Name());
        STATE_DROP();
        return;
    }
    if (tag == GameDataParams::TAG_BALL) {
        if (IS_BALL_HIT_NG) {
            ChallengeKit::RaiseNg(IS_NG_INVALID_AFTER_CLEAR);
        } else {
            // The hit is remembered until ResetBallHit(), and only where it is not forbidden.
            isBallHit = true;
        }
    }
    if (IS_OBJ_HIT_NG && ChallengeKit::IsStageObjTag(tag)) ChallengeKit::RaiseNg(IS_NG_INVALID_AFTER_CLEAR);
}

}  // namespace brisken
