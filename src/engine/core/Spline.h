#pragma once

#include <algorithm>
#include <vector>

namespace brisken {

// A Catmull-Rom curve through the points. At `position` i it is exactly at point i.
template <class Point>
Point SplinePoint(const std::vector<Point>& points, float position, bool closed = false) {
    const int count = static_cast<int>(points.size());
    const int segment = std::clamp(static_cast<int>(position), 0, std::max(count - (closed ? 1 : 2), 0));
    const auto point = [&](int offset) {
        return points[closed ? (segment + offset + count) % count : std::clamp(segment + offset, 0, count - 1)];
    };
    const Point a = point(-1), b = point(0), c = point(1), d = point(2);
    const float t = position - static_cast<float>(segment);
    if (t == 1) return c;
    return b + ((c - a) + ((a * 2.f - b * 5.f + c * 4.f - d) + ((b - c) * 3.f + d - a) * t) * t) * (t * 0.5f);
}

}  // namespace brisken
