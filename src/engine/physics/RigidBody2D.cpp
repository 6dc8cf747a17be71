/*
 * Keeps a flat body in the world's list while it is enabled, and maps its position to the x and y
 * of the object.
 */
#include "engine/physics/RigidBody2D.h"

#include "engine/physics/PhysicsWorld.h"

namespace brisken {

Vec2 RigidBody2D::Position() const {
    const Vec3 position = node.Position();
    return {position.x, position.y};
}

void RigidBody2D::SetPosition(Vec2 position) {
    // Reads z back so that the write leaves it unchanged.
    node.SetPosition({position.x, position.y, node.Position().z});
}

void RigidBody2D::OnEnable() {
    PhysicsWorld::Get().flatBodies.push_back(this);
}

void RigidBody2D::OnDisable() {
    std::erase(PhysicsWorld::Get().flatBodies, this);
}

}  // namespace brisken
