#pragma once

#include "engine/scene/Component.h"

namespace brisken {

enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

// Moves its object by physics. Writing the object's pose moves the body there and keeps its velocity.
// Fields may change at any time.
class RigidBody final : public Component {
public:
    enum Constraint {
        FREE = 0,
        FREEZE_POSITION_X = 1,
        FREEZE_POSITION_Y = 2,
        FREEZE_POSITION_Z = 4,
        FREEZE_ROTATION_X = 8,
        FREEZE_ROTATION_Y = 16,
        FREEZE_ROTATION_Z = 32,
        FREEZE_POSITION = 7,
        FREEZE_ROTATION = 56,
        FREEZE_ALL = 63,
    };

    Vec3 velocity;
    Vec3 angularVelocity;  // radians a second
    float mass = 1;
    float drag = 0;  // a rate per second, whatever the mass: each step, v = (v + g dt) / (1 + drag dt)
    float angularDrag = 0.05f;
    float maxAngularVelocity = 7;
    bool useGravity = true;
    bool isKinematic = false;
    bool isSwept = false;  // for small, fast spheres, which would otherwise pass through thin solids and triggers
    int constraints = FREE;

    // A force or acceleration acts during the next step; the other two modes change the linear velocity at once.
    void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);
    void AddTorque(Vec3 torque, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(Vec3 force, Vec3 worldPoint, ForceMode mode = ForceMode::Force);

    bool IsSleeping() const { return isSleeping; }
    void WakeUp() { isSleeping = false; }

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Actor;

    struct Pending {
        Vec3 acceleration, angularImpulse;
    };

    Pending pending;
    Vec3 centerOfMass;
    bool isSleeping = false;
};

}  // namespace brisken
