#include "engine/physics/Physics.h"

#include "engine/physics/PhysicsWorld.h"

namespace brisken::Physics {
namespace {

std::optional<RaycastHit> Cast(const Volume& volume, Vec3 direction, float distance, LayerMask layers) {
    direction = math::Normalized(direction);
    if (distance <= 0 || direction == math::ZERO) return std::nullopt;

    std::optional<RaycastHit> nearest;
    for (Collider* collider : PhysicsWorld::Get().colliders) {
        if (!layers.Has(collider->node.GetLayer())) continue;
        if (const auto hit = volume.Cast(direction, distance, collider->WorldVolume())) {
            nearest = RaycastHit{collider, hit->point, hit->normal, hit->distance};
            distance = hit->distance;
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
    if (std::exchange(world.gravity, gravity) != gravity) world.WakeAll();
}

void IgnoreLayerCollision(Layer a, Layer b, bool ignore) {
    PhysicsWorld::Get().SetLayersMeet(a, b, !ignore);
}

std::optional<RaycastHit> Raycast(const Ray& ray, float distance, LayerMask layers) {
    return SphereCast(ray, 0, distance, layers);
}

std::optional<RaycastHit> SphereCast(const Ray& ray, float radius, float distance, LayerMask layers) {
    return Cast({.center = ray.origin, .radius = radius}, ray.direction, distance, layers);
}

std::optional<RaycastHit> BoxCast(Vec3 center, Vec3 halfExtents, Quat rotation, Vec3 direction, float distance,
                                  LayerMask layers) {
    return Cast({center, rotation, halfExtents}, direction, distance, layers);
}

std::vector<Ref<Collider>> OverlapBox(Vec3 center, Vec3 halfExtents, Quat rotation, LayerMask layers) {
    const Volume box{center, rotation, halfExtents};
    std::vector<Ref<Collider>> found;
    for (Collider* collider : PhysicsWorld::Get().colliders) {
        if (layers.Has(collider->node.GetLayer()) && box.Overlaps(collider->WorldVolume())) found.push_back(collider);
    }
    return found;
}

}  // namespace brisken::Physics
