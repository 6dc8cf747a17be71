#include "challenge/DontGoThroughThings.h"

#include <algorithm>

#include "challenge/ChallengeKit.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"

namespace brisken {
namespace {

constexpr float PAST_OWN = 1e-4f;  // a step beyond the body's own collider, to cast on from inside it

}  // namespace

void DontGoThroughThings::OnStart() {
    myRigidbody3D = node.Get<RigidBody>();
    myCollider3D = node.GetInChildren<Collider>();
    previousPosition = node.Position();
    if (!myCollider3D) return;
    const Vec3 half = myCollider3D->WorldBounds().size * 0.5f;
    minimumExtent = std::min({half.x, half.y, half.z});
    partialExtent = minimumExtent * (1 - skinWidth);
    sqrMinimumExtent = minimumExtent * minimumExtent;
}

void DontGoThroughThings::OnPhysicsStep() {
    if (!myRigidbody3D || !myCollider3D) return;
    const Vec3 movement = node.Position() - previousPosition;
    if (math::Dot(movement, movement) > sqrMinimumExtent) Cast(movement);
    previousPosition = node.Position();
}

// The body's own colliders lie at the far end of its way, so the cast goes on past them.
void DontGoThroughThings::Cast(Vec3 movement) {
    const float length = math::Length(movement);
    const Vec3 direction = movement / length;
    Vec3 origin = previousPosition;
    float left = length;
    std::optional<RaycastHit> hit;
    while (left > 0) {
        hit = Physics::Raycast({origin, direction}, left, layerMask);
        if (!hit || ChallengeKit::OwnerOf(*hit->collider) != node) break;
        origin = hit->point + direction * PAST_OWN;
        left -= hit->distance + PAST_OWN;
        hit.reset();
    }
    if (!hit) return;

    Collider& obstacle = *hit->collider;
    if (obstacle.isTrigger) {
        const Node owner = ChallengeKit::OwnerOf(obstacle);
        for (Component* component : std::vector(owner.Components().begin(), owner.Components().end())) {
            if (component->IsLive()) component->OnTriggerEnter(*myCollider3D);
        }
        return;
    }
    node.SetPosition(hit->point - direction * partialExtent);
}

}  // namespace brisken
