#pragma once

#include <vector>

#include "engine/render/MeshRenderer.h"
#include "engine/scene/Component.h"

namespace brisken {

class ParticleSystem;
class RigidBody;

// A first-contact switch: the first counted entry shows hidden objects and swaps a material, every entry plays the
// effect, and with IS_NG_HIT_TWO a second entry fails the attempt. Its contact flags last for the attempt.
class ObjCollision : public Component {
public:
    enum class TYPE_COLL { COLLISION_ENTER, COLLISION_STAY, TRIGGER_ENTER, TRIGGER_STAY };

    TYPE_COLL typeColl = TYPE_COLL::COLLISION_ENTER;
    bool IS_BALL = false;
    bool IS_TARGET = false;
    bool IS_OBJECT = false;
    bool IS_CHALLENGE_TARGET = false;
    std::vector<Node> objActive;  // hidden until the first counted entry
    bool IS_NG_HIT_TWO = false;
    bool isChangeMaterial = false;
    Material changeMat;
    Ref<MeshRenderer> changeMesh;
    bool IS_USE_EFFECT = false;
    bool IS_EFFECT_POS = false;  // the effect is first brought onto this object
    Ref<ParticleSystem> effect;
    bool IS_COLLISION = false;
    bool IS_COLLIDER = false;

    bool isCollision() const { return IS_COLLISION; }
    bool isCollider() const { return IS_COLLIDER; }
    int CollCount() const { return collCount; }
    void SetObjectActive(bool _isActive);
    void ChanegeMaterial();

    void OnStart() override;
    void OnCollisionEnter(const Collision& collision) override;
    void OnCollisionStay(const Collision& collision) override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;

protected:
    int collCount = 0;
    bool isNoObj = false;

private:
    bool Counts(Node obj) const;
    void Enter(bool solid);
};

// Switches its body's gravity and kinematic flags on contact, or once its ObjCollision has been touched; it can kill
// the body's velocity, and strengthens the rebound when a contact ends.
class ObjRigidGravity : public Component {
public:
    bool IS_USE_GRAVITY = false;     // triggered: falls
    bool IS_NO_USE_GRAVITY = false;  // triggered: held still in the air
    bool IS_NONE_POWER = false;      // triggered: stops
    bool IS_CHECK_BALL = false;
    bool IS_CHECK_OBJECT = false;
    bool IS_CHECK_CHALLENGETARGET = false;
    bool IS_CHECK_OBJCOLLISION = false;
    Ref<ObjCollision> objCollision;
    float IMPACT_UP_MAG = 1;

    void OnStart() override;
    void OnUpdate() override;
    void OnCollisionEnter(const Collision& collision) override;
    void OnCollisionExit(const Collision& collision) override;

protected:
    Ref<RigidBody> rigid;

private:
    bool Counts(Node obj) const;
    void Trigger();
};

}  // namespace brisken
