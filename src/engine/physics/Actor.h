#pragma once

#include <btBulletDynamicsCommon.h>

#include <memory>
#include <optional>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"

namespace brisken {

// Bullet's side of one RigidBody with its solid colliders, or of one static collider. Its shape is fixed: when that
// no longer fits the scene, the actor is replaced.
class Actor {
public:
    // What an actor is made from.
    struct Plan {
        Component* owner;
        RigidBody* body;  // null for a static collider
        std::vector<Collider*> solids;
    };

    Actor(const Plan& plan, btDynamicsWorld& world);
    ~Actor();
    Actor(const Actor&) = delete;
    Actor& operator=(const Actor&) = delete;

    bool Fits(const Plan& plan) const;

    // Takes over the pose if the game has written one, and says so.
    bool ReadPose();
    // Hands Bullet the velocities for this step, with gravity, forces and drag applied.
    void Accelerate(Vec3 gravity, float delta);
    void WriteBack();

    void WakeUp() { rigid->activate(); }
    bool IsDynamic() const { return isDynamic; }
    Layer GetLayer() const { return layer; }
    // The collider of one of the shape's children.
    Ref<Collider> Part(int index) const;
    Vec3 Velocity() const;
    Vec3 CenterOfMass() const;
    void MoveCenterOfMass(Vec3 position);

    const Ref<Component> owner;
    const Ref<RigidBody> body;

private:
    struct PartShape {
        Ref<Collider> collider;
        std::vector<Volume> pieces;  // in the owner's frame, without its scale
    };

    btTransform OwnerPose() const;

    btDynamicsWorld& world;
    Layer layer;
    bool isDynamic;
    float mass;
    std::optional<Vec3> chosenCenterOfMass;
    std::vector<PartShape> parts;
    // For each child of the compound: its shape, and the part it belongs to.
    std::vector<std::unique_ptr<btCollisionShape>> shapes;
    std::vector<int> childParts;
    Vec3 centerOfMass;  // in the owner's frame
    btCompoundShape compound{false};
    std::unique_ptr<btRigidBody> rigid;
    uint32_t poseVersion;
    btTransform poseBeforeStep = btTransform::getIdentity();
    bool usedGravity = false;
    int usedConstraints = RigidBody::FREE;
};

}  // namespace brisken
