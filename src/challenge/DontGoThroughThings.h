#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Layer.h"

namespace brisken {

class Collider;
class RigidBody;

// Keeps a fast body from passing through thin things between two physics steps: it casts along the way the body
// went in the last step and, on a solid, puts the body back just in front of it; a trigger on the way hears an entry
// as if the body had gone in.
class DontGoThroughThings : public Component {
public:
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

private:
    void Cast(Vec3 movement);
};

}  // namespace brisken
