/*
 * Fetches the body from its own node at the start and turns its gravity on at a collision.
 */
#include "challenge/Stage_StruckOut.h"

#include "engine/physics/RigidBody.h"

namespace brisken {

void Stage_StruckOut::OnStart() {
    rigidBody = node.Get<RigidBody>();
}

void Stage_StruckOut::OnCollisionEnter(const Collision& /*collision*/) {
    if (rigidBody) rigidBody->useGravity = true;
}

}  // namespace brisken
