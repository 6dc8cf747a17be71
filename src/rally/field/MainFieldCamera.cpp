#include "engine/core/Time.h"
#include "engine/physics/RigidBody.h"
#include "frame/CalcManager.h"
#include "rally/CAC.h"
#include "rally/MainGameManager.h"
#include "rally/MainRacketManager.h"
#include "rally/ball/Ball.h"
#include "rally/field/MainFieldManager.h"
#include "rally/racket/MainRacket.h"

namespace brisken {
namespace {

constexpr Vec3 CAMERA_DEFAULT_ROT_CPU_BATTLE{30, 0, 0};
constexpr Vec3 CAMERA_DEFAULT_ROT_PLAYER_BATTLE{90, 0, 0};
constexpr Vec3 MULTI_CAMERA_LOCAL_POS{0, 14, 0};
constexpr float CAMERA_MOVE_SPEED = 2;  // shares of the remaining way a second
constexpr float CAMERA_ROT_SPEED = 4;
constexpr float CAMERA_SERVE_POS_CONTROL = 0.75f;  // steps back from the default
constexpr float CAMERA_RALLY_POS_CONTROL = 1;
constexpr float CAMERA_SERVE_ROT_CONTROL = -7;  // yaw for a serve from the right
constexpr float LOWEST_PITCH = 10;

// Once a person has drawn back to serve, the view holds still for the swing.
bool FollowsServe(const Racket& server) {
    return !server.IsToss() || GameSaveData::IsPlayerCpu(server.RacketNo());
}

bool IsFromRight(const Racket& server) {
    return server.GetServePosType() == Racket::ServePosType::RIGHT;
}

Vec3 SignedAngles(Node node) {
    const Vec3 angles = node.Euler();
    return {math::DeltaAngle(0, angles.x), math::DeltaAngle(0, angles.y), 0};
}

}  // namespace

void MainFieldManager::SetCameraStandby(GameSaveData::MainGameMode mode) {
    const bool isFromAbove = mode == GameSaveData::MainGameMode::MULTI && !CAC::MGM()->IsMultiCpuBattle();
    cameraLocalRotDef = isFromAbove ? CAMERA_DEFAULT_ROT_PLAYER_BATTLE : CAMERA_DEFAULT_ROT_CPU_BATTLE;
    cameraAnchor.SetLocalPosition(isFromAbove ? MULTI_CAMERA_LOCAL_POS : cameraLocalPosDef);
    ResetCameraRot();
}

void MainFieldManager::ResetCameraPos() {
    cameraAnchor.SetLocalPosition(cameraLocalPosDef);
}

void MainFieldManager::ResetCameraRot() {
    cameraAnchor.SetEuler(cameraLocalRotDef);
}

void MainFieldManager::UpdateCameraPos(bool isPromptly) {
    if (CAC::MGM()->IsTwoPersonMatch()) return;

    const auto server = CAC::MRM()->ServeRacket();
    if (!server->IsServe()) {
        AimCameraAtRally();
    } else if (FollowsServe(*server)) {
        AimCameraAtServe();
    }
    cameraMoveLocalPos = KeptInCameraRange(cameraMoveLocalPos);

    const Vec3 now = cameraAnchor.LocalPosition();
    const Vec3 share = isPromptly ? math::ONE : cameraMoveSpeed * Time::Delta();
    cameraAnchor.SetLocalPosition({math::Lerp(now.x, cameraMoveLocalPos.x, share.x), cameraLocalPosDef.y,
                                   math::Lerp(now.z, cameraMoveLocalPos.z, share.z)});
}

// Sideways it follows the shuttle; in depth the near racket, or right back for a deep, high shot.
void MainFieldManager::AimCameraAtRally() {
    const auto ball = CAC::Ball();
    const Node frame = cameraAnchor.Parent();
    const Vec3 nearRacket = CAC::MRM()->ArrayRacket()[MainRacketManager::MAIN_PLAYER_RACKET_NO]->node.Position();
    cameraMoveLocalPos.x = frame.ToLocal(ball->node.Position()).x;
    cameraMoveLocalPos.z = frame.ToLocal({0, 0, nearRacket.z + cameraRacketDistance}).z;
    cameraMoveSpeed = Vec3(CAMERA_MOVE_SPEED);

    const Racket::ShotType shot = receivedRacket->GetShotType();
    const bool isLob = shot == Racket::ShotType::HIGH_CLEAR || shot == Racket::ShotType::MISS;
    if (isLob && std::abs(ball->ForecastDropPos().z - SurfacePos().z) > 0.7f * CourtSize().z) {
        cameraMoveLocalPos.z = cameraLocalPosDef.z - CAMERA_RALLY_POS_CONTROL;
        cameraMoveSpeed.z *= 1.3f;
    }
}

void MainFieldManager::AimCameraAtServe() {
    const auto rackets = CAC::MRM();
    const Node followed = rackets->ServeRacketNo() == 0 ? CAC::Ball()->node : rackets->ArrayRacket()[0]->node;
    cameraMoveLocalPos.x = followed.LocalPosition().x + (IsFromRight(*rackets->ServeRacket()) ? 0.6f : -0.1f);
    cameraMoveLocalPos.z = cameraLocalPosDef.z - CAMERA_SERVE_POS_CONTROL;

    const Vec3 way = cameraMoveLocalPos - cameraAnchor.LocalPosition();
    cameraMoveSpeed = {math::Clamp(2 * std::abs(way.x), 1, 2), 0, math::Clamp(2 * std::abs(way.z), 1, 2)};
}

Vec3 MainFieldManager::KeptInCameraRange(Vec3 localPos) const {
    const float aside = 0.3f * CourtSize().x;
    return {math::Clamp(localPos.x, -aside, aside), cameraLocalPosDef.y,
            math::Clamp(localPos.z, cameraLocalPosDef.z - CAMERA_RALLY_POS_CONTROL, cameraLocalPosDef.z)};
}

void MainFieldManager::UpdateCameraRot(bool isPromptly) {
    if (CAC::MGM()->IsTwoPersonMatch()) return;

    const Vec3 shuttle = CAC::Ball()->node.Position();
    if (shuttle.y < SurfacePos().y - CAC::Ball()->BallSize() || !CheckInDesk(shuttle)) {
        ResetCameraRot();
        return;
    }

    Vec3 angles = SignedAngles(cameraAnchor);
    const float share = CAMERA_ROT_SPEED * Time::Delta();
    const auto server = CAC::MRM()->ServeRacket();
    if (!server->IsServe()) {
        angles = {RallyPitch(angles.x), math::Lerp(angles.y, cameraLocalRotDef.y, share), 0};
    } else if (FollowsServe(*server)) {
        const float yaw = IsFromRight(*server) ? CAMERA_SERVE_ROT_CONTROL : -CAMERA_SERVE_ROT_CONTROL;
        angles.y = math::Lerp(angles.y, yaw, isPromptly ? 1 : share);
    }
    angles.x = math::Clamp(angles.x, LOWEST_PITCH, cameraLocalRotDef.x);
    cameraAnchor.SetEuler(angles);
}

// The view tips up after a rising shuttle, and settles back as it falls or nears a back line.
float MainFieldManager::RallyPitch(float pitch) const {
    const float restPitch = cameraLocalRotDef.x;
    const float quick = CAMERA_ROT_SPEED * Time::Delta(), slow = quick / 2;
    const auto ball = CAC::Ball();
    if (std::abs(ball->node.Position().z - SurfacePos().z) > 0.8f * CourtSize().z)
        return math::Lerp(pitch, restPitch, slow);

    const float rise = ball->Rigid()->velocity.y;
    const float lift = ShuttleLift(10);
    if (rise > 0 || lift == restPitch - LOWEST_PITCH) pitch = math::Lerp(pitch, restPitch - lift, quick);
    if (rise < 0) pitch = math::Lerp(pitch, restPitch - ShuttleLift(5), slow);
    return pitch;
}

// How far to tip up, which begins when the shuttle is `headroom` degrees below the rig's level.
float MainFieldManager::ShuttleLift(float headroom) const {
    const float elevation =
        CalcManager::Rot(CAC::Ball()->node.Position() - cameraAnchor.Position(), CalcManager::AXIS::X);
    return math::Clamp(elevation + headroom, 0, cameraLocalRotDef.x - LOWEST_PITCH);
}

void MainFieldManager::OnLateUpdate() {
    if (!CAC::MGM()->IsTwoPersonMatch()) cameraAnchor.SetLocalPosition(KeptInCameraRange(cameraAnchor.LocalPosition()));
}

}  // namespace brisken
