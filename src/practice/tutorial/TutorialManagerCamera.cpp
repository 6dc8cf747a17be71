/*
 * Eases the camera anchor toward its resting pose during a talk, toward the serve view while a
 * serve is pending, and after the shuttle and the player's racket in a rally. UpdateCameraPos and
 * UpdateCameraRot each choose among these from the same flags, and clamps then keep the result in
 * range. The resting pose and the racket distance must already have been recorded by InitDesk. A
 * prompt update uses the whole way at once where a talk or a serve is shown; a rally is eased
 * either way.
 */
#include <algorithm>

#include "engine/core/Time.h"
#include "frame/PlacementExtensions.h"
#include "practice/tutorial/TutorialBall.h"
#include "practice/tutorial/TutorialManager.h"
#include "practice/tutorial/TutorialRacket.h"
#include "rally/field/DeskCamera.h"
#include "rally/field/DeskScript.h"

namespace brisken {
namespace {

using namespace desk_camera;

constexpr float STEEPEST_LIFT_TO_PULL_BACK = 25;

}  // namespace

// Both rates are the share of the remaining way that this frame covers.
float TutorialManager::CameraMoveRate() const {
    // With the default speeds of 1 and 2, a frame of 1/60 s covers about 3.3% of the way; the turn
    // rate, with 4, covers twice that.
    return CAMERA_MOVE_SPEED * CAMERA_MOVE_SPEED_CORR * Time::Delta();
}

float TutorialManager::CameraTurnRate() const {
    return CAMERA_MOVE_SPEED * CAMERA_ROT_SPEED_CORR * Time::Delta();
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
    } else if (FollowsServe(*ServeRacket())) {
        // When neither branch applies, the camera holds its place and is only clamped.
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
        // With no shuttle to follow, x jumps without easing to a quarter of the court's width, the
        // fraction SetReceiver also uses, ready for the next feed.
        MoveRightReceivePos();
    }

    // The resting place is local to this node, while the values compared below are in the world,
    // so it is converted first.
    const float nearest = node.ToWorld(cameraLocalPosDef).z, farthest = nearest - CAMERA_RALLY_POS_CONTROL;
    if (IsDeepLob(*receivedRacket, *ball, *deskScript) &&
        ShuttleLift(cameraAnchor, cameraLocalRotDef.x, *ball) <= STEEPEST_LIFT_TO_PULL_BACK) {
        SetPositionZ(cameraAnchor, math::Lerp(now.z, farthest, PULL_BACK_HASTE * rate));
    } else {
        // Adding the distance measured at the start keeps the same gap behind the racket, as far
        // as the range allows.
        const float behindRacket = arrayRacket[MAIN_PLAYER_RACKET_NO]->node.Position().z + cameraRacketDistance;
        SetPositionZ(cameraAnchor, math::Lerp(now.z, math::Clamp(behindRacket, farthest, nearest), rate));
    }
}

void TutorialManager::FollowServe(bool isPromptly) {
    const auto player = arrayRacket[MAIN_PLAYER_RACKET_NO];
    const Node followed = player->IsServe() ? ball->node : player->node;
    // On a court 6 wide, the followed x stays within 1.65 of the middle when the player serves and
    // within 1.5 otherwise.
    const float reach = CourtSize()[0]->size.x * (player->IsServe() ? 0.275f : 0.25f);
    const float followedX = math::Clamp(followed.LocalPosition().x, -reach, reach);
    const float targetX = followedX + ServeOffset(*ServeRacket());

    Vec3 position = cameraAnchor.LocalPosition();
    // Only the prompt path sets the depth; the eased one leaves z alone, so a serve has to begin
    // with a prompt update.
    if (isPromptly) {
        position.x = targetX;
        position.z = cameraLocalPosDef.z - (player->IsServe() ? CAMERA_SERVE_POS_CONTROL : 0);
    } else {
        // The farther off, the faster: 2 away gives four times the base speed, while 0.3 away
        // would give 0.6 and is raised to 1.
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
        // Uses the move rate, not the turn rate, so that angle and position settle together.
        cameraAnchor.SetLocalEuler(math::Lerp(angles, cameraLocalRotDef, isPromptly ? 1 : CameraMoveRate()));
        return;
    }

    if (!ServeRacket()->IsServe()) {
        // Falling is half as quick as rising. With the default speeds the back line rate equals
        // the rising one, as 4 / 2 = 2.
        const PitchRates rates{
            .rising = CameraMoveRate(), .falling = CameraMoveRate() / 2, .atBackLine = CameraTurnRate() / 2};
        angles.x = RallyPitch(cameraAnchor, cameraLocalRotDef.x, *ball, *deskScript, rates);
        angles.y = math::Lerp(angles.y, 0, CameraTurnRate());
    } else if (FollowsServe(*ServeRacket())) {
        angles.y = math::Lerp(angles.y, ServeYaw(*ServeRacket()), isPromptly ? 1 : CameraTurnRate());
    }
    cameraAnchor.SetLocalEuler(angles);
    ClampCameraPitch();
}

// Clamps once more because some paths return before their own clamp: the position in basic
// movement, and both position and pitch in a talk.
void TutorialManager::OnLateUpdate() {
    ClampCameraPos();
    ClampCameraPitch();
}

void TutorialManager::ClampCameraPos() {
    cameraAnchor.SetLocalPosition(KeptInRange(cameraAnchor.LocalPosition(), cameraLocalPosDef, *deskScript));
}

void TutorialManager::ClampCameraPitch() {
    SetLocalEulerAnglesX(cameraAnchor, KeptInPitchRange(SignedAngles(cameraAnchor).x, cameraLocalRotDef.x));
}

}  // namespace brisken
