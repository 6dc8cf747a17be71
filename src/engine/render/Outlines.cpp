/*
 * Makes 2D outlines, smooths point lists along a spline and cuts polygons into triangles. The
 * round shapes all place their points with OnCircle and run anticlockwise for positive sizes.
 * Triangulate accepts either direction, since it checks the winding itself.
 */
#include <numeric>

#include "engine/core/Spline.h"
#include "engine/render/Shapes.h"

namespace brisken::shape {
namespace {

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

template <class Point>
std::vector<Point> Smoothed(const std::vector<Point>& points, int steps, bool closed) {
    // A closed curve leaves out the repeated first point, an open one includes its last: 4 points
    // at 8 steps give 32 or 25. An open curve without points gives a count of 0 or less, hence an
    // empty result.
    const int count = (static_cast<int>(points.size()) - !closed) * steps + !closed;
    std::vector<Point> curve;
    for (int i = 0; i < count; ++i) curve.push_back(SplinePoint(points, static_cast<float>(i) / steps, closed));
    return curve;
}

}  // namespace

Vec2 OnCircle(float turns) {
    return {std::cos(turns * 2 * math::PI), std::sin(turns * 2 * math::PI)};
}

// Sums twice the signed area: the unit square taken anticlockwise gives 2. A polygon without area
// counts as clockwise.
bool IsAnticlockwise(const std::vector<Vec2>& polygon) {
    float area = 0;
    for (size_t i = 0; i < polygon.size(); ++i) area += Cross(polygon[i], polygon[(i + 1) % polygon.size()]);
    return area > 0;
}

std::vector<Vec2> Ellipse(Vec2 radii, int points) {
    std::vector<Vec2> outline;
    for (int i = 0; i < points; ++i) outline.push_back(radii * OnCircle(static_cast<float>(i) / points));
    return outline;
}

std::vector<Vec2> RoundedRect(Vec2 size, float radius, int cornerSteps) {
    constexpr Vec2 CORNERS[] = {{1, 1}, {-1, 1}, {-1, -1}, {1, -1}};
    // Staying just under half the shorter side keeps neighbouring corners from meeting in the same
    // point: 2 by 1 with radius 1 gets 0.499.
    radius = std::min(radius, 0.499f * std::min(size.x, size.y));
    std::vector<Vec2> outline;
    for (int corner = 0; corner < 4; ++corner) {
        const Vec2 center = CORNERS[corner] * (size * 0.5f - radius);
        // Both ends of the quarter turn are included, so there are 4 * (cornerSteps + 1) points.
        // `cornerSteps` is a divisor and must be at least 1.
        for (int i = 0; i <= cornerSteps; ++i) {
            outline.push_back(center + radius * OnCircle((corner + static_cast<float>(i) / cornerSteps) / 4));
        }
    }
    return outline;
}

std::vector<Vec2> Star(int tips, float outerRadius, float innerRadius) {
    std::vector<Vec2> outline;
    for (int i = 0; i < 2 * tips; ++i)
        outline.push_back((i % 2 ? innerRadius : outerRadius) * OnCircle(0.25f + 0.5f * i / tips));
    return outline;
}

std::vector<Vec2> Smooth(const std::vector<Vec2>& points, int steps, bool closed) {
    return Smoothed(points, steps, closed);
}

std::vector<Vec3> Smooth(const std::vector<Vec3>& points, int steps, bool closed) {
    return Smoothed(points, steps, closed);
}

std::vector<Vec3> InPlaneXY(const std::vector<Vec2>& outline) {
    std::vector<Vec3> path;
    for (const Vec2& point : outline) path.emplace_back(point, 0);
    return path;
}

// Cuts off one ear at a time, a corner that bends outward or is straight and has no other point in
// its triangle. The indices refer to `polygon`, the triangles run anticlockwise, and n points give
// n - 2 of them.
std::vector<uint32_t> Triangulate(const std::vector<Vec2>& polygon) {
    std::vector<uint32_t> ring(polygon.size());
    std::iota(ring.begin(), ring.end(), 0);
    if (!IsAnticlockwise(polygon)) std::ranges::reverse(ring);

    const auto corner = [&](size_t i) { return ring[i % ring.size()]; };
    const auto isEar = [&](size_t i) {
        const Vec2 a = polygon[corner(i)], b = polygon[corner(i + 1)], c = polygon[corner(i + 2)];
        return Cross(b - a, c - b) >= 0 && std::ranges::none_of(ring, [&](uint32_t other) {
                   const Vec2 p = polygon[other];
                   // Compared by position, so a repeated point does not block the ear it belongs
                   // to.
                   return p != a && p != b && p != c && Cross(b - a, p - a) >= 0 && Cross(c - b, p - b) >= 0 &&
                          Cross(a - c, p - c) >= 0;
               });
    };

    std::vector<uint32_t> triangles;
    while (ring.size() >= 3) {
        // A polygon that crosses itself may have no ear; cutting the last corner still comes to an end.
        size_t ear = 0;
        while (ear + 1 < ring.size() && !isEar(ear)) ++ear;
        triangles.insert(triangles.end(), {corner(ear), corner(ear + 1), corner(ear + 2)});
        // Removes the ear's middle corner. The remainder matters for the fallback: with 4 corners
        // left and `ear` at 3, the middle one is at 0.
        ring.erase(ring.begin() + static_cast<int>((ear + 1) % ring.size()));
    }
    return triangles;
}

}  // namespace brisken::shape
