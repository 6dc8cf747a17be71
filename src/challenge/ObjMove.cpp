/*
 * Moves an object through a list of waypoints, one leg at a time. OnUpdate first passes the
 * conditions that hold it back or end it, then either calls Step to go on along the leg or Arrive
 * to choose the next waypoint. moveStartPos and moveTargetNo describe the current leg and must
 * change together. Once isMove is off, OnUpdate goes no further.
 */
#include "challenge/ObjMove.h"

#include "challenge/ChallengeKit.h"
#include "challenge/ChallengeObj.h"
#include "challenge/Scene_Challenge.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/RigidBody.h"

namespace brisken {
namespace {

constexpr float TURN_SHARE = 0.1f;  // of the way to the new heading, each frame
constexpr float DEGREES = 57.29578f;

}  // namespace

void ObjMove::OnStart() {
    obj = node.Get<ChallengeObj>();
    // The anchor's local position is used as it stands, so it has to be given in the body's own
    // space.
    if (obj && obj->Rigid() && centerOfMassAnchor) obj->Rigid()->SetCenterOfMass(centerOfMassAnchor.LocalPosition());
    moveStartPos = node.Position();
    startDelay = START_DELAY;
}

void ObjMove::OnUpdate() {
    // Checked before the delay, so with START_WAIT the delay begins to run when the game starts.
    if (START_WAIT && !Scene_Challenge::IsGameStart) return;
    if (startDelay > 0) {
        startDelay -= Time::Delta();
        return;
    }
    if (CLEAR_STOP && Scene_Challenge::IsStageClear) return;
    if (FIELD_STOP && (Scene_Challenge::IsStageFailed || Scene_Challenge::IsStageOnceFailed)) return;
    if (!isMove) return;
    if (obj && (obj->IsFall() || obj->IsDrop())) {
        // A fall or drop ends the movement for good here, not just for this frame.
        isMove = false;
        return;
    }
    if (isDrawPending) {
        // A draw that failed is tried again each frame until a waypoint is active; the move itself
        // begins a frame later.
        isDrawPending = !DrawTarget();
        return;
    }
    // An empty list, an index out of range or a missing waypoint stops the mover instead of being
    // read.
    if (moveTargetNo < 0 || moveTargetNo >= static_cast<int>(moveTarget.size()) || !moveTarget[moveTargetNo]) {
        isMove = false;
        return;
    }

    // Read anew each frame, so a waypoint that moves is followed.
    const Vec3 target = moveTarget[moveTargetNo].Position();
    if (ChallengeKit::IsOnTheWay(node.Position(), moveStartPos, target)) {
        Step(target, Time::Delta());
    } else {
        Arrive();
    }
}

void ObjMove::Step(Vec3 target, float delta) {
    const Vec3 position = node.Position();
    moveDir = math::Normalized(target - position);
    const float way = MOVE_SPEED * delta;
    if (LOOK_AT_TARGET) {
        const Vec3 heading{moveDir.x, 0, moveDir.z};
        // With the target straight above or below there is no level heading, and the old rotation
        // is kept.
        if (math::Length(heading) > 0) {
            node.SetRotation(math::Slerp(node.Rotation(), math::LookRotation(heading), TURN_SHARE));
        }
        if (obj) {
            // A ChallengeObj goes straight at the target while it turns; other objects run along
            // their own forward axis and so reach the new heading in a curve.
            node.SetPosition(position + moveDir * way);
        } else {
            node.Translate({0, 0, way});
        }
        return;
    }
    node.SetPosition(position + moveDir * way);
    if (IS_ROLLING) {
        // The way taken as an angle in radians, turned into degrees, as for a ball of radius 1: a
        // way of 0.5 turns it by about 28.6 degrees.
        const float s = way * DEGREES;
        node.Rotate({-moveDir.z * s, -moveDir.x * s, -moveDir.y * s});
    }
}

void ObjMove::Arrive() {
    // The next leg starts where the object really is, which may lie a little off the waypoint.
    moveStartPos = node.Position();
    if (IS_RANDOM_TARGET) {
        isDrawPending = !DrawTarget();
        return;
    }
    // With three waypoints the index goes 0, 1, 2, then back to 0 with IS_LOOP; otherwise it stays
    // at 2 and the mover stops.
    if (++moveTargetNo < static_cast<int>(moveTarget.size())) return;
    if (IS_LOOP) {
        moveTargetNo = 0;
    } else {
        moveTargetNo = static_cast<int>(moveTarget.size()) - 1;
        isMove = false;
    }
}

// Any active waypoint alike, the one just reached included. With none active the mover waits where it is.
bool ObjMove::DrawTarget() {
    // Holds indices into moveTarget, not nodes: if the first and third of three are active, it is
    // {0, 2} and the pick can be used directly as moveTargetNo.
    std::vector<int> active;
    for (int i = 0; i < static_cast<int>(moveTarget.size()); ++i) {
        if (moveTarget[i] && moveTarget[i].IsActive()) active.push_back(i);
    }
    if (active.empty()) return false;
    moveTargetNo = Random::Pick(active);
    return true;
}

}  // namespace brisken
