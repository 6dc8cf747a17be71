/*
 * Animates one capsule: it grows in when set up, can hop, and on opening shakes before its lids
 * fly apart. Init starts the growth, while Open and OpenFive run the same Opening routine with
 * different shake times and lid distances. Each of the two keeps its own routine id, so restarting
 * one does not stop the other.
 */
#include "gacha/GachaCapsule.h"

#include "engine/core/Random.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tween.h"

namespace brisken {

void GachaCapsule::OnCreate() {
    if (!mat1 && node.ChildCount() > 0) mat1 = node.Child(0).Get<MeshRenderer>();
    if (!mat2 && node.ChildCount() > 1) mat2 = node.Child(1).Get<MeshRenderer>();
}

// The caller must have set the final scale before this, because PopIn reads it as the size to grow
// back to.
void GachaCapsule::Init(Ref<GachaCapsuleList> _capsuleList, int _num, int _kind) {
    capsuleList = _capsuleList;
    num = _num;
    kindCapsule = _kind;
    if (Rigid) Rigid->isKinematic = false;
    StartRoutine(PopIn());
}

Routine GachaCapsule::PopIn() {
    // Read before the scale is zeroed. The x value stands for all three axes, so a scale of 0.7
    // grows back to 0.7 on each.
    const float size = node.LocalScale().x;
    node.SetLocalScale({});
    co_await Seconds(POP_DELAY);
    Tween::ScaleTo(node, {SCALE = Vec3(size), TIME = POP_TIME, EASE_TYPE = Ease::linear});
    co_await Seconds(POP_HOLD);
}

void GachaCapsule::Freeze() {
    if (Rigid) Rigid->isKinematic = true;
}

void GachaCapsule::OutlineWorldSetting() {
    SetOutline(OUTLINE_WORLD);
}

void GachaCapsule::OutlineUISetting() {
    SetOutline(OUTLINE_UI);
}

void GachaCapsule::SetOutline(float width) {
    for (const auto& renderer : {mat1, mat2}) {
        if (renderer) renderer->material.outline = width;
    }
}

void GachaCapsule::Open() {
    StopOpenCapsule();
    open = StartRoutine(Opening(false));
}

void GachaCapsule::StopOpenCapsule() {
    StopRoutine(open);
    open = {};
}

void GachaCapsule::OpenFive() {
    StopOpenFiveCapsule();
    openFive = StartRoutine(Opening(true));
}

void GachaCapsule::StopOpenFiveCapsule() {
    StopRoutine(openFive);
    openFive = {};
}

// The routine ends as soon as the lids are launched, so IsOpening turns false while their tweens
// still have up to 2.5 seconds to run.
Routine GachaCapsule::Opening(bool isFive) {
    const float shake = isFive ? SHAKE_TIME_FIVE : SHAKE_TIME;
    Tween::ShakePosition(node, {X = SHAKE_AMOUNT, TIME = shake});
    co_await Seconds(shake);
    if (isFive) {
        OpenFiveCapsule();
    } else {
        OpenCapsule();
    }
}

void GachaCapsule::OpenCapsule() {
    FlyLids(LID_TRAVEL);
}

void GachaCapsule::OpenFiveCapsule() {
    FlyLids(LID_TRAVEL_FIVE);
}

// The targets are absolute local positions, so a travel of 16 ends with the lids 32 apart in y,
// wherever they started.
void GachaCapsule::FlyLids(float travel) {
    const auto elastic = Ease::easeOutElastic;
    Tween::MoveTo(upperLid, {POSITION = Vec3(0.1f, travel, 0), TIME = LID_TIME, IS_LOCAL = true, EASE_TYPE = elastic});
    Tween::RotateTo(upperLid,
                    {ROTATION = Vec3(12, 359, 0), TIME = LID_TURN_TIME, IS_LOCAL = true, EASE_TYPE = elastic});
    Tween::MoveTo(lowerLid,
                  {POSITION = Vec3(0, -travel, -0.1f), TIME = LID_TIME, IS_LOCAL = true, EASE_TYPE = elastic});
    Tween::RotateTo(lowerLid,
                    {ROTATION = Vec3(324, 330, 10), TIME = LID_TURN_TIME, IS_LOCAL = true, EASE_TYPE = elastic});
}

void GachaCapsule::Jump() {
    if (jumpWaitFlg || !Rigid) return;
    StartRoutine(JumpRoutine());
}

// A relative torque is about the body's own axes, so it is turned into the world's before it is applied.
Routine GachaCapsule::JumpRoutine() {
    // With x and z held, the capsule can only go straight up and down; the hold is lifted together
    // with the flag after 0.3 seconds.
    Rigid->constraints = RigidBody::FREEZE_POSITION_X | RigidBody::FREEZE_POSITION_Z | RigidBody::FREEZE_ROTATION;
    jumpWaitFlg = true;
    Rigid->AddForce({0, JUMP_IMPULSE, 0}, ForceMode::Impulse);
    const Vec3 torque{Random::Range(-JUMP_TORQUE, JUMP_TORQUE), Random::Range(-JUMP_TORQUE, JUMP_TORQUE),
                      Random::Range(-JUMP_TORQUE, JUMP_TORQUE)};
    Rigid->AddTorque(node.Rotation() * torque, ForceMode::Impulse);
    co_await Seconds(JUMP_TIME);
    jumpWaitFlg = false;
    Rigid->constraints = RigidBody::FREE;
}

}  // namespace brisken
