/*
 * Waits out the start conditions and the delay, hands the path's nodes to one tween, and then
 * leaves the moving to it. OnUpdate runs the whole sequence through the flags: a stop is checked
 * before a pause, a pause before the delay, and the delay before the start. MovePause, MoveResume
 * and Stop do nothing until isMoveStart is set, nor once isTweenStop is.
 */
#include "challenge/ObjMovePath.h"

#include "challenge/ChallengeKit.h"
#include "challenge/Scene_Challenge.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenPath.h"

namespace brisken {

void ObjMovePath::OnCreate() {
    delayTime = START_DERAY;
    prevPos = node.Position();
}

void ObjMovePath::MovePause(float _time) {
    if (!isMoveStart || isTweenStop) return;
    isTweenPauseTime = _time;
    isTweenPause = true;
    Tween::Pause(node);
}

void ObjMovePath::MoveResume() {
    if (!isMoveStart || isTweenStop) return;
    isTweenPauseTime = 0;
    isTweenPause = false;
    Tween::Resume(node);
}

void ObjMovePath::Stop() {
    if (!isMoveStart || isTweenStop) return;
    isTweenStop = true;
    Tween::Stop(node);
}

void ObjMovePath::OnUpdate() {
    if (START_WAIT && !Scene_Challenge::IsGameStart) return;
    // Comes before the delay, so a hit or the end of play during the wait sets isTweenStop and the
    // tween is not started at all.
    if ((END_STOP && Scene_Challenge::IsGameEnd) || (HIT_STOP && isHit)) {
        if (!isTweenStop) {
            isTweenStop = true;
            Tween::Stop(node);
        }
        return;
    }
    if (isTweenStop) return;
    if (isTweenPause) {
        if (isTweenPauseTime > 0) isTweenPauseTime -= Time::Delta();
        if (isTweenPauseTime <= 0) MoveResume();
        return;
    }
    if (delayTime > 0) {
        delayTime -= Time::Delta();
        return;
    }
    if (!isMoveStart) {
        // Set before the path is looked at, so a missing path or one without nodes is not tried
        // again.
        isMoveStart = true;
        if (!movePath) return;
        std::vector<Vec3> nodes = Tween::PathNodes(movePath->name, movePath->node.Position());
        if (nodes.empty()) return;
        Tween::MoveTo(node, {PATH = std::move(nodes), TIME = MOVE_TIME, LOOP_TYPE = loopType, EASE_TYPE = easeType});
        return;
    }
    if (!LOOK_AT_TARGET) return;
    const Vec3 position = node.Position();
    const Vec3 step{position.x - prevPos.x, 0, position.z - prevPos.z};
    // prevPos stays put on a small step, so slow movement adds up: steps of 0.004 turn the object
    // on the third, at 0.012.
    if (math::Distance(position, prevPos) < TURN_MIN_MOVE) return;
    if (math::Length(step) > 0) node.SetRotation(math::LookRotation(step));
    prevPos = position;
}

void ObjMovePath::OnCollisionEnter(const Collision& collision) {
    if (ChallengeKit::IsWatched(collision.node.Tag(), IS_CHECK_BALL, IS_CHECK_OBJECT, IS_CHECK_TARGET)) isHit = true;
}

}  // namespace brisken
