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

// A cast passes through the colliders on `ignored` and below it: a moving body's own lie at the far end of its way.
std::optional<RaycastHit> Raycast(const Ray& ray, float distance, LayerMask layers = ALL_LAYERS, Node ignored = {});
std::optional<RaycastHit> SphereCast(const Ray& ray, float radius, float distance, LayerMask layers = ALL_LAYERS,
                                     Node ignored = {});
std::optional<RaycastHit> BoxCast(Vec3 center, Vec3 halfExtents, Quat rotation, Vec3 direction, float distance,
                                  LayerMask layers = ALL_LAYERS, Node ignored = {});
std::vector<Ref<Collider>> OverlapBox(Vec3 center, Vec3 halfExtents, Quat rotation, LayerMask layers = ALL_LAYERS);

// A trigger entry that the game makes up, as if `other` had entered a trigger on `node`: each live component of that
// object hears it, whether or not the object has a collider. Nothing follows it: no stay, no exit.
void SendTriggerEnter(Node node, Collider& other);

}  // namespace Physics
}  // namespace brisken
