#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "engine/core/Math.h"

namespace brisken {

// A core grown by a radius, in world space. Every collider is one or, like a mesh, several: a sphere has no core, a
// capsule's core is a line, a box is a box without a radius, and a ray's tip has neither.
struct Volume {
    enum class Core : uint8_t {
        Box,       // of half extents `core`
        Cylinder,  // of radius core.x and half height core.y, standing along its own y; core.z is core.x
        Triangle,  // of `corners`; `core` is zero
    };

    struct Gap {
        float distance = 0;  // 0 or less when they touch
        Vec3 normal;         // from the other volume to this one; zero when the cores overlap
        Vec3 point;          // on the other volume
    };

    Vec3 center;
    Quat rotation;
    Vec3 core;  // half extents
    float radius = 0;
    Core shape = Core::Box;
    std::array<Vec3, 3> corners{};  // of a triangle, in the volume's own frame around its center

    static Volume Triangle(Vec3 a, Vec3 b, Vec3 c);

    bool IsPoint() const { return shape == Core::Box && core == math::ZERO; }
    // Around the center, so that two bounds compare by their centers.
    Bounds GetBounds() const;
    Gap GapTo(const Volume& other) const;
    bool Overlaps(const Volume& other) const;

    // Moves along the unit direction until it touches; the result's distance is the way travelled. Empty when it
    // misses, or touches from the start.
    std::optional<Gap> Cast(Vec3 direction, float distance, const Volume& other) const;
};

}  // namespace brisken
