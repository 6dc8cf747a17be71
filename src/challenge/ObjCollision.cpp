/*
 * Reacts to contacts whose object tag is among the chosen kinds. In ObjCollision, typeColl selects
 * the one callback that is heard: entries go through Enter, which counts them and runs the
 * reactions, while stays just raise a contact flag. ObjRigidGravity switches its own body on such
 * a contact, or by polling the flags of a linked ObjCollision in OnUpdate.
 */
#include "challenge/ObjCollision.h"

#include "challenge/ChallengeKit.h"
#include "data/GameDataParams.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"

namespace brisken {

void ObjCollision::OnStart() {
    collCount = 0;
    isNoObj = objActive.empty();
    if (!isNoObj) SetObjectActive(false);
    if (IS_USE_EFFECT && effect) effect->Stop();
}

void ObjCollision::SetObjectActive(bool _isActive) {
    for (const Node& obj : objActive) {
        if (obj) obj.SetActive(_isActive);
    }
}

void ObjCollision::ChanegeMaterial() {
    if (isChangeMaterial && changeMesh) changeMesh->material = changeMat;
}

bool ObjCollision::Counts(Node obj) const {
    // Either target flag is enough, as both feed the same check.
    return ChallengeKit::IsWatched(obj.Tag(), IS_BALL, IS_OBJECT, IS_TARGET || IS_CHALLENGE_TARGET);
}

void ObjCollision::Enter(bool solid) {
    (solid ? IS_COLLISION : IS_COLLIDER) = true;
    ++collCount;
    // Entries are counted, not objects: one object that touches, leaves and touches again reaches
    // 2 and fails the attempt.
    if (collCount > 1 && IS_NG_HIT_TWO) ChallengeKit::RaiseNg();
    if (collCount == 1) {
        if (!isNoObj) SetObjectActive(true);
        ChanegeMaterial();
    }
    if (IS_USE_EFFECT && effect) {
        if (IS_EFFECT_POS) effect->node.SetPosition(node.Position());
        // Clearing first removes particles left from an earlier entry, so the effect restarts from
        // nothing.
        effect->Clear();
        effect->Play();
    }
}

void ObjCollision::OnCollisionEnter(const Collision& collision) {
    if (typeColl == TYPE_COLL::COLLISION_ENTER && Counts(collision.node)) Enter(true);
}

void ObjCollision::OnTriggerEnter(Collider& other) {
    if (typeColl == TYPE_COLL::TRIGGER_ENTER && Counts(ChallengeKit::OwnerOf(other))) Enter(false);
}

void ObjCollision::OnCollisionStay(const Collision& collision) {
    // No count, effect or object change here; the flag is there for others to poll.
    if (typeColl == TYPE_COLL::COLLISION_STAY && Counts(collision.node)) IS_COLLISION = true;
}

void ObjCollision::OnTriggerStay(Collider& other) {
    if (typeColl == TYPE_COLL::TRIGGER_STAY && Counts(ChallengeKit::OwnerOf(other))) IS_COLLIDER = true;
}

void ObjRigidGravity::OnStart() {
    rigid = node.Get<RigidBody>();
    if (!rigid) return;
    if (IS_USE_GRAVITY) {
        // The body starts in the state opposite to the one Trigger will give it, so that the
        // contact makes a difference. If both flags are on, IS_USE_GRAVITY decides here.
        rigid->useGravity = false;
    } else if (IS_NO_USE_GRAVITY) {
        rigid->useGravity = true;
    }
}

bool ObjRigidGravity::Counts(Node obj) const {
    return ChallengeKit::IsWatched(obj.Tag(), IS_CHECK_BALL, IS_CHECK_OBJECT, IS_CHECK_CHALLENGETARGET);
}

void ObjRigidGravity::Trigger() {
    if (!rigid) return;
    if (IS_NONE_POWER) rigid->velocity = {};
    if (IS_USE_GRAVITY) {
        rigid->useGravity = true;
        rigid->isKinematic = false;
    }
    // This comes second, so with both flags on the body ends up kinematic and without gravity.
    if (IS_NO_USE_GRAVITY) {
        rigid->useGravity = false;
        rigid->isKinematic = true;
    }
}

void ObjRigidGravity::OnUpdate() {
    // The contact flags are not lowered again by ObjCollision, so after the first touch Trigger
    // runs each frame.
    if (IS_CHECK_OBJCOLLISION && objCollision && (objCollision->isCollision() || objCollision->isCollider())) {
        Trigger();
    }
}

void ObjRigidGravity::OnCollisionEnter(const Collision& collision) {
    if (Counts(collision.node)) Trigger();
}

void ObjRigidGravity::OnCollisionExit(const Collision& collision) {
    if (!rigid || !Counts(collision.node)) return;
    // A stopped or kinematic body has no rebound to strengthen, and a factor of 1 would change
    // nothing.
    if (IS_NONE_POWER || rigid->isKinematic || IMPACT_UP_MAG == 1) return;
    // With a factor of 1.5, a body leaving at speed 2 goes on at 3, its spin scaled alike.
    rigid->velocity *= IMPACT_UP_MAG;
    rigid->angularVelocity *= IMPACT_UP_MAG;
}

}  // namespace brisken
