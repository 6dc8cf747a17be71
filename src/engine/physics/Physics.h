#pragma once

#include <optional>
#include <vector>

#include "engine/physics/Collider.h"

namespace brisken {

struct RaycastHit {
    Ref<Collider> collider;
    Vec3 point, normal;
    float distance = 0;
};

// Queries see the poses written in this frame, and triggers as well as solids. A cast gives the nearest hit, ignores
// what it overlaps at its start, and hits nothing at length 0.
namespace Physics {

// Reaches existing bodies at once.
Vec3 Gravity();
void SetGravity(Vec3 gravity);
void IgnoreLayerCollision(Layer a, Layer b, bool ignore = true);

std::optional<RaycastHit> Raycast(const Ray& ray, float distance, LayerMask layers = ALL_LAYERS);
std::optional<RaycastHit> SphereCast(const Ray& ray, float radius, float distance, LayerMask layers = ALL_LAYERS);
std::optional<RaycastHit> BoxCast(Vec3 center, Vec3 halfExtents, Quat rotation, Vec3 direction, float distance,
                                  LayerMask layers = ALL_LAYERS);
std::vector<Ref<Collider>> OverlapBox(Vec3 center, Vec3 halfExtents, Quat rotation, LayerMask layers = ALL_LAYERS);

}  // namespace Physics
}  // namespace brisken
