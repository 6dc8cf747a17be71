#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Node.h"

namespace brisken {

// What the masks above an object leave of the world's x-y plane: a union of convex regions, each the intersection of
// half-planes. A 2D camera looks along z, so clipping there clips what it shows.
class MaskClip {
public:
    struct HalfPlane {
        Vec2 normal;
        float offset = 0;
        float Distance(Vec2 point) const { return normal.x * point.x + normal.y * point.y + offset; }
    };
    using Region = std::vector<HalfPlane>;

    // Walks the object and its ancestors for live masks; cheap while no mask is live anywhere.
    static MaskClip Of(const Node& node);

    bool IsClipped() const { return isClipped; }
    // Masked away altogether: a fill of 0, a size or a scale of 0.
    bool HidesAll() const { return isClipped && regions.empty(); }
    const std::vector<Region>& Regions() const { return regions; }

    // Cuts a convex polygon of points that carry their world position to one region. `Lerp(a, b, t)` makes a point
    // between two.
    template <class Point, class Lerp>
    static std::vector<Point> Cut(std::vector<Point> polygon, const Region& region, Lerp lerp);

private:
    void Intersect(const std::vector<Region>& pieces);

    bool isClipped = false;
    std::vector<Region> regions{Region{}};
};

template <class Point, class Lerp>
std::vector<Point> MaskClip::Cut(std::vector<Point> polygon, const Region& region, Lerp lerp) {
    std::vector<Point> kept;
    for (const HalfPlane& plane : region) {
        kept.clear();
        for (size_t i = 0; i < polygon.size(); ++i) {
            const Point& a = polygon[i];
            const Point& b = polygon[(i + 1) % polygon.size()];
            const float da = plane.Distance(Vec2(a.position)), db = plane.Distance(Vec2(b.position));
            if (da >= 0) kept.push_back(a);
            if ((da >= 0) != (db >= 0)) kept.push_back(lerp(a, b, da / (da - db)));
        }
        std::swap(polygon, kept);
        if (polygon.size() < 3) return {};
    }
    return polygon;
}

}  // namespace brisken
