/*
 * Works out the world volumes of the collider shapes from their sizes and their node's pose and
 * scale, and finds the body a collider belongs to. Volumes are computed anew on each call, so a
 * changed field counts at once. Enabling and disabling keep the list in PhysicsWorld up to date.
 */
#include "engine/physics/Collider.h"

#include <algorithm>
#include <glm/common.hpp>
#include <typeinfo>

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"

namespace brisken {

// GetInParents without its casts, which would be a third of a rally's logic: every step asks this of every collider.
// The game is one binary, so a type has one type_info.
Ref<RigidBody> Collider::Body() const {
    // The loop compares exact types, so it would miss a class derived from RigidBody.
    static_assert(std::is_final_v<RigidBody>);
    for (Node above = node; above; above = above.Parent()) {
        for (Component* component : above.Components()) {
            if (&typeid(*component) == &typeid(RigidBody)) return static_cast<RigidBody*>(component);
        }
    }
    return {};
}

Bounds Collider::WorldBounds() const {
    return WorldVolume().GetBounds();
}

void Collider::OnEnable() {
    PhysicsWorld::Get().colliders.push_back(this);
}

void Collider::OnDisable() {
    std::erase(PhysicsWorld::Get().colliders, this);
}

Volume BoxCollider::WorldVolume() const {
    // A mirrored node has a negative scale, but extents must stay positive.
    return {node.ToWorld(center), node.Rotation(), glm::abs(size * node.Scale()) * 0.5f};
}

Volume SphereCollider::WorldVolume() const {
    const Vec3 scale = glm::abs(node.Scale());
    // A sphere stays round and follows its largest axis: radius 0.5 at scale (1, 2, 3) gives 1.5.
    return {node.ToWorld(center), node.Rotation(), {}, radius * std::max({scale.x, scale.y, scale.z})};
}

Volume CapsuleCollider::WorldVolume() const {
    const Vec3 scale = glm::abs(node.Scale());
    const float worldRadius = radius * std::max(scale.x, scale.z);
    // The core is half the height less one cap. A capsule shorter than its two caps becomes a
    // sphere.
    return {
        node.ToWorld(center), node.Rotation(), {0, std::max(height * scale.y / 2 - worldRadius, 0.f), 0}, worldRadius};
}

Volume CylinderCollider::WorldVolume() const {
    const Vec3 scale = glm::abs(node.Scale());
    const float worldRadius = radius * std::max(scale.x, scale.z);
    return {.center = node.ToWorld(center),
            .rotation = node.Rotation(),
            .core = {worldRadius, height * scale.y / 2, worldRadius},
            .shape = Volume::Core::Cylinder};
}

}  // namespace brisken
