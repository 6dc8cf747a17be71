#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/RigidBody.h"
#include "frame/CalcManager.h"
#include "frame/PlacementExtensions.h"
#include "rally/ball/Ball.h"
#include "rally/racket/Racket.h"

namespace brisken {
namespace {

using CalcManager::AXIS;

struct Launch {
    float angle, speed;
};

// Aimed below its landing point, no speed gets the shuttle there; aimed just above it, or nearly straight up, only an
// absurd one does. The angle then gives way, toward the one of longest reach.
Launch SolveLaunch(const RigidBody& body, float angle, float distance, float drop) {
    constexpr float EASIEST_ANGLE = 45;
    constexpr float STEP = 0.5f;
    constexpr float SHORTEST_DISTANCE = 0.001f;

    distance = std::max(distance, SHORTEST_DISTANCE);
    const float gravity = std::abs(Physics::Gravity().y);
    for (;;) {
        if (std::abs(angle) < 90 && distance * std::tan(angle * math::DEG_TO_RAD) + drop > 0) {
            const float speed = CalcManager::GetInitialSpeed(gravity, body.drag, body.mass, distance, angle, drop);
            if (speed > 0 && speed <= Racket::MAX_LAUNCH_SPEED) return {angle, speed};
        }
        if (!(std::abs(EASIEST_ANGLE - angle) > STEP)) return {EASIEST_ANGLE, Racket::MAX_LAUNCH_SPEED};
        angle += math::Sign(EASIEST_ANGLE - angle) * STEP;
    }
}

}  // namespace

void Racket::HitDecidedShot(Ref<Ball> ball, Vec3 surfacePos, Vec3 opponentCourtSize) {
    if (racketNo == 0) Log::Info(std::string("shotType = ") + ShotName(shotType));
    switch (shotType) {
        case ShotType::NORMAL: HitNormalShot(ball, surfacePos, opponentCourtSize); break;
        case ShotType::HIGH_CLEAR:
        case ShotType::NET: HitHighClear(ball, surfacePos, opponentCourtSize); break;
        case ShotType::DROP: HitDrop(ball, surfacePos, opponentCourtSize); break;
        case ShotType::SMASH: HitSmash(ball, surfacePos, opponentCourtSize); break;
        default: break;
    }
}

void Racket::HitNormalShot(Ref<Ball> ball, Vec3 surfacePos, Vec3 opponentCourtSize) {
    const float localZ = ball->node.LocalPosition().z;
    Vec3 forecast = ball->ForecastDropPos();
    forecast.z = CalcTargetPosZ(shotType, localZ, surfacePos, opponentCourtSize, ForwardZ());
    ball->SetForecastDropPos(forecast);
    CalcInitialVelocity(CalcTargetPos(shotType, surfacePos, localZ), ball, surfacePos, opponentCourtSize);
}

void Racket::HitSmash(Ref<Ball> ball, Vec3 surfacePos, Vec3 opponentCourtSize) {
    shuttle->Rigid()->drag = Ball::DRAG_SMASH;
    SetPositionY(ball->node, std::max(ball->node.Position().y, topAnchor.Position().y));
    HitNormalShot(ball, surfacePos, opponentCourtSize);
}

// The shot lands level with the racket, pushed sideways by the swing.
void Racket::CalcForecastDropPos(Ref<Ball> ball, Vec3 surfacePos, Vec3 opponentCourtSize) {
    const Vec3 fall = CalcManager::GetVelocityFallPositionY(ball->Rigid()->velocity, ball->node.Position(),
                                                            surfacePos.y, Physics::Gravity().y);
    const float x = node.Position().x + MAX_ADD_VEL * vecPrevMove.x / PREV_MOVE_LIMIT;
    const float halfWidth = opponentCourtSize.x / 2, depth = opponentCourtSize.z;
    ball->SetForecastDropPos({math::Clamp(x, surfacePos.x - halfWidth, surfacePos.x + halfWidth), fall.y,
                              math::Clamp(fall.z, surfacePos.z - depth, surfacePos.z + depth)});
}

// The point just beyond the net that sets a shot's elevation.
Vec3 Racket::CalcTargetPos(ShotType type, Vec3 surfacePos, float ballLocalZ) const {
    const float fromNet = std::abs(ballLocalZ);
    float height = surfacePos.y;
    switch (type) {
        case ShotType::NORMAL: height = netTopPos + 1; break;
        case ShotType::HIGH_CLEAR: height = netTopPos + std::min(0.5f + 0.75f * fromNet, 1.5f); break;
        case ShotType::DROP: height = netTopPos + 1.5f - std::min(fromNet / 2, 0.35f); break;
        case ShotType::SMASH: height = netTopPos + 0.35f * fromNet; break;
        case ShotType::MISS: height = netTopPos + std::min(0.5f + fromNet / 2, 1.5f); break;
        default: break;
    }
    return {surfacePos.x, height, surfacePos.z + shuttle->BallSize() * ForwardZ()};
}

float Racket::CalcTargetPosZ(ShotType type, float ballLocalZ, Vec3 surfacePos, Vec3 opponentCourtSize,
                             float forwardZ) const {
    float depth = 0.5f;
    switch (type) {
        case ShotType::NORMAL: depth = CalcCourtPosZ(std::min(0.2f * std::abs(ballLocalZ) + 0.5f, 0.65f), 0.85f); break;
        case ShotType::HIGH_CLEAR: depth = CalcCourtPosZ(0.75f, 0.85f); break;
        case ShotType::DROP: depth = CalcCourtPosZ(0.3f, 0.5f); break;
        case ShotType::SMASH: depth = CalcCourtPosZ(0.65f, 0.7f); break;
        default: break;
    }
    return surfacePos.z + opponentCourtSize.z * depth * forwardZ;
}

// A faster swing plays deeper. It is read along the world's z, so the far racket always plays its shortest.
float Racket::CalcCourtPosZ(float min, float max) const {
    constexpr float HALF_SWING = PREV_MOVE_LIMIT / 2;
    float effort = 0;
    if (shotType == ShotType::NORMAL || shotType == ShotType::DROP) effort = vecPrevMove.z / HALF_SWING;
    if (shotType == ShotType::HIGH_CLEAR || shotType == ShotType::SMASH)
        effort = (vecPrevMove.z - HALF_SWING) / HALF_SWING;
    return math::Clamp((min + max) * effort, min, max);
}

void Racket::CalcInitialVelocity(Vec3 targetPos, Ref<Ball> ball, Vec3 surfacePos, Vec3 /*opponentCourtSize*/) {
    const Vec3 start = ball->node.Position();
    const Vec3 way = ball->ForecastDropPos() - start;
    const Vec3 levelWay{way.x, 0, way.z};
    const Vec3 aim = targetPos - start;

    const Launch launch = SolveLaunch(*ball->Rigid(), CalcManager::Rot({0, aim.y, aim.z * ForwardZ()}, AXIS::X),
                                      math::Length(levelWay), std::abs(way.y));
    const Vec3 raised = CalcManager::PosRotation2D(math::FORWARD, {}, -launch.angle, AXIS::X);
    const Vec3 direction = CalcManager::PosRotation2D(raised, {}, CalcManager::Rot(levelWay, AXIS::Y), AXIS::Y);
    ball->Rigid()->velocity = direction * launch.speed;

    // Range does not grow in step with speed, and the receiver may only hit a shuttle that is forecast to land in.
    // So flat a flight also meets the desk a frame short of the solver's point, and the CPU times its swing by this.
    if (shotType == ShotType::SMASH) {
        ball->Rigid()->velocity *= smashPower;
        const Vec3 landing = CalcManager::FlyDownTo(*ball->Rigid(), surfacePos.y + ball->BallSize() / 2);
        ball->SetForecastDropPos({landing.x, surfacePos.y, landing.z});
    }
}

}  // namespace brisken
