/*
 * Compares the body's position with that of the previous physics step and casts a ray along the
 * way between them when the move was long enough to skip over something. OnStart finds the body
 * and collider for the chosen mode and derives the lengths that the later steps use. Without both
 * of them the steps do nothing.
 */
#include "challenge/DontGoThroughThings.h"

#include <algorithm>

#include "challenge/ChallengeKit.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/RigidBody2D.h"

namespace brisken {

void DontGoThroughThings::OnStart() {
    Ref<Collider> collider;
    if (m2DFlg) {
        myRigidbody2D = node.Get<RigidBody2D>();
        myCollider2D = collider = node.Get<BoxCollider2D>();
    } else {
        myRigidbody3D = node.Get<RigidBody>();
        myCollider3D = collider = node.GetInChildren<Collider>();
    }
    previousPosition = BodyPosition();
    if (!collider) return;
    // A flat box has no depth, so in 2D only its width and height count.
    const Vec3 half = collider->WorldBounds().size * 0.5f;
    minimumExtent = m2DFlg ? std::min(half.x, half.y) : std::min({half.x, half.y, half.z});
    // For a box of 2 by 1 by 0.2, the smallest half-size is 0.1 and, with a skinWidth of 0.1, this
    // becomes 0.09.
    partialExtent = minimumExtent * (1 - skinWidth);
    sqrMinimumExtent = minimumExtent * minimumExtent;
}

Vec3 DontGoThroughThings::BodyPosition() const {
    if (!m2DFlg) return node.Position();
    const Vec2 flat = myRigidbody2D ? myRigidbody2D->Position() : Vec2(node.Position());
    return {flat.x, flat.y, 0};
}

void DontGoThroughThings::OnPhysicsStep() {
    if (m2DFlg ? !myRigidbody2D || !myCollider2D : !myRigidbody3D || !myCollider3D) return;
    const Vec3 movement = BodyPosition() - previousPosition;
    // Both sides are squared, which spares a root. Passing this test also means the movement is
    // not zero, so Cast can divide by its length.
    if (math::Dot(movement, movement) > sqrMinimumExtent) Cast(movement);
    // Read again after the cast, so that a body that was put back starts its next way from there,
    // not from behind the obstacle.
    previousPosition = BodyPosition();
}

// The body's own colliders lie at the far end of its way: the cast passes them.
void DontGoThroughThings::Cast(Vec3 movement) {
    const float length = math::Length(movement);
    const Vec3 direction = movement / length;
    const std::optional<RaycastHit> hit = Physics::Raycast({previousPosition, direction}, length, layerMask, node);
    if (!hit) return;

    Collider& obstacle = *hit->collider;
    Collider& mine = m2DFlg ? *myCollider2D : *myCollider3D;
    if (obstacle.isTrigger) {
        Physics::SendTriggerEnter(ChallengeKit::OwnerOf(obstacle), mine);
        return;
    }
    // Backs off from the hit point against the direction of travel: a hit at x 3 while moving
    // along +x, with a partialExtent of 0.09, gives x 2.91.
    const Vec3 stop = hit->point - direction * partialExtent;
    if (m2DFlg) {
        myRigidbody2D->SetPosition({stop.x, stop.y});
    } else {
        node.SetPosition(stop);
    }
}

}  // namespace brisken
