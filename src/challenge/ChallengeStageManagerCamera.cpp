/*
 * Moves the field's camera during a serve and a rally and keeps it within its limits.
 * UpdateCameraPos picks between following the server and following the shuttle, or leaves the
 * camera where it is; UpdateCameraRot tilts it only outside the serve. The two share
 * cameraModeChangeInterval, which delays the change to the rally view after the player's own
 * serve. Targets and bounds are measured from the pose that Init stored, so Init has to run first.
 */
#include <algorithm>

#include "challenge/ChallengeBall.h"
#include "challenge/ChallengePlayerManager.h"
#include "challenge/ChallengeRacket.h"
#include "challenge/ChallengeStage.h"
#include "challenge/ChallengeStageManager.h"
#include "challenge/ServeMachine.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "frame/CalcManager.h"
#include "frame/PlacementExtensions.h"
#include "frame/TouchHelper.h"
#include "rally/field/DeskScript.h"

namespace brisken {
namespace {

// Subtracted from the target's x, so the camera stands 0.8 to the positive side of a server on the
// right and 0.5 to the negative side otherwise.
constexpr float SERVE_OFFSET_RIGHT = -0.8f, SERVE_OFFSET_OTHER = 0.5f;
constexpr float SERVE_PULL_BACK = 0.75f;
constexpr float FAST_SWING = 0.5f;  // a finger moving faster toward the net leaves the camera where it is
constexpr float RALLY_PULL_BACK = 1;
constexpr float SIDEWAYS_SHARE = 0.2f;  // of the court's width, either way
constexpr float LOWEST_PITCH = 10;
constexpr float LIFT_HEADROOM = 10;
constexpr float STEEPEST_LIFT_TO_PULL_BACK = 25;
constexpr float DEEP_SHARE = 0.7f;

using ServeType = ChallengeData::ServeType;

// Clamping as the stage's camera wants it: the low bound wins when the bounds cross.
float ClampLowFirst(float v, float lo, float hi) {
    // With crossed bounds the result is one of the two bounds and never v itself: for lo -5 and hi
    // -5.75, v = -6 gives -5 and v = -4 gives -5.75. The depth targets below pass their bounds
    // that way round.
    if (v < lo) return lo;
    if (v > hi) return hi;
    return v;
}

float RotX(Vec3 v) {
    return CalcManager::Rot(v, CalcManager::AXIS::X, true);
}

float SignedPitch(Node rig) {
    // Brings the angle into the signed range, so that 350 degrees reads as -10 and can be clamped.
    return math::DeltaAngle(0, rig.Euler().x);
}

Ref<ChallengePlayerManager> Players() {
    return ChallengePlayerManager::Instance();
}

}  // namespace

float ChallengeStageManager::Pitch() const {
    return SignedPitch(cameraAnchor);
}

void ChallengeStageManager::SetPitch(float pitch) {
    // Writes the local angle while Pitch reads the world one; the two agree only as long as the
    // parent is not rotated.
    SetLocalEulerAnglesX(cameraAnchor, pitch);
}

void ChallengeStageManager::UpdateCameraPos(bool _isPromptly) {
    const Ref<ChallengePlayerManager> players = Players();
    const Ref<ChallengeBall> ball = players->GetBall();
    // A running serve wins. After it, the shuttle is followed only when the pause has run out, the
    // ball's IsStopCheck holds and the point is still open.
    if (players->ServeRacket()->IsServe() || ball->IsServeStandby()) {
        FollowServe(_isPromptly);
    } else if (cameraModeChangeInterval <= 0 && ball->IsStopCheck() && !ball->IsPointConfirmed()) {
        FollowShuttle();
    }
    KeepCameraInBounds();
}

void ChallengeStageManager::FollowServe(bool _isPromptly) {
    const Ref<ChallengeRacket> server = Players()->ServeRacket();
    const float b = server->GetServePosType() == Racket::ServePosType::RIGHT ? SERVE_OFFSET_RIGHT : SERVE_OFFSET_OTHER;
    const float defZ = cameraLocalPosDef.z;
    Vec3 local = cameraAnchor.LocalPosition();

    float x = 0, z = 0;
    if (CheckServeType(ServeType::MACHINE)) {
        x = GetStartingServeMachinePos().x - challengeStage->node.Position().x;
        // The bounds are crossed, so the camera takes one of two depths: the default one, or 0.75
        // behind it.
        z = ClampLowFirst(Players()->GetRacket(0)->LocalPosDef().z + cameraRacketDistance, defZ,
                          defZ - SERVE_PULL_BACK);
    } else {
        const float swing = TouchHelper::Instance()->GetDeltaPos(TouchHelper::BOTTOM).y * math::Sign(node.Forward().z);
        if (swing <= FAST_SWING) {
            x = server->node.LocalPosition().x;
            z = defZ - SERVE_PULL_BACK;
        } else {
            // Adding b here cancels the subtraction below, so the target equals the present
            // position and the camera stands still during a fast swing.
            x = local.x + b;
            z = local.z;
        }
    }

    if (_isPromptly) {
        local.x = x - b;
        local.z = z;
    } else {
        // The step grows with the distance: with dt 0.02, a depth 3 away closes by 6 percent in a
        // frame, and one within 1 closes by 2 percent.
        const float dt = Time::Delta();
        local.x = math::Lerp(local.x, x - b, dt * std::max(std::abs(local.x - x), 1.f));
        local.z = math::Lerp(local.z, z, dt * std::max(std::abs(local.z - z), 1.f));
    }
    cameraAnchor.SetLocalPosition(local);
    // Set again in each frame of the player's own serve, so the rally view starts 0.25 seconds
    // after the last of them. Machine serves have no such pause.
    if (CheckServeType(ServeType::MYSELF)) cameraModeChangeInterval = CAMERA_MODE_CHANGE_INTERVAL;
}

// Sideways after the shuttle; in depth behind the player's racket, right back for a deep lob, and toward the net
// while the shot is on its way to the far side.
void ChallengeStageManager::FollowShuttle() {
    const Ref<ChallengePlayerManager> players = Players();
    const Ref<ChallengeBall> ball = players->GetBall();
    const Ref<ChallengeRacket> player = players->GetRacket(0);
    const float dt = Time::Delta();
    Vec3 world = cameraAnchor.Position();
    world.x = math::Lerp(world.x, ball->node.Position().x, 2 * dt);
    float t = 2 * dt, a = 0;

    if (player->IsReceiveEnable()) {
        // The default depth in world space, because the racket and the shuttle are compared in
        // world space too.
        const float n = cameraAnchor.Parent().ToWorld(cameraLocalPosDef).z;
        a = ClampLowFirst(player->node.Position().z + cameraRacketDistance, n, n - RALLY_PULL_BACK);
        const Racket::ShotType shot = player->GetShotType();
        const bool isLob = shot == Racket::ShotType::HIGH_CLEAR || shot == Racket::ShotType::MISS;
        // The angle to the shuttle plus 10 degrees, limited to 0 up to 10 below the default pitch:
        // with a default of 40, an angle of 12 gives 22, which still allows the pull-back.
        const float lift = math::Clamp(RotX(ball->node.Position() - cameraAnchor.Position()) + LIFT_HEADROOM, 0,
                                       cameraLocalRotDef.x - LIFT_HEADROOM);
        const bool isDeep =
            std::abs(ball->ForecastDropPos().z - SurfacePos().z) > DEEP_SHARE * desk->CourtSize()[0]->size.z;
        if (isLob && lift <= STEEPEST_LIFT_TO_PULL_BACK && isDeep) {
            t *= 1.3f;
            // Replaces the racket-based depth with the rearmost one and moves there 1.3 times as
            // fast.
            a = n - RALLY_PULL_BACK;
        }
    } else {
        const Ref<BoxCollider> near = desk->DeskColList()[0];
        a = near->node.Position().z - 0.75f * near->size.z;
        // This blend comes on top of the shared one below, so the camera closes in faster here:
        // with t = 0.04 it covers 0.04 + 0.96 * 0.04 = 7.84 percent of the way in a frame.
        world.z = math::Lerp(world.z, a, t);
    }
    world.z = math::Lerp(world.z, a, t);
    cameraAnchor.SetPosition(world);
}

void ChallengeStageManager::UpdateCameraRot(bool /*_isPromptly*/) {
    const Ref<ChallengePlayerManager> players = Players();
    const Ref<ChallengeBall> ball = players->GetBall();
    const bool isServing = players->ServeRacket()->IsServe() || ball->IsServeStandby();
    if (!isServing && cameraModeChangeInterval <= 0) {
        const float dt = Time::Delta(), defPitch = cameraLocalRotDef.x;
        const Vec3 shuttle = ball->node.Position();
        const float d = std::abs(shuttle.z - SurfacePos().z);
        // Takes the court on the other side from the player, which needs racket numbers of 0 and
        // 1.
        const float c = 0.8f * desk->CourtSize()[1 - players->GetRacket(0)->RacketNo()]->size.z;
        const float e = RotX(shuttle - cameraAnchor.Position());
        const float q = math::Clamp(e + LIFT_HEADROOM, 0, defPitch - LIFT_HEADROOM);
        const bool isRising = ball->Rigid()->velocity.y > 0, isAtLimit = q == defPitch - LIFT_HEADROOM;

        float pitch = Pitch();
        // Far from the desk's middle the pitch returns to the default. Nearer, it drops to keep
        // the shuttle in view: with a default of 40 and an angle of 12, a rising shuttle aims at
        // 40 - 22 = 18, a falling one at 40 - 17 = 23 and at half the speed. At the limit a
        // falling shuttle gets both blends.
        if (d <= c && (isRising || isAtLimit)) pitch = math::Lerp(pitch, defPitch - q, 4 * dt);
        if (d > c) {
            pitch = math::Lerp(pitch, defPitch, 2 * dt);
        } else if (!isRising) {
            const float q2 = math::Clamp(e + 5, 0, defPitch - LIFT_HEADROOM);
            pitch = math::Lerp(pitch, defPitch - q2, 2 * dt);
        }
        SetPitch(pitch);
    }
    KeepPitchInBounds();
}

// Whether or not play runs, after everything else has moved it.
void ChallengeStageManager::OnLateUpdate() {
    KeepCameraInBounds();
    KeepPitchInBounds();
}

void ChallengeStageManager::KeepCameraInBounds() {
    // OnLateUpdate also runs when play does not, so the desk and the camera are checked here.
    if (!desk || !cameraAnchor) return;
    const float width = desk->CourtSize()[0]->size.x, deskDepth = desk->DeskColList()[0]->size.z;
    const Vec3 local = cameraAnchor.LocalPosition();
    // On a court 6 wide, x stays within 1.2 either way. The height is put back to its default each
    // time.
    cameraAnchor.SetLocalPosition({ClampLowFirst(local.x, -SIDEWAYS_SHARE * width, SIDEWAYS_SHARE * width),
                                   cameraLocalPosDef.y,
                                   ClampLowFirst(local.z, cameraLocalPosDef.z - RALLY_PULL_BACK, -0.75f * deskDepth)});
}

void ChallengeStageManager::KeepPitchInBounds() {
    if (!cameraAnchor) return;
    SetPitch(math::Clamp(Pitch(), LOWEST_PITCH, cameraLocalRotDef.x));
}

}  // namespace brisken
