/*
 * Moves the shuttle through a rally and decides who wins it. SetServeSetting resets it for a
 * serve, Standby lets gravity act, and SetRacketHit puts it in play; from then on a timeout, a
 * fall below the desk, a collision or a trigger can end the rally. Each of these ends in
 * ConfirmedPoint or OutArea, which set isPointConfirmed, and IsInPlay then keeps later contacts
 * from being judged. Racket numbers are 0 and 1, so 1 - lastTouchRacketNo is the last hitter's
 * opponent.
 */
#include "rally/ball/Ball.h"

#include <algorithm>

#include "data/GameSaveData.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/RigidBody.h"
#include "frame/AudioManager.h"
#include "frame/CalcManager.h"
#include "frame/PlacementExtensions.h"
#include "rally/CAC.h"
#include "rally/MainGameManager.h"
#include "rally/field/DeskScript.h"
#include "rally/racket/Racket.h"

namespace brisken {
namespace {

constexpr float RALLY_TIMEOUT = 5;
constexpr float SERVE_PITCH = 110;
constexpr float FLIGHT_TRAIL_TIME = 0.75f;

}  // namespace

void Ball::OnCreate() {
    ballRad = collider->radius * node.LocalScale().x;
    ballSize = 2 * ballRad;
}

void Ball::Init(Ref<DeskScript> desk) {
    // The starting position is kept because its height and depth place the shuttle for each first
    // serve.
    defPos = node.LocalPosition();
    this->desk = desk;
}

void Ball::SetServeSetting(Ref<Racket> serveRacket, bool isFirstServe) {
    this->serveRacket = serveRacket;
    SetTrailTime(0);
    rigid->useGravity = false;
    rigid->velocity = rigid->angularVelocity = {};
    rigid->drag = DRAG_BASE;

    if (isFirstServe) {
        const float forward = serveRacket->ForwardZ();
        const float beside = serveRacket->node.LocalPosition().x - serveRacket->servePosRightOffset.x;
        // Multiplying by forward mirrors the sideways offset for the server on the other side,
        // before it is clamped to the service area.
        const float x = serveRacket->ClampServeArea(beside * forward, serveRacket->GetServePosType());
        node.SetLocalPosition({x, defPos.y, defPos.z * forward});
        // An enlarged shuttle gets its old scale back before defScale is read again. In the other
        // order the enlarged size would become the new normal and grow from serve to serve.
        if (std::exchange(isEnlarged, false)) node.SetLocalScale(defScale);
        defScale = node.LocalScale();
    }
    SetServeRot();

    isShotServe = isPointConfirmed = isToss = isNet = isSmashReady = false;
    this->isFirstServe = isFirstServe;
    HideShotEffects();
    SetAlpha(false);
    receiveMoveTime = 0;
    forecastDropPos = {};
}

void Ball::SetServeRot() {
    const Quat attitude = math::Euler(math::Sign(node.LocalPosition().z) * SERVE_PITCH, 0, 0);
    if (node.Rotation() != attitude) node.SetRotation(attitude);
}

void Ball::SetRacketHit(int racketNo, float surfacePosY, bool /*isServe*/) {
    // The first surface height that is not zero is kept for the life of the shuttle; later values
    // are ignored.
    if (this->surfacePosY == 0) this->surfacePosY = surfacePosY;
    // A shuttle struck too low is lifted clear of the surface. With the surface at 1 and a
    // ballSize of 0.1, anything at 1.1 or below is put at 1.12.
    if (this->surfacePosY >= node.Position().y - ballSize) SetPositionY(node, this->surfacePosY + 1.2f * ballSize);

    lastTouchRacketNo = racketNo;
    isNet = false;
    isShotServe = true;
    // Every hit restarts the clock, so the timeout measures the time since the last hit, not the
    // length of the rally.
    stopTime = RALLY_TIMEOUT;
    RestoreOutline();
    HideShotEffects();
}

void Ball::Standby(bool isTossServe) {
    SetTrailTime(FLIGHT_TRAIL_TIME);
    // Gravity also opens the collision handling: JudgeCollisionEnter returns early while it is
    // off.
    rigid->useGravity = true;
    isToss = isTossServe;
}

void Ball::UpdateMethod(Ref<Racket> receiveRacket, float canSmashHeight) {
    this->receiveRacket = receiveRacket;
    if (boundDelayTime > 0) boundDelayTime -= Time::Delta();
    if (IsInPlay()) UpdateFlight();
    receiveMoveTime += Time::Delta();
    if (desk) UpdateShadows();
    UpdateSizeByHeight();
    isSmashReady = rigid->useGravity && node.LocalPosition().y >= canSmashHeight;
}

void Ball::UpdateFlight() {
    stopTime -= Time::Delta();
    // More than one ballSize below the desk counts as sunk. Like the timeout, this gives the point
    // to the last hitter.
    const bool hasSunk = desk && node.Position().y < desk->node.Position().y - ballSize;
    if (stopTime <= 0 || hasSunk) {
        Log::Info("ノーバウンドショット、自分の得点");
        ConfirmedPoint(lastTouchRacketNo);
    }

    // The attitude is left alone while the shuttle has barely moved, since a tiny velocity gives
    // no steady direction to face. Otherwise it turns halfway towards its flight each frame.
    if (math::Distance(node.Position(), posPrev) >= 0.02f) {
        const Quat noseFirst = math::LookRotation(rigid->velocity) * math::Euler(90, 0, 0);
        node.SetRotation(math::Slerp(node.Rotation(), noseFirst, 0.5f));
    }
    posPrev = node.Position();
}

// Seen from straight above, only its size tells two people how high it is.
void Ball::UpdateSizeByHeight() {
    if (!GameSaveData::IsTwoPersonMatch() || !receiveRacket || receiveRacket->IsReceiveReverberation()) return;

    // The height is taken relative to the receiver's serve point: a ratio of 1.2 gives 1.2 times
    // the normal size, while 0.8 stays at 1 and 2 stops at 1.5.
    const float height = node.LocalPosition().y / receiveRacket->ServePoint().LocalPosition().y;
    node.SetLocalScale(defScale * math::Clamp(height, 1, 1.5f));
    isEnlarged = true;
}

float Ball::CalcForecastPosX(float posZ) const {
    const Vec3 position = node.Position();
    const Vec3 direction = math::Normalized(rigid->velocity);
    if (direction.z == 0) return position.x;
    // With a direction of 0.6 in x and 0.8 in z, a depth 4 away is crossed 0.6 * 4 / 0.8 = 3 to
    // the side. The absolute value keeps the sideways sign of the flight even for a depth behind
    // the shuttle.
    return position.x + direction.x * std::abs((posZ - position.z) / direction.z);
}

void Ball::OnCollisionEnter(const Collision& contact) {
    JudgeCollisionEnter(contact, node, false, false, false);
}

void Ball::JudgeCollisionEnter(const Collision& contact, Node rootEffect, bool /*checkInServiceCourt*/,
                               bool checkInMyCourt, bool checkInEnemyCourt) {
    if (receiveRacket && receiveRacket->IsReceiveReverberation()) return;
    rigid->drag = DRAG_BASE;
    if (!rigid->useGravity) return;

    const std::string& tag = contact.node.Tag();
    const bool isDesk = tag == GameDataParams::TAG_DESK, isProp = tag == GameDataParams::TAG_OUTER_OBJECT;
    // The slowdown comes before the delay check, so a contact too soon after a bounce still costs
    // half the speed although it is neither heard nor judged.
    if (isDesk || isProp) rigid->velocity *= 0.5f;
    if (tag == GameDataParams::TAG_NET) PlayNetTouch(rootEffect);
    if (boundDelayTime > 0) return;

    // The bounce is played before the IsInPlay check, so a shuttle still sounds after the point is
    // decided.
    PlayBounce(tag, rootEffect);
    if (!IsInPlay()) return;
    if (isProp) OutArea(false);
    if (isDesk) JudgeLanding(checkInMyCourt, checkInEnemyCourt);
}

void Ball::PlayNetTouch(Node rootEffect) {
    AudioManager::Instance()->SePlay(Se::SE_TURN_OVER);
    CreateCrashEffect(rootEffect);
}

void Ball::PlayBounce(std::string_view tag, Node rootEffect) {
    const bool isDesk = tag == GameDataParams::TAG_DESK && !isToss, isProp = tag == GameDataParams::TAG_OUTER_OBJECT;
    if (!isDesk && !isProp) return;
    boundDelayTime = BOUND_DELAY;
    AudioManager::Instance()->SePlay(Se::BALL_BOUND);
    if (isDesk) CreateBoundEffect(rootEffect);
    if (isProp) CreateCrashEffect(rootEffect);
}

void Ball::JudgeLanding(bool isInOwnCourt, bool isInOtherCourt) {
    // The opponent's court is tested first, so a landing that counts as inside both courts goes to
    // the last hitter.
    if (isInOtherCourt) {
        Log::Info("バウンドしたので、相手の得点");
        ConfirmedPoint(lastTouchRacketNo);
    } else if (isInOwnCourt) {
        Log::Info("自コート内に落ちたので、相手の得点");
        ConfirmedPoint(1 - lastTouchRacketNo);
    } else {
        OutArea(false);
    }
}

// The net has deflected the shuttle: forecast anew, without drag, and take off an empirical allowance for it.
void Ball::OnCollisionExit(const Collision& contact) {
    if (!contact.node || contact.node.Tag() != GameDataParams::TAG_NET) return;
    isNet = true;
    const Vec3 position = node.Position();
    const Vec3 fall =
        CalcManager::GetVelocityFallPositionY(rigid->velocity, position, surfacePosY, Physics::Gravity().y);
    const Vec3 way{fall.x - position.x, 0, fall.z - position.z};
    // The allowance grows slightly faster than the distance: a forecast 2 away is pulled back by
    // about 1.36, leaving about 0.64.
    forecastDropPos = fall - math::Normalized(way) * std::pow(0.6725f * math::Length(way), 1.0325f);
}

void Ball::OnTriggerEnter(Collider& other) {
    if (!IsInPlay()) return;
    if (other.node.Tag() == GameDataParams::TAG_FLOOR) OutArea(true);
    if (other.node.Tag() == GameDataParams::TAG_UNDER_NET) ConfirmedPoint(1 - lastTouchRacketNo);
}

void Ball::ConfirmedPoint(int pointRacketNo) {
    isPointConfirmed = true;
    // The scorer is stored before the callback runs, so that a listener asking GetScoreRacketNo
    // gets the new answer.
    getScoreRacketNo = pointRacketNo;
    pointConfirmed(pointRacketNo);
}

void Ball::OutArea(bool /*outsideDesk*/) {
    isPointConfirmed = true;
    getScoreRacketNo = 1 - lastTouchRacketNo;
    // Side 0 is negative z, matching racket 0. A shuttle that ends on the hitter's own side is
    // reported as a miss, one on the far side as over. This path reports through OnOut and does
    // not call pointConfirmed.
    const int side = node.LocalPosition().z < 0 ? 0 : 1;
    CAC::MGM()->OnOut(side != lastTouchRacketNo ? "オーバー" : "ミス", getScoreRacketNo);
}

}  // namespace brisken
