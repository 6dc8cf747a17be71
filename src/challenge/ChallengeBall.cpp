/*
 * Runs the shuttle as a small state machine that the per-frame update and the physics callbacks
 * both drive. A serve setup freezes the body at the standby position and a launch frees it; from
 * then on a flight timer, the body's speed and the floor trigger decide between resting and
 * dropping. Renewed movement can end a rest, but a dropped shuttle stays dropped until one of the
 * STATE_ methods is called for it.
 */
#include "challenge/ChallengeBall.h"

#include "challenge/ChallengePlayerManager.h"
#include "challenge/ChallengeRacket.h"
#include "challenge/ChallengeStage.h"
#include "challenge/ChallengeStageManager.h"
#include "data/GameDataParams.h"
#include "data/ResourceName.h"
#include "engine/core/Time.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/effects/TrailRenderer.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Templates.h"

namespace brisken {
namespace {

bool IsContactEffectTag(const std::string& tag) {
    return tag == GameDataParams::TAG_OBJECT || tag == GameDataParams::TAG_OUTER_OBJECT ||
           tag == GameDataParams::TAG_TARGET || tag == GameDataParams::TAG_DESK;
}

// An empty reference stands for a missing manager, so that the collision callback and CloneBall()
// can test for it.
Ref<ChallengeStageManager> Field() {
    return ChallengeStageManager::Exists() ? ChallengeStageManager::Instance() : Ref<ChallengeStageManager>();
}

Ref<ChallengePlayerManager> Players() {
    return ChallengePlayerManager::Exists() ? ChallengePlayerManager::Instance() : Ref<ChallengePlayerManager>();
}

}  // namespace

void ChallengeBall::Init(Ref<DeskScript> _desk) {
    Ball::Init(_desk);
    if (!body) body = node.GetInChildren<MeshRenderer>(true);
    // Racket 0 has no model of the stage's yet, so its colour is the fresh racket's.
    const auto& players = Players();
    const int colorNo = players && players->GetRacket(0) ? players->GetRacket(0)->ColorNo() : 0;
    SetTrailColor(static_cast<GameDataParams::BallTrailColorType>(colorNo), GameDataParams::BallTrailColorType::WHITE);
}

void ChallengeBall::UpdateMethod() {
    const Ref<ChallengeStageManager> field = Field();
    const Ref<ChallengePlayerManager> players = Players();
    Ball::UpdateMethod(players->GetRacket(1), field->SHB().LocalPosition().y);
    // One call makes at most one of these checks, so a shuttle that comes to rest here is tested
    // for new movement on the next call at the earliest.
    if (IsStop()) {
        CheckRest();
    } else if (IsStopCheck()) {
        CheckFlight();
    }
}

// A shot that the timer has ended rests, however it still moves: it may lie rocking on a prop for ever.
void ChallengeBall::CheckFlight() {
    // A toss neither runs the timer nor comes to rest; isTossBall holds until a launch without the
    // toss flag or a new serve setup.
    if (isTossBall) return;
    const Ref<ChallengeStage> stage = Field()->GetStage();
    const float limit = stage ? stage->stopTimeLimit : 1;
    // The time is tested before it grows: with a limit of 4 and frames of 0.5 seconds, the eighth
    // call brings it to 4 and the ninth ends the flight.
    if (stopTimeLimit >= limit) {
        isDirectStop = true;
    } else {
        stopTimeLimit += Time::Delta();
    }
    // Slowness alone is not rest, or a shuttle at the top of its arc would stop there; the point
    // must be confirmed too. The timer needs neither condition.
    if ((isPointConfirmed && IsStill()) || isDirectStop) STATE_STOP(true);
}

void ChallengeBall::CheckRest() {
    // isDirectStop holds a timed-out shuttle at rest even while it moves. Otherwise movement
    // resumes the flight check with the timer where it stood.
    if (IsStill() || isDirectStop) return;
    state = State::STOP_CHECK;
    isShowForecastDropPosMark = true;
}

bool ChallengeBall::IsStill() const {
    // Both limits must hold: a speed of 0.4 with a spin of 0.3 still counts as moving, as the spin
    // may be 0.25 at most.
    return math::Length(rigid->velocity) <= STOP_SPEED && math::Length(rigid->angularVelocity) <= STOP_SPEED / 2;
}

void ChallengeBall::SetTrailTimes(float seconds) {
    for (const Ref<TrailRenderer>& trail : arrayTrail) {
        if (trail) trail->time = seconds;
    }
}

void ChallengeBall::STATE_STANDBY(Vec3 _standbyPos, bool _init) {
    // Without _init the given position is ignored and the body is left as it is.
    if (_init) {
        standbyPos = _standbyPos;
        StandbyInit();
    }
    state = State::STANDBY;
    isShowForecastDropPosMark = false;
}

void ChallengeBall::StandbyInit() {
    // The trails lose their lifetime before the jump to the standby position, so that it draws no
    // streak; the launch in STATE_STOP_CHECK gives it back.
    SetTrailTimes(0);
    rigid->isKinematic = true;
    rigid->useGravity = false;
    rigid->velocity = rigid->angularVelocity = {};
    node.SetPosition(standbyPos);
}

void ChallengeBall::STATE_SERVE_STANDBY(bool _init) {
    if (_init) ServeStandbyInit();
    const Ref<ChallengePlayerManager> players = Players();
    SetServeSetting(players->ServeRacket(), true);
    Ball::UpdateMethod(players->GetRacket(0), Field()->SHB().LocalPosition().y);
    isShowForecastDropPosMark = false;
    state = State::SERVE_STANDBY;
}

void ChallengeBall::ServeStandbyInit() {
    // Takes the shuttle back to the position stored by the last initialising STATE_STANDBY, as
    // none is passed here.
    StandbyInit();
    boundCnt = hitCnt = rallyCnt = 0;
    isServeBall = true;
    isServeBind = isTossBall = isRally = false;
    if (body) body->SetEnabled(true);
    collider->isTrigger = false;
}

void ChallengeBall::STATE_STOP_CHECK(Vec3 _serveVec, bool _isToss, bool _init) {
    if (_init) {
        SetTrailTimes(FLIGHT_TRAIL_TIME);
        rigid->isKinematic = false;
        rigid->useGravity = true;
        isTossBall = _isToss;
        rigid->velocity = _serveVec;
        // rallyCnt survives a launch; the serve setup clears it.
        boundCnt = hitCnt = 0;
        stopTimeLimit = 0;
        isDirectStop = false;
    }
    state = State::STOP_CHECK;
    isShowForecastDropPosMark = true;
}

void ChallengeBall::SetIsDirectStop(bool _flg) {
    isDirectStop = _flg;
}

void ChallengeBall::ResetStopTimeLimit() {
    stopTimeLimit = 0;
}

// Nothing is called out and no point is awarded: the flight is only over.
void ChallengeBall::OutArea(bool /*_outsideDesk*/) {
    // From now on CheckFlight() accepts a still shuttle as resting without waiting for the timer.
    isPointConfirmed = true;
}

void ChallengeBall::OnCollisionEnter(const Collision& contact) {
    const Ref<ChallengePlayerManager> players = Players();
    if (!contact.node || !players) return;
    const Node rootEffect = players->RootEffect();
    // The square saves a root: the minimum of 0.1 means a speed of about 0.32.
    const float speedSq = math::Dot(rigid->velocity, rigid->velocity);
    if (rootEffect && !isPointConfirmed && IsContactEffectTag(contact.node.Tag()) &&
        speedSq >= CONTACT_EFFECT_MIN_SPEED_SQ) {
        Instantiate(ResourceName::EFFECT_RECEIVE + std::string("0"), contact.point, {}, rootEffect);
    }
    // Landings are judged only on a field with a desk.
    const Ref<ChallengeStageManager> field = Field();
    if (!field || !field->Desk()) return;
    const Vec3 position = node.Position();
    // 1 - lastTouchRacketNo is the other racket's number: 0 gives 1 and 1 gives 0.
    JudgeCollisionEnter(contact, rootEffect, true, field->CheckInCourt(position, lastTouchRacketNo, ballSize),
                        field->CheckInCourt(position, 1 - lastTouchRacketNo, ballSize));
}

// Only the floor matters here; passing under the net decides nothing in a stage.
void ChallengeBall::OnTriggerEnter(Collider& other) {
    if (other.node.Tag() != GameDataParams::TAG_FLOOR) return;
    // The floor is ignored during a serve setup, so it cannot drop a shuttle that has not been
    // launched.
    if (IsStopCheck() || IsStop()) STATE_DROP(true);
}

void ChallengeBall::CloneBall() {
    const Node copy = node.Clone();
    // Without its behaviour the copy has no states of its own and is not run as a second shuttle.
    if (const Ref<ChallengeBall> behaviour = copy.Get<ChallengeBall>()) behaviour->Remove();
    for (const Ref<TrailRenderer>& trail : copy.GetAllInChildren<TrailRenderer>(true)) trail->Remove();
    copy.SetTag(GameDataParams::TAG_BALL_CLONE);
    copy.SetLayer(GameDataParams::LAYER_BALL_CLONE);
    const Ref<ChallengeStageManager> field = Field();
    const Ref<ChallengeStage> stage = field ? field->GetStage() : Ref<ChallengeStage>();
    if (stage && stage->isSleepCloneBall) {
        if (const Ref<RigidBody> copyBody = copy.Get<RigidBody>()) copyBody->Sleep();
    }
    cloneBall = copy;
}

void ChallengeBall::PlayHitEffect(Vec3 _pos) {
    // While the effect still plays, a further hit is skipped rather than moving it away from the
    // first.
    if (hitEffect.empty() || !hitEffect[0] || hitEffect[0]->IsPlaying()) return;
    hitEffect[0]->node.SetPosition(_pos);
    hitEffect[0]->Play();
}

void ChallengeBall::BallInvisible(bool _drawing, bool _collider) {
    if (body) body->SetEnabled(!_drawing);
    for (const Ref<MeshRenderer>& shadow : {rendererShadow, rendererFloorShadow}) {
        if (shadow) shadow->SetEnabled(!_drawing);
    }
    // The flags are independent: the machine serve hides the shuttle but keeps its collider solid.
    collider->isTrigger = _collider;
}

}  // namespace brisken
