/*
 * Stages the hit on the capsules: it readies racket, shuttle and camera, lays out five capsules,
 * and turns a swing into flights, a camera move and a spell of slow motion. Shot starts
 * ShotDirection, which in turn starts CameraZoom and MoveBallRoutine and at the end calls the
 * receiver. The routine ids are shared state, so a restart has to stop them before it moves the
 * same camera and shuttles again. Slot i means the same place in capsules, in the five-shot's
 * flights and in ballList, whose slot 0 is then the shuttle itself and not a copy.
 */
#include "gacha/GachaManager.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "frame/CalcManager.h"
#include "frame/GlobalViewport.h"
#include "gacha/GachaBall.h"
#include "gacha/GachaBallToss.h"
#include "gacha/GachaCapsule.h"
#include "gacha/GachaCapsuleList.h"
#include "gacha/GachaRacket.h"

namespace brisken {
namespace {

constexpr float ARRIVED = 0.002f;  // of the camera from its goal

// The 360 is added before fmod because fmod keeps the sign: -90 becomes 270. Both bearings
// compared later thus lie in one range and differ by less than 360.
float Bearing(Vec3 direction) {
    return std::fmod(CalcManager::Rot(direction, CalcManager::AXIS::Y) + 360, 360.f);
}

}  // namespace

void GachaManager::Init() {
    RacketStart();
    if (const auto viewport = camera3D->node.Get<GlobalViewport>()) viewport->Apply();
    camera3D->node.SetEuler(defaultCameraRot);
    moveBall.fill({});
}

void GachaManager::RacketStart() {
    racket->ShowRacket(true);
    racket->CreateRacket(0);
    racket->Init();
    racket->SetBall(ball);
    racket->SetServe();
}

// The running show is stopped first, or its flight would go on moving the shuttle that is reset
// below.
void GachaManager::GameStart() {
    StopShotDirection();
    ballToss->TossEnd();
    ball->Show(false);
    // A rest position of all zeros counts as not yet known and is read from the camera. With any
    // other, such as the header's default, the camera is moved to it instead.
    if (defaultCameraPos == Vec3()) {
        defaultCameraPos = camera3D->node.LocalPosition();
        defaultCameraRot = camera3D->node.LocalEuler();
    } else {
        RestCamera();
    }
    if (capsuleList) capsuleList->Init();
    racket->Init();
    racket->SetBall(ball);
    racket->SetServe();
    ball->Init();
    CreateCapsules();
    racket->ShowRacket(false);
    RemoveExtraBalls();
}

// A capsule that the result panel has taken is destroyed with the rest.
void GachaManager::CreateCapsules() {
    for (int i = 0; i < FIVE; ++i) {
        // The old capsule goes even when no new one can be made. Its slot then stays empty, which
        // the rest of the class has to check for.
        if (capsules[i]) capsules[i]->node.Destroy();
        capsules[i] = {};
        if (capsuleTemplates.empty() || !capsuleCreateAnhor[i]) {
            Log::Warning("GachaManager: no capsule look or place to make a capsule from");
            continue;
        }
        const Ref<GachaCapsule> look = Random::Pick(capsuleTemplates);
        if (!look) continue;
        const Node made = look->node.Clone();
        made.SetParent(node, false);
        // World position, set after the parent, so the capsule lands on its anchor wherever this
        // node stands.
        made.SetPosition(capsuleCreateAnhor[i].Position());
        made.SetLocalScale(Vec3(CAPSULE_SCALE));
        made.SetActive(true);
        capsules[i] = made.Get<GachaCapsule>();
        capsules[i]->OutlineWorldSetting();
    }
}

void GachaManager::ToGame() {
    ballToss->TossStart();
    ShowRacket(true);
}

void GachaManager::ToGameFive() {
    ToGame();
}

void GachaManager::ToRetry() {
    Retry();
}

void GachaManager::ToRetryFive() {
    Retry();
}

// Unlike GameStart, which ends the toss and hides the racket, this rebuilds the racket, shows it
// and starts the toss, so that the next swing can follow directly.
void GachaManager::Retry() {
    StopShotDirection();
    RacketStart();
    ballToss->TossStart();
    ShowRacket(true);
    RestCamera();
    CreateCapsules();
    if (capsuleList) capsuleList->Init();
    racket->Init();
    racket->SetBall(ball);
    racket->SetServe();
    ball->Init();
    RemoveExtraBalls();
}

void GachaManager::ToTitle() {
    GameStart();
    RestCamera();
}

void GachaManager::RemoveExtraBalls() {
    // Starts at 1 because slot 0 can hold the real shuttle, which has to outlive the show. A
    // copy's shadow was made separately, so it is deleted before the copy's node.
    for (int i = 1; i < FIVE; ++i) {
        if (ballList[i]) {
            ballList[i]->DeleteShadow();
            ballList[i]->node.Destroy();
        }
        ballList[i] = {};
    }
}

void GachaManager::RestCamera() {
    camera3D->node.SetLocalPosition(defaultCameraPos);
    camera3D->node.SetLocalEuler(defaultCameraRot);
}

void GachaManager::Shot(Vec3 shotVec, bool _isFive, HitCapsule _hitCapsule) {
    // A new hit drops the show still running, and with it the call to the earlier receiver if that
    // has not come yet.
    StopRoutines();
    ball->Shot();
    ballToss->TossEnd();
    shotDirection = StartRoutine(ShotDirection(shotVec, _isFive, std::move(_hitCapsule)));
}

int GachaManager::NearestBearing(Vec3 swing, Vec3 from, const std::array<std::optional<Vec3>, FIVE>& targets) {
    const float swingBearing = Bearing(swing);
    int nearest = -1;
    // After the fold below no difference exceeds 180, so the first filled slot beats this start
    // value. The result is -1 just when all slots are empty.
    float best = 360;
    for (int i = 0; i < FIVE; ++i) {
        if (!targets[i]) continue;
        float apart = std::abs(swingBearing - Bearing(*targets[i] - from));
        // Goes the short way round the circle: a swing at 350 and a capsule at 10 are 340 apart,
        // which becomes 20.
        if (apart >= 180) apart = 360 - apart;
        if (apart < best) {
            nearest = i;
            best = apart;
        }
    }
    return nearest;
}

Routine GachaManager::ShotDirection(Vec3 shotVec, bool _isFive, HitCapsule _hitCapsule) {
    if (_isFive) {
        cameraZoom = StartRoutine(CameraZoom(zoomAnchor.Position()));
        ballList[0] = ball;
        for (int i = 0; i < FIVE; ++i) {
            if (i > 0) {
                // The copy shares nothing outside the shuttle's own object: it needs shadows of its own.
                const Ref<GachaBall> copy = ball->node.Clone().Get<GachaBall>();
                copy->CreateShadow();
                copy->node.SetPosition(ball->node.Position());
                copy->Shot();
                copy->SetSmashEffect(true);
                ballList[i] = copy;
            }
            // Checked after the copy is made: a slot without a capsule still gets its shuttle, but
            // no flight.
            if (!capsules[i]) continue;
            const Vec3 from = ballList[i]->node.Position();
            moveBall[i] = StartRoutine(MoveBallRoutine(ballList[i], capsules[i], from, capsules[i]->node.Position()));
        }
    } else {
        this->shotVec = shotVec;
        std::array<std::optional<Vec3>, FIVE> targets;
        for (int i = 0; i < FIVE; ++i) {
            if (capsules[i]) targets[i] = capsules[i]->node.Position();
        }
        const Vec3 from = ball->node.Position();
        // With no capsule left this is -1. Zoom and flight are then skipped, but the waits and the
        // receiver's call below still take place, so the game goes on.
        targetCapsuleNo = NearestBearing(shotVec, from, targets);
        if (targetCapsuleNo >= 0) {
            const Vec3 to = *targets[targetCapsuleNo];
            cameraZoom = StartRoutine(CameraZoom(to));
            moveBall[0] = StartRoutine(MoveBallRoutine(ball, capsules[targetCapsuleNo], from, to));
        }
    }
    racket->ShowRacket(false);

    // The receiver is called after 0.3 + 0.2 = 0.5 seconds of game time, whatever the length of
    // the flights. The second wait runs at scale 0.3 and so lasts about 0.67 real seconds.
    co_await Seconds(SLOW_START);
    Time::SetScale(SLOW_SCALE);
    co_await Seconds(SLOW_TIME);
    // Back to speed first: the receiver may stop this very routine.
    Time::SetScale(1);
    _hitCapsule(1, 1);
}

// Position and pitch move independently, and the routine ends when both are done.
Routine GachaManager::CameraZoom(Vec3 target) {
    const Node camera = camera3D->node;
    const Vec3 goal = target + ZOOM_OFFSET;
    bool isPlaced = false, isPitched = false;
    for (;;) {
        if (!isPlaced) {
            const Vec3 offset = goal - camera.Position();
            // Covers a share of the remaining way: at 0.02 seconds a frame and speed 3 it is 6
            // percent. Such steps shrink without quite arriving, hence the jump to the goal once
            // the camera is within ARRIVED.
            camera.SetPosition(camera.Position() + offset * Time::Delta() * ZOOM_SPEED);
            if (math::Length(offset) < ARRIVED) {
                camera.SetPosition(goal);
                isPlaced = true;
            }
        }
        if (!isPitched) {
            const Vec3 angles = camera.LocalEuler();
            // The pitch grows by a share of itself, so it must not start at 0. From 28.5 degrees
            // it passes 40 after roughly 0.23 seconds.
            const float pitch = angles.x + angles.x * Time::Delta() * ZOOM_PITCH_RATE;
            camera.SetLocalEuler({pitch, angles.y, angles.z});
            isPitched = std::abs(pitch) > ZOOM_PITCH_END;
        }
        if (isPlaced && isPitched) co_return;
        co_await NextFrame();
    }
}

Routine GachaManager::MoveBallRoutine(Ref<GachaBall> _ball, Ref<GachaCapsule> _capsule, Vec3 _startPos, Vec3 _endPos) {
    const float flightTime = FlightTime(_startPos, _endPos);
    // A way of 5 units takes 0.5 seconds. With no distance at all the loop is skipped, so the
    // division by flightTime is not reached with 0.
    for (float t = 0; t < flightTime; t += Time::Delta()) {
        // The shuttle can be destroyed while the routine waits for a frame, so it is checked after
        // each wait.
        if (!_ball) co_return;
        _ball->node.SetPosition(math::Lerp(_startPos, _endPos, t / flightTime));
        co_await NextFrame();
    }
    if (!_ball) co_return;
    // The last step of the loop falls short of the end by up to a frame, so the end point is set
    // exactly.
    _ball->node.SetPosition(_endPos);
    _ball->Stop();
    // Points from the capsule back to where the shuttle came from; the capsule gets the opposite
    // velocity and flies on.
    const Vec3 back = math::Normalized(_startPos - _endPos) * BOUNCE_SPEED;
    _ball->Rigid()->velocity = back;
    if (_capsule && _capsule->Rigid) _capsule->Rigid->velocity = -back;
}

void GachaManager::StopRoutines() {
    StopRoutine(shotDirection);
    StopRoutine(cameraZoom);
    for (RoutineId& flight : moveBall) StopRoutine(flight);
    // Cleared ids keep a later stop, or IsShowing, from asking about a routine that is gone.
    shotDirection = cameraZoom = {};
    moveBall.fill({});
}

void GachaManager::StopShotDirection() {
    StopRoutines();
    // A stop between the two scale changes in ShotDirection would otherwise leave the whole game
    // at 0.3 speed.
    Time::SetScale(1);
}

void GachaManager::BallTossEnd() {
    ballToss->TossEnd();
}

void GachaManager::ShowRacket(bool _show) {
    racket->ShowRacket(_show);
}

void GachaManager::HideShuttles() {
    if (ball) ball->Show(false);
    for (const Ref<GachaBall>& shown : ballList) {
        if (shown) shown->Show(false);
    }
}

void GachaManager::HideDesk() {
    HideShuttles();
    for (const Ref<GachaCapsule>& left : capsules) {
        if (left) left->node.SetActive(false);
    }
}

void GachaManager::SlowMotion() {
    // Moves just the camera; the time scale is changed in ShotDirection.
    camera3D->node.SetPosition(ball->node.Position() + SLOW_MOTION_OFFSET);
}

void GachaManager::NohitCapsule() {
    RestCamera();
}

}  // namespace brisken
