#pragma once

#include "engine/physics/Volume.h"
#include "engine/scene/Component.h"

namespace brisken {

class RigidBody;

// A shape that belongs to the nearest RigidBody on or above its object, and is static without one. It follows its
// object's pose and scale. Fields may change at any time.
class Collider : public Component {
public:
    Vec3 center;
    bool isTrigger = false;
    // Seen by queries but touching nothing: for a measure such as a court, or the plane that touches are cast at.
    bool isQueryOnly = false;
    float friction = 0.6f;  // a contact takes the mean of both sides; a body goes by its first collider
    float bounciness = 0;

    Ref<RigidBody> Body() const;
    Bounds WorldBounds() const;
    // The whole; for a collider of several pieces, a box around them.
    virtual Volume WorldVolume() const = 0;
    // What contacts, triggers and queries see: the whole, or each of a mesh's triangles.
    virtual int PieceCount() const { return 1; }
    virtual Volume WorldPiece(int /*index*/) const { return WorldVolume(); }

    void OnEnable() override;
    void OnDisable() override;
};

class BoxCollider : public Collider {
public:
    explicit BoxCollider(Vec3 size = math::ONE, Vec3 boxCenter = {}) : size(size) { center = boxCenter; }

    Vec3 size;

    Volume WorldVolume() const override;
};

class SphereCollider : public Collider {
public:
    explicit SphereCollider(float radius = 0.5f) : radius(radius) {}

    float radius;

    Volume WorldVolume() const override;
};

// Stands along y.
class CapsuleCollider : public Collider {
public:
    explicit CapsuleCollider(float radius = 0.5f, float height = 2) : radius(radius), height(height) {}

    float radius;
    float height;  // from tip to tip

    Volume WorldVolume() const override;
};

// Stands along y on a flat end, and rolls on its side.
class CylinderCollider : public Collider {
public:
    explicit CylinderCollider(float radius = 0.5f, float height = 2) : radius(radius), height(height) {}

    float radius;
    float height;

    Volume WorldVolume() const override;
};

// A contact as one party sees it.
struct Collision {
    Ref<Collider> collider;  // the other party's
    Node node;               // the other party's body, or its collider's object if it has none
    Vec3 point;
    Vec3 normal;  // away from the other party
    Vec3 relativeVelocity;
};

}  // namespace brisken
