#pragma once

#include <optional>

#include "engine/core/Math.h"

namespace brisken {

// A box grown by a radius, in world space. Every collider is one: a sphere has no core, a capsule's core is a line,
// and a ray's tip has neither.
struct Volume {
    struct Gap {
        float distance = 0;  // 0 or less when they touch
        Vec3 normal;         // from the other volume to this one; zero when the cores overlap
        Vec3 point;          // on the other volume
    };

    Vec3 center;
    Quat rotation;
    Vec3 core;  // half extents
    float radius = 0;

    Bounds GetBounds() const;
    Gap GapTo(const Volume& other) const;
    bool Overlaps(const Volume& other) const;

    // Moves along the unit direction until it touches; the result's distance is the way travelled. Empty when it
    // misses, or touches from the start.
    std::optional<Gap> Cast(Vec3 direction, float distance, const Volume& other) const;
};

}  // namespace brisken
