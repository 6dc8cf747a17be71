#pragma once

#include <optional>

#include "engine/scene/Component.h"

namespace brisken {

enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

// Moves its object by physics. Writing the object's pose moves the body there and keeps its velocity.
// Fields may change at any time. An object has one: adding another gives back the one that is there.
class RigidBody final : public Component {
public:
    static constexpr bool ONE_PER_OBJECT = true;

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

    // In the object's frame. Unless one is set, the middle of the solid colliders, weighted by their size, as the
    // last physics step found it. A change rebuilds the body in the next step, which wakes every body.
    Vec3 CenterOfMass() const { return centerOfMass; }
    void SetCenterOfMass(Vec3 localPosition) { chosenCenterOfMass = centerOfMass = localPosition; }
    void ResetCenterOfMass() { chosenCenterOfMass.reset(); }

    bool IsSleeping() const { return isSleeping; }
    // Stops the body where it is, in the air too, until something wakes it: a hit by a moving body, a force, a
    // velocity or pose written, a change of its settings or of gravity, or a solid moving or going away.
    void Sleep();
    void WakeUp() { isSleeping = isSleepRequested = false; }

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Actor;

    struct Pending {
        Vec3 acceleration, angularImpulse;
    };

    Pending pending;
    Vec3 centerOfMass;
    std::optional<Vec3> chosenCenterOfMass;
    bool isSleeping = false;
    bool isSleepRequested = false;
};

}  // namespace brisken
