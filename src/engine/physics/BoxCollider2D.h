#pragma once

#include "engine/physics/Collider.h"

namespace brisken {

// The outline of a 2D body: a box in the x y plane, turned with its object. It stays out of the 3D world, which never
// sees it; its bounds, which have no depth, give a body its size, and it can be the other party of a trigger entry
// that the game makes up (Physics::SendTriggerEnter).
class BoxCollider2D final : public Collider {
public:
    explicit BoxCollider2D(Vec2 size = {1, 1}, Vec2 offset = {}) : size(size) { center = {offset.x, offset.y, 0}; }

    Vec2 size;

    Volume WorldVolume() const override;
    void OnEnable() override {}
    void OnDisable() override {}
};

}  // namespace brisken
