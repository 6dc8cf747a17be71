#include <algorithm>

#include "data/GameSaveData.h"
#include "engine/core/Time.h"
#include "engine/physics/RigidBody.h"
#include "frame/CalcManager.h"
#include "frame/PlacementExtensions.h"
#include "practice/tutorial/TutorialBall.h"
#include "practice/tutorial/TutorialManager.h"
#include "practice/tutorial/TutorialRacket.h"

namespace brisken {
namespace {

constexpr float CAMERA_SERVE_POS_CONTROL = 0.75f;  // steps back from the default
constexpr float FARTHEST_BACK = 1;
constexpr float CAMERA_SERVE_ROT_CONTROL = -7;  // yaw for a serve from the right
constexpr float LOWEST_PITCH = 10;
constexpr float STEEPEST_LIFT_TO_PULL_BACK = 25;

bool IsFromRight(const Racket& server) {
    return server.GetServePosType() == Racket::ServePosType::RIGHT;
}

Vec3 SignedAngles(Node node) {
    const Vec3 angles = node.Euler();
    return {math::DeltaAngle(0, angles.x), math::DeltaAngle(0, angles.y), 0};
}

}  // namespace

// Both rates are the share of the remaining way that this frame covers.
float TutorialManager::CameraMoveRate() const {
    return CAMERA_MOVE_SPEED * CAMERA_MOVE_SPEED_CORR * Time::Delta();
}

float TutorialManager::CameraTurnRate() const {
    return CAMERA_MOVE_SPEED * CAMERA_ROT_SPEED_CORR * Time::Delta();
}

// Once a person has drawn back to serve, the view holds still for the swing.
bool TutorialManager::IsFollowingServe() const {
    return !ServeRacket()->IsToss() || GameSaveData::IsPlayerCpu(serveRacketNo);
}

void TutorialManager::UpdateCameraPos(bool isPromptly) {
    if (IsWaitBasicMove()) return;
    if (IsTutorialTalk()) {
        const float rate = isPromptly ? 1 : CameraMoveRate();
        cameraAnchor.SetLocalPosition(math::Lerp(cameraAnchor.LocalPosition(), cameraLocalPosDef, rate));
        return;
    }

    if (!ServeRacket()->IsServe()) {
        FollowRally();
    } else if (IsFollowingServe()) {
        FollowServe(isPromptly);
    }
    ClampCameraPos();
}

// Sideways it follows the shuttle; in depth the player's racket, or right back for a deep, high shot.
void TutorialManager::FollowRally() {
    const float rate = CameraMoveRate();
    const Vec3 now = cameraAnchor.Position();
    if (ball->node.IsActiveSelf()) {
        SetPositionX(cameraAnchor, math::Lerp(now.x, ball->node.Position().x, rate));
    } else {
        MoveRightReceivePos();
    }

    const float nearest = node.ToWorld(cameraLocalPosDef).z, farthest = nearest - FARTHEST_BACK;
    const Racket::ShotType shot = receivedRacket->GetShotType();
    const bool isLob = shot == Racket::ShotType::HIGH_CLEAR || shot == Racket::ShotType::MISS;
    const bool isDeep = std::abs(ball->ForecastDropPos().z - SurfacePos().z) > 0.7f * CourtSize()[0]->size.z;
    if (isLob && isDeep && ShuttleLift(10) <= STEEPEST_LIFT_TO_PULL_BACK) {
        SetPositionZ(cameraAnchor, math::Lerp(now.z, farthest, 1.3f * rate));
    } else {
        const float behindRacket = arrayRacket[MAIN_PLAYER_RACKET_NO]->node.Position().z + cameraRacketDistance;
        SetPositionZ(cameraAnchor, math::Lerp(now.z, math::Clamp(behindRacket, farthest, nearest), rate));
    }
}

void TutorialManager::FollowServe(bool isPromptly) {
    const auto player = arrayRacket[MAIN_PLAYER_RACKET_NO];
    const Node followed = player->IsServe() ? ball->node : player->node;
    const float reach = CourtSize()[0]->size.x * (player->IsServe() ? 0.275f : 0.25f);
    const float followedX = math::Clamp(followed.LocalPosition().x, -reach, reach);
    const float targetX = followedX + (IsFromRight(*ServeRacket()) ? 0.6f : -0.1f);

    Vec3 position = cameraAnchor.LocalPosition();
    if (isPromptly) {
        position.x = targetX;
        position.z = cameraLocalPosDef.z - (player->IsServe() ? CAMERA_SERVE_POS_CONTROL : 0);
    } else {
        const float haste = std::max(std::abs(position.x - followedX) * CAMERA_MOVE_SPEED_CORR, 1.f);
        position.x = math::Lerp(position.x, targetX, Time::Delta() * CAMERA_MOVE_SPEED * haste);
    }
    cameraAnchor.SetLocalPosition(position);
}

// Behind the spot where each feed finds the player's racket.
void TutorialManager::MoveRightReceivePos() {
    SetLocalPositionX(cameraAnchor, CourtSize()[0]->size.x / 4);
}

void TutorialManager::UpdateCameraRot(bool isPromptly) {
    Vec3 angles = SignedAngles(cameraAnchor);
    if (IsTutorialTalk()) {
        cameraAnchor.SetLocalEuler(math::Lerp(angles, cameraLocalRotDef, isPromptly ? 1 : CameraMoveRate()));
        return;
    }

    if (!ServeRacket()->IsServe()) {
        angles = {RallyPitch(angles.x), math::Lerp(angles.y, 0, CameraTurnRate()), 0};
    } else if (IsFollowingServe()) {
        const float yaw = IsFromRight(*ServeRacket()) ? CAMERA_SERVE_ROT_CONTROL : -CAMERA_SERVE_ROT_CONTROL;
        angles.y = math::Lerp(angles.y, yaw, isPromptly ? 1 : CameraTurnRate());
    }
    cameraAnchor.SetLocalEuler(angles);
    ClampCameraPitch();
}

// The view tips up after a rising shuttle, and settles back as it falls or nears a back line.
float TutorialManager::RallyPitch(float pitch) const {
    const float restPitch = cameraLocalRotDef.x;
    const float depth = CourtSize()[1 - receivedRacket->RacketNo()]->size.z;
    if (std::abs(ball->node.Position().z - SurfacePos().z) > 0.8f * depth) {
        return math::Lerp(pitch, restPitch, CameraTurnRate() / 2);
    }

    const float rise = ball->Rigid()->velocity.y;
    const float lift = ShuttleLift(10);
    if (rise > 0 || lift == restPitch - LOWEST_PITCH) pitch = math::Lerp(pitch, restPitch - lift, CameraMoveRate());
    if (rise < 0) pitch = math::Lerp(pitch, restPitch - ShuttleLift(5), CameraMoveRate() / 2);
    return pitch;
}

// How far to tip up, which begins when the shuttle is `headroom` degrees below the rig's level.
float TutorialManager::ShuttleLift(float headroom) const {
    const float elevation = CalcManager::Rot(ball->node.Position() - cameraAnchor.Position(), CalcManager::AXIS::X);
    return math::Clamp(elevation + headroom, 0, cameraLocalRotDef.x - LOWEST_PITCH);
}

void TutorialManager::OnLateUpdate() {
    ClampCameraPos();
    ClampCameraPitch();
}

void TutorialManager::ClampCameraPos() {
    const Vec3 now = cameraAnchor.LocalPosition();
    const float aside = 0.3f * CourtSize()[0]->size.x;
    cameraAnchor.SetLocalPosition({math::Clamp(now.x, -aside, aside), cameraLocalPosDef.y,
                                   math::Clamp(now.z, cameraLocalPosDef.z - FARTHEST_BACK, cameraLocalPosDef.z)});
}

void TutorialManager::ClampCameraPitch() {
    SetLocalEulerAnglesX(cameraAnchor, math::Clamp(SignedAngles(cameraAnchor).x, LOWEST_PITCH, cameraLocalRotDef.x));
}

}  // namespace brisken
