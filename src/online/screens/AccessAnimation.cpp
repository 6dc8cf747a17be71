/*
 * Runs the rally as a countdown in the physics step plus one delayed call. StartAnimation sets the
 * countdown, OnPhysicsStep runs it down and calls Launch, and Launch rewinds it and books Return
 * for the way back. startFlg gates only the countdown, so a flight under way still gets its
 * gravity and its return after EndAnimation.
 */
#include "online/screens/AccessAnimation.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/RigidBody.h"
#include "engine/tween/Tween.h"
#include "frame/CalcManager.h"

namespace brisken {

namespace {

constexpr Vec3 LAUNCH_VELOCITY{-275, 1065, 0};
constexpr float RETURN_DELAY = 1.0f;  // seconds of flight before the shuttle is struck back
constexpr float MAX_SIDEWAYS = 500;
constexpr float MIN_RETURN_RISE = 100, MAX_RETURN_RISE = 600;
// Near the lens at the launch, it flies off into the panel and comes back to the player.
constexpr float LAUNCH_SCALE = 4, FAR_SCALE = 1, RETURN_SCALE = 3;
// The shrink ends just as the return begins, 1 s after the launch, and the growth ends at 3 s,
// before the next launch at 5 s.
constexpr float SHRINK_TIME = 1, GROW_TIME = 2;
constexpr float FIRST_LAUNCH_DELAY = 0.1f;

}  // namespace

void AccessAnimation::ToLaunchPoint() {
    ball->node.SetLocalPosition(ballBese.LocalPosition());
}

void AccessAnimation::Init() {
    if (startFlg) return;
    intervalTime = INTERVAL_TIME;
    ToLaunchPoint();
    ball->velocity = {};
}

void AccessAnimation::StartAnimation() {
    if (startFlg) return;
    intervalTime = FIRST_LAUNCH_DELAY;
    startFlg = true;
}

void AccessAnimation::EndAnimation() {
    startFlg = false;
}

void AccessAnimation::OnCreate() {
    ToLaunchPoint();
}

void AccessAnimation::OnPhysicsStep() {
    const float step = Time::Delta();
    // Gravity acts on an idle shuttle too, so it sinks from the launch point until Launch puts it
    // back there.
    ball->AddForce(localGravity, ForceMode::Acceleration);
    ball->node.SetLocalEuler({0, 0, -CalcManager::Rot(ball->velocity, CalcManager::AXIS::Z)});
    if (!startFlg) return;
    intervalTime -= step;
    if (intervalTime <= 0) Launch();
}

void AccessAnimation::Launch() {
    intervalTime = INTERVAL_TIME;
    ToLaunchPoint();
    ball->velocity = {};
    ball->AddForce(LAUNCH_VELOCITY, ForceMode::VelocityChange);
    randX = Random::Range(-MAX_SIDEWAYS, MAX_SIDEWAYS);
    ball->node.SetLocalScale({LAUNCH_SCALE, LAUNCH_SCALE, 1});
    Tween::ScaleTo(ball->node, {X = FAR_SCALE, Y = FAR_SCALE, TIME = SHRINK_TIME, EASE_TYPE = Ease::linear});
    // A stop and a quick restart can launch again within RETURN_DELAY. The earlier flight's return
    // would then strike the new one too soon.
    CancelCall({this, &AccessAnimation::Return});
    CallAfter(RETURN_DELAY, {this, &AccessAnimation::Return});
}

// The old velocity is cleared first, so the new one replaces it instead of adding to it. A randX
// of 200 sends the shuttle off at -200 sideways.
void AccessAnimation::Return() {
    ball->velocity = {};
    ball->AddForce({-randX, Random::Range(MIN_RETURN_RISE, MAX_RETURN_RISE), 0}, ForceMode::VelocityChange);
    Tween::ScaleTo(ball->node, {X = RETURN_SCALE, Y = RETURN_SCALE, TIME = GROW_TIME, EASE_TYPE = Ease::linear});
}

void AccessAnimation::OnDisable() {
    CancelCall({this, &AccessAnimation::Return});
}

}  // namespace brisken
