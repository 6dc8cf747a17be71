/*
 * Drives the camera rig through standby, serve and rally. An aim step sets a target and a rate for
 * each axis, UpdateCameraPos eases the rig towards them, and UpdateCameraRot turns it to suit the
 * shuttle or the serve. Init has to run before any of this, since it takes the rest pose from the
 * rig as it then stands.
 */
#include "engine/core/Time.h"
#include "rally/CAC.h"
#include "rally/MainGameManager.h"
#include "rally/MainRacketManager.h"
#include "rally/ball/Ball.h"
#include "rally/field/DeskCamera.h"
#include "rally/field/DeskScript.h"
#include "rally/field/MainFieldManager.h"
#include "rally/racket/MainRacket.h"

namespace brisken {
namespace {

using namespace desk_camera;

constexpr Vec3 CAMERA_DEFAULT_ROT_CPU_BATTLE{30, 0, 0};
constexpr Vec3 CAMERA_DEFAULT_ROT_PLAYER_BATTLE{90, 0, 0};
constexpr Vec3 MULTI_CAMERA_LOCAL_POS{0, 14, 0};
constexpr float CAMERA_MOVE_SPEED = 2;  // shares of the remaining way a second
constexpr float CAMERA_ROT_SPEED = 4;

}  // namespace

void MainFieldManager::SetCameraStandby(GameSaveData::MainGameMode mode) {
    const bool isFromAbove = mode == GameSaveData::MainGameMode::MULTI && !CAC::MGM()->IsMultiCpuBattle();
    cameraLocalRotDef = isFromAbove ? CAMERA_DEFAULT_ROT_PLAYER_BATTLE : CAMERA_DEFAULT_ROT_CPU_BATTLE;
    // Only the rest angles are replaced for the view from above. cameraLocalPosDef keeps the
    // position that Init stored.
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
    // When neither branch runs, the target and rates of an earlier frame stay in force, so the rig
    // finishes its way to the last aim.
    if (!server->IsServe()) {
        AimCameraAtRally();
    } else if (FollowsServe(*server)) {
        AimCameraAtServe();
    }
    cameraMoveLocalPos = KeptInRange(cameraMoveLocalPos, cameraLocalPosDef, *deskScript);

    const Vec3 now = cameraAnchor.LocalPosition();
    // At 50 frames a second a rate of 2 covers 0.04 of the remaining way each frame. A share of 1
    // lands on the target at once.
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
    // Keeps the gap along z that Init measured between the rig and the near racket.
    cameraMoveLocalPos.z = frame.ToLocal({0, 0, nearRacket.z + cameraRacketDistance}).z;
    cameraMoveSpeed = Vec3(CAMERA_MOVE_SPEED);

    if (IsDeepLob(*receivedRacket, *ball, *deskScript)) {
        cameraMoveLocalPos.z = cameraLocalPosDef.z - CAMERA_RALLY_POS_CONTROL;
        // This works on the rate set afresh above, giving 2.6. Without that reset it would grow
        // with each frame of the lob.
        cameraMoveSpeed.z *= PULL_BACK_HASTE;
    }
}

void MainFieldManager::AimCameraAtServe() {
    const auto rackets = CAC::MRM();
    const Node followed = rackets->ServeRacketNo() == 0 ? CAC::Ball()->node : rackets->ArrayRacket()[0]->node;
    cameraMoveLocalPos.x = followed.LocalPosition().x + ServeOffset(*rackets->ServeRacket());
    cameraMoveLocalPos.z = cameraLocalPosDef.z - CAMERA_SERVE_POS_CONTROL;

    const Vec3 way = cameraMoveLocalPos - cameraAnchor.LocalPosition();
    // The rate follows the distance within bounds: 0.7 to go gives 1.4, half a unit or less gives
    // 1, and a whole unit or more gives 2. Height needs no rate, as UpdateCameraPos pins it.
    cameraMoveSpeed = {math::Clamp(2 * std::abs(way.x), 1, 2), 0, math::Clamp(2 * std::abs(way.z), 1, 2)};
}

void MainFieldManager::UpdateCameraRot(bool isPromptly) {
    if (CAC::MGM()->IsTwoPersonMatch()) return;

    const Vec3 shuttle = CAC::Ball()->node.Position();
    // Once the shuttle is off the desk or well below its surface, the view snaps to rest without
    // easing.
    if (shuttle.y < SurfacePos().y - CAC::Ball()->BallSize() || !CheckInDesk(shuttle)) {
        ResetCameraRot();
        return;
    }

    // Signed angles keep the easing on the short way: a yaw of -7 read as 353 would swing almost
    // full circle to get back to 0.
    Vec3 angles = SignedAngles(cameraAnchor);
    const float share = CAMERA_ROT_SPEED * Time::Delta();
    const auto server = CAC::MRM()->ServeRacket();
    if (!server->IsServe()) {
        angles.x = RallyPitch(cameraAnchor, cameraLocalRotDef.x, *CAC::Ball(), *deskScript,
                              {.rising = share, .falling = share / 2, .atBackLine = share / 2});
        angles.y = math::Lerp(angles.y, cameraLocalRotDef.y, share);
    } else if (FollowsServe(*server)) {
        angles.y = math::Lerp(angles.y, ServeYaw(*server), isPromptly ? 1 : share);
    }
    angles.x = KeptInPitchRange(angles.x, cameraLocalRotDef.x);
    cameraAnchor.SetEuler(angles);
}

void MainFieldManager::OnLateUpdate() {
    if (CAC::MGM()->IsTwoPersonMatch()) return;
    // UpdateCameraPos bounds only the target, so the rig itself is bounded here after the frame's
    // moves.
    cameraAnchor.SetLocalPosition(KeptInRange(cameraAnchor.LocalPosition(), cameraLocalPosDef, *deskScript));
}

}  // namespace brisken
