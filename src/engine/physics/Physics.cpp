/*
 * Answers casts and overlap questions by testing the volumes of the registered colliders one by
 * one, and passes settings on to the physics world. The three casts differ in the volume they
 * build and share one search.
 */
#include "engine/physics/Physics.h"

#include "engine/core/Guarded.h"
#include "engine/physics/PhysicsWorld.h"

namespace brisken::Physics {
namespace {

std::optional<RaycastHit> Cast(const Volume& volume, Vec3 direction, float distance, LayerMask layers, Node ignored) {
    direction = math::Normalized(direction);
    // Without a length or a direction there is no way to search, so the result is empty.
    if (distance <= 0 || direction == math::ZERO) return std::nullopt;

    std::optional<RaycastHit> nearest;
    for (Collider* collider : PhysicsWorld::Get().colliders) {
        if (!layers.Has(collider->node.GetLayer()) || (ignored && collider->node.IsWithin(ignored))) continue;
        for (int piece = 0, count = collider->PieceCount(); piece < count; ++piece) {
            if (const auto hit = volume.Cast(direction, distance, collider->WorldPiece(piece))) {
                nearest = RaycastHit{collider, hit->point, hit->normal, hit->distance};
                // Later pieces must be hit within the shortened distance, so the last hit kept is
                // the nearest: pieces at 5, 7 and 3 leave 5, then 3.
                distance = hit->distance;
            }
        }
    }
    return nearest;
}

}  // namespace

Vec3 Gravity() {
    return PhysicsWorld::Get().gravity;
}

void SetGravity(Vec3 gravity) {
    PhysicsWorld& world = PhysicsWorld::Get();
    // Only a real change wakes the bodies, so writing the same gravity each frame lets them sleep.
    if (std::exchange(world.gravity, gravity) != gravity) world.WakeAll();
}

void IgnoreLayerCollision(Layer a, Layer b, bool ignore) {
    PhysicsWorld::Get().SetLayersMeet(a, b, !ignore);
}

std::optional<RaycastHit> Raycast(const Ray& ray, float distance, LayerMask layers, Node ignored) {
    // A ray is a sphere of radius 0, whose volume is a single point.
    return SphereCast(ray, 0, distance, layers, ignored);
}

std::optional<RaycastHit> SphereCast(const Ray& ray, float radius, float distance, LayerMask layers, Node ignored) {
    return Cast({.center = ray.origin, .radius = radius}, ray.direction, distance, layers, ignored);
}

std::optional<RaycastHit> BoxCast(Vec3 center, Vec3 halfExtents, Quat rotation, Vec3 direction, float distance,
                                  LayerMask layers, Node ignored) {
    return Cast({center, rotation, halfExtents}, direction, distance, layers, ignored);
}

std::vector<Ref<Collider>> OverlapBox(Vec3 center, Vec3 halfExtents, Quat rotation, LayerMask layers) {
    const Volume box{center, rotation, halfExtents};
    std::vector<Ref<Collider>> found;
    for (Collider* collider : PhysicsWorld::Get().colliders) {
        if (!layers.Has(collider->node.GetLayer())) continue;
        for (int piece = 0, count = collider->PieceCount(); piece < count; ++piece) {
            if (box.Overlaps(collider->WorldPiece(piece))) {
                found.push_back(collider);
                // One piece is enough; going on would list a mesh once for each triangle that
                // overlaps.
                break;
            }
        }
    }
    return found;
}

void SendTriggerEnter(Node node, Collider& other) {
    // A handler may add components, so the list is asked for again each time.
    for (size_t i = 0; i < node.Components().size(); ++i) {
        Component& component = *node.Components()[i];
        // Liveness is asked right before the call, as an earlier handler may have changed it.
        if (component.IsLive()) Guarded([&] { component.OnTriggerEnter(other); });
    }
}

}  // namespace brisken::Physics
