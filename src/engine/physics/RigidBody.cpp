/*
 * Turns pushes into velocity at once or into pending amounts for the next step, and keeps the body
 * in the world's list while it is enabled.
 */
#include "engine/physics/RigidBody.h"

#include "engine/core/Time.h"
#include "engine/physics/PhysicsWorld.h"

namespace brisken {
namespace {

bool IsOverTime(ForceMode mode) {
    return mode == ForceMode::Force || mode == ForceMode::Acceleration;
}

bool DependsOnMass(ForceMode mode) {
    return mode == ForceMode::Force || mode == ForceMode::Impulse;
}

}  // namespace

// A force of 10 on a mass of 2 leaves an acceleration of 5 pending; as an impulse it adds 5 to the
// velocity now.
void RigidBody::AddForce(Vec3 force, ForceMode mode) {
    if (isKinematic) return;
    (IsOverTime(mode) ? pending.acceleration : velocity) += DependsOnMass(mode) ? force / mass : force;
    WakeUp();
}

// Modes that depend on mass wait as an angular impulse, the others change the spin at once. Modes
// over time are scaled to one frame.
void RigidBody::AddTorque(Vec3 torque, ForceMode mode) {
    if (isKinematic) return;
    (DependsOnMass(mode) ? pending.angularImpulse : angularVelocity) +=
        torque * (IsOverTime(mode) ? Time::FRAME_SECONDS : 1);
    WakeUp();
}

void RigidBody::AddForceAtPosition(Vec3 force, Vec3 worldPoint, ForceMode mode) {
    AddForce(force, mode);
    AddTorque(math::Cross(worldPoint - (node.Position() + node.Rotation() * centerOfMass), force), mode);
}

void RigidBody::Sleep() {
    velocity = angularVelocity = {};
    pending = {};
    isSleeping = isSleepRequested = true;
}

void RigidBody::OnEnable() {
    PhysicsWorld::Get().bodies.push_back(this);
}

void RigidBody::OnDisable() {
    std::erase(PhysicsWorld::Get().bodies, this);
}

}  // namespace brisken
