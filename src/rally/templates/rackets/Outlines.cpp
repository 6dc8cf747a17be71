/*
 * Makes the flat point lists that the recipes extrude, turn and patch. Most figures are written in
 * handy units and scaled to the size asked for, and symmetrical ones as a right half that Mirrored
 * completes. Points follow the edge in order, so outlines can be chained with Joined.
 */
#include "rally/templates/rackets/Outlines.h"

#include "engine/render/Shapes.h"

namespace brisken::rackets {
namespace {

Outline Scaled(Outline outline, Vec2 scale) {
    for (Vec2& point : outline) point *= scale;
    return outline;
}

}  // namespace

Vec2 Polar(float radius, float angle) {
    return shape::OnCircle(angle / 360) * radius;
}

Outline Circle(float radius, int points) {
    return shape::Ellipse(Vec2(radius), points);
}

Outline Rectangle(Vec2 size) {
    return Scaled({{1, 1}, {-1, 1}, {-1, -1}, {1, -1}}, size / 2.f);
}

Outline Heart(float width) {
    // Smoothed as an open curve before mirroring, which keeps the tip and the notch on the axis
    // sharp.
    const Outline half =
        shape::Smooth(Outline{{0, -48}, {26, -24}, {47, 6}, {46, 32}, {26, 45}, {9, 39}, {0, 26}}, 2, false);
    return Scaled(Mirrored(half), Vec2(width / 100));
}

Outline Leaf(float length, float width) {
    return Scaled(Mirrored({{0, 0}, {7, 3}, {10, 7}, {9.5, 11}, {6, 16}, {0, 20}}), Vec2(width, length) / 20.f);
}

Outline Bolt(float height) {
    return Scaled({{-1, 10}, {-5, -1.5}, {-1, -1.5}, {-3, -10}, {5.5, 2.5}, {1.5, 2.5}, {4.5, 10}}, Vec2(height / 20));
}

Outline Arc(Vec2 center, Vec2 radii, float from, float to, int steps) {
    Outline arc;
    // Both ends are included, so there are steps + 1 points, and steps must not be 0. With `from`
    // above `to` the arc runs clockwise.
    for (int i = 0; i <= steps; ++i) arc.push_back(center + radii * Polar(1, from + (to - from) * i / steps));
    return arc;
}

Outline Mirrored(const Outline& rightHalf) {
    Outline whole = rightHalf;
    for (auto point = rightHalf.rbegin(); point != rightHalf.rend(); ++point) {
        // Points on the axis are their own mirror image and would be doubled. {0, 0}, {7, 3}, {0,
        // 20} gains just {-7, 3}.
        if (point->x != 0) whole.emplace_back(-point->x, point->y);
    }
    return whole;
}

Outline Curved(const Outline& points, int steps) {
    return shape::Smooth(points, steps, true);
}

Outline Moved(Outline outline, Vec2 offset) {
    for (Vec2& point : outline) point += offset;
    return outline;
}

Outline Joined(Outline first, const Outline& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

}  // namespace brisken::rackets
