/*
 * Fixes a turn rate for each axis at start, then adds it to the euler angles in each update that
 * the guards let through. For IS_HIT_BALL the list must be filled first, by CheckChildRigidObj or
 * by hand, since OnUpdate only takes bodies out of it.
 */
#include "challenge/ObjRotate.h"

#include "challenge/Scene_Challenge.h"
#include "engine/core/Time.h"
#include "engine/physics/RigidBody.h"
#include "frame/PlacementExtensions.h"

namespace brisken {

void ObjRotate::OnStart() {
    const float speed = static_cast<float>(ROT_IS_SPEED);
    addRotVec = {FREEZE_ROT_IS_X ? 0 : speed, FREEZE_ROT_IS_Y ? 0 : speed, FREEZE_ROT_IS_Z ? 0 : speed};
    if (ROT_IS_CLOCKWISE) addRotVec = -addRotVec;
}

void ObjRotate::CheckChildRigidObj() {
    childRigidObjList = node.GetAllInChildren<RigidBody>();
}

void ObjRotate::OnUpdate() {
    if (START_WAIT && !Scene_Challenge::IsGameStart) return;
    if (END_STOP && Scene_Challenge::IsGameEnd) return;
    if (IS_FALL_STOP) {
        const Vec3 angles = GetNegativeNumberRotation(node);
        // With a limit of 45, angles from 45 to 315 count as tilted; 330, a lean of 30 the other
        // way, does not.
        const auto tilted = [](float angle, float limit) { return angle >= limit && angle <= 360 - limit; };
        if (tilted(angles.x, FALL_CHECK_ROT.x) || tilted(angles.z, FALL_CHECK_ROT.z)) return;
    }
    // A ROT_IS_SPEED of 2 over a 0.1 second frame turns 6 degrees, or -6 when clockwise.
    const Vec3 turn = addRotVec * Time::Delta() * DEGREES_PER_SPEED;
    if (IS_LOCAL) {
        node.SetLocalEuler(node.LocalEuler() + turn);
    } else {
        node.SetEuler(node.Euler() + turn);
    }

    if (!IS_HIT_BALL) return;
    std::erase_if(childRigidObjList, [this](const Ref<RigidBody>& body) {
        if (!body || body->node == node || math::Length(body->velocity) <= LOOSE_SPEED) return false;
        // Moving up to the object's own parent takes the body out of the spin; returning true
        // drops it from the list, so this happens once.
        body->node.SetParent(node.Parent());
        return true;
    });
}

}  // namespace brisken
