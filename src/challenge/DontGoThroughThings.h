#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Layer.h"

namespace brisken {

class Collider;
class RigidBody;
class RigidBody2D;

// Keeps a fast body from passing through thin things between two physics steps: it casts along the way the body
// went in the last step and, on a solid, puts the body back just in front of it; a trigger on the way hears an entry
// as if the body had gone in. In 2D mode it watches the object's flat body and box, in the x y plane, casting in the
// 3D world all the same.
class DontGoThroughThings : public Component {
public:
    bool m2DFlg = false;
    LayerMask layerMask = ALL_LAYERS;
    float skinWidth = 0.1f;  // share of the smallest half-size left free in front of an obstacle

    float MinimumExtent() const { return minimumExtent; }
    float PartialExtent() const { return partialExtent; }

    void OnStart() override;
    void OnPhysicsStep() override;

protected:
    float minimumExtent = 0;
    float partialExtent = 0;
    float sqrMinimumExtent = 0;
    Vec3 previousPosition;
    Ref<RigidBody> myRigidbody3D;
    Ref<Collider> myCollider3D;
    Ref<RigidBody2D> myRigidbody2D;
    Ref<Collider> myCollider2D;

private:
    Vec3 BodyPosition() const;
    void Cast(Vec3 movement);
};

}  // namespace brisken
