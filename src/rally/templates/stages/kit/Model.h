#pragma once

#include <array>
#include <vector>

#include "engine/render/Shapes.h"

namespace brisken::stages {

inline constexpr uint32_t WHITE = 0xFFFFFF, PAPER = 0xFFF8EA, INK = 0x4A2A12, CHARCOAL = 0x454552, STEEL = 0xB9C4CE;
inline constexpr uint32_t WOOD = 0xD9A566, PALE_WOOD = 0xF0CC94, DARK_WOOD = 0x9A6238, CHALKBOARD = 0x2F6B58;
inline constexpr uint32_t RED = 0xF0566A, ORANGE = 0xFF9440, YELLOW = 0xFFD84E, GREEN = 0x52C27C, BLUE = 0x4AA8F0;
inline constexpr uint32_t PINK = 0xFF9DB8, PURPLE = 0xA47CE4, LEAF = 0x62BE5C, GLASS = 0xBFE8FF;

// The bright colours in turn, for rows of books, flags and the like.
constexpr uint32_t Rainbow(int index) {
    constexpr std::array COLORS{RED, YELLOW, BLUE, GREEN, ORANGE, PURPLE, PINK};
    return COLORS[index % COLORS.size()];
}

constexpr Color Lighter(uint32_t rgb, float share = 0.35f) {
    return math::Mix(Color::Hex(rgb), colors::WHITE, share);
}
constexpr Color Darker(uint32_t rgb, float share = 0.2f) {
    return math::Mix(Color::Hex(rgb), Color::Hex(0x40203A), share);
}

// A mesh with shorthand for stacking toy blocks. Models stand on their origin and face -z.
struct Model : Mesh {
    // A whole model put into this one, so that tests can see where a stage's things stand.
    struct Part {
        Bounds bounds;  // in the part's own frame
        Placement place;
    };

    int sides = 10;  // of the round shapes added from now on
    std::vector<Part> parts;

    // `at` is the middle of the shape's underside, which it also turns about.
    Model& Box(Vec3 size, Paint paint, Vec3 at = {}, Vec3 turn = {});
    Model& SoftBox(Vec3 size, float radius, Paint paint, Vec3 at = {}, Vec3 turn = {});
    Model& Post(float radius, float height, Paint paint, Vec3 at = {}, Vec3 turn = {});
    Model& Cone(float bottomRadius, float topRadius, float height, Paint paint, Vec3 at = {}, Vec3 turn = {});
    Model& Lathe(const std::vector<Vec2>& profile, Paint paint, Vec3 at = {}, Vec3 turn = {});

    // `at` is the shape's centre.
    Model& Sphere(float radius, Paint paint, Vec3 at);
    Model& Blob(Vec3 radii, Paint paint, Vec3 at, Vec3 turn = {});
    Model& Ring(float radius, float tubeRadius, Paint paint, Vec3 at, Vec3 turn = {});
    Model& Slab(const std::vector<Vec2>& outline, float thickness, Paint paint, Vec3 at = {}, Vec3 turn = {});
    Model& Rod(const std::vector<Vec3>& path, float radius, Paint paint);

    // Flat, without an outline, and facing -z. A rectangle's `at` is the middle of its lower edge.
    Model& Panel(Vec2 size, Paint paint, Vec3 at, Vec3 turn = {});
    Model& Fade(Vec2 size, Paint bottom, Paint top, Vec3 at, Vec3 turn = {});
    Model& Cutout(const std::vector<Vec2>& outline, Paint paint, Vec3 at = {}, Vec3 turn = {});
    Model& Dot(Vec2 radii, Paint paint, Vec3 at, Vec3 turn = {});
    Model& Glow(Vec2 radii, Color middle, Vec3 at, Vec3 turn = {});  // clear at its rim
    Model& Eyes(float apart, float radius, Vec3 at);

    // Flat, without an outline, and facing up.
    Model& Patch(Vec2 size, Paint paint, Vec3 at, float yaw = 0);
    Model& Spot(Vec2 radii, Paint paint, Vec3 at);

    Model& Put(const Mesh& model, Vec3 at, float yaw = 0, float scale = 1);
};

// Turns that lay an upright shape down. FACE_UP also points its top away from the player.
inline constexpr Vec3 FACE_UP{90, 0, 0}, TOWARD_PLAYER{-90, 0, 0}, TO_THE_RIGHT{0, 0, -90};
inline constexpr std::array BOTH_SIDES{-1.f, 1.f};

}  // namespace brisken::stages
