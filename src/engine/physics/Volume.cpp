/*
 * Measures the gap between two convex volumes and moves one along a line until it touches the
 * other. Both rest on the nearest points of the bare cores, from which the radii are taken off
 * afterwards, so round shapes need no surface of their own. A core that is a single point is
 * handled by direct formulas, other pairs by Bullet's GJK.
 */
#include "engine/physics/Volume.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCylinderShape.h>
#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include <glm/common.hpp>

#include "engine/physics/BulletMath.h"

namespace brisken {
namespace {

// A gap this small ends a cast as a touch, since advancing towards a round surface may only come
// ever closer.
constexpr float CAST_TOLERANCE = 2e-4f;
constexpr int MAX_CAST_STEPS = 32;

// Tries the corners and edges in turn by the signs of dot products, and takes the inside when none
// of them claims the point.
Vec3 NearestOnTriangle(const std::array<Vec3, 3>& corners, Vec3 p) {
    const auto& [a, b, c] = corners;
    const Vec3 ab = b - a, ac = c - a, ap = p - a;
    const float d1 = math::Dot(ab, ap), d2 = math::Dot(ac, ap);
    if (d1 <= 0 && d2 <= 0) return a;

    const Vec3 bp = p - b;
    const float d3 = math::Dot(ab, bp), d4 = math::Dot(ac, bp);
    if (d3 >= 0 && d4 <= d3) return b;

    const float vc = d1 * d4 - d3 * d2;
    if (vc <= 0 && d1 >= 0 && d3 <= 0) return a + ab * (d1 / (d1 - d3));

    const Vec3 cp = p - c;
    const float d5 = math::Dot(ab, cp), d6 = math::Dot(ac, cp);
    if (d6 >= 0 && d5 <= d6) return c;

    const float vb = d5 * d2 - d1 * d6;
    if (vb <= 0 && d2 >= 0 && d6 <= 0) return a + ac * (d2 / (d2 - d6));

    const float va = d3 * d6 - d5 * d4;
    if (va <= 0 && d4 - d3 >= 0 && d5 - d6 >= 0) return b + (c - b) * ((d4 - d3) / ((d4 - d3) + (d5 - d6)));

    // The three values weigh the corners. For a = (0,0,0), b = (1,0,0), c = (0,1,0) and p =
    // (0.25,0.25,1) they are 0.5, 0.25 and 0.25, which gives (0.25,0.25,0).
    const float sum = va + vb + vc;
    return sum > 0 ? a + ab * (vb / sum) + ac * (vc / sum) : a;
}

Vec3 NearestOnCore(const Volume& volume, Vec3 point) {
    const Vec3 local = math::Inverse(volume.rotation) * (point - volume.center);
    Vec3 nearest;
    switch (volume.shape) {
        case Volume::Core::Box: nearest = glm::clamp(local, -volume.core, volume.core); break;
        case Volume::Core::Cylinder: {
            const float across = math::Length(Vec2(local.x, local.z));
            // Pulls a point outside the radius back onto it: at distance 2 from the axis with
            // radius 1, x and z are halved. On the axis itself nothing is divided.
            const float pull = across > volume.core.x ? volume.core.x / across : 1;
            nearest = {local.x * pull, math::Clamp(local.y, -volume.core.y, volume.core.y), local.z * pull};
            break;
        }
        case Volume::Core::Triangle: nearest = NearestOnTriangle(volume.corners, local); break;
    }
    // A point inside is returned untouched, as rotating it back could shift it by rounding and
    // leave a tiny gap with a random normal.
    return nearest == local ? point : volume.center + volume.rotation * nearest;
}

// A core as Bullet's distance query takes it, without a margin. It lives on the stack, as it is asked for often.
class CoreShape {
public:
    explicit CoreShape(const Volume& volume) {
        switch (volume.shape) {
            case Volume::Core::Box: shape = &box.emplace(ToBullet(volume.core)); break;
            case Volume::Core::Cylinder: shape = &cylinder.emplace(ToBullet(volume.core)); break;
            case Volume::Core::Triangle: {
                const auto& [a, b, c] = volume.corners;
                shape = &triangle.emplace(ToBullet(a), ToBullet(b), ToBullet(c));
                break;
            }
        }
        // Bullet's default margin would add to the radius that MeasureGap already takes off.
        shape->setMargin(0);
    }
    // `shape` points into the object's own optionals, so a copy would point into the original.
    CoreShape(const CoreShape&) = delete;
    CoreShape& operator=(const CoreShape&) = delete;

    btConvexShape* Get() const { return shape; }

private:
    std::optional<btBoxShape> box;
    std::optional<btCylinderShape> cylinder;
    std::optional<btTriangleShape> triangle;
    btConvexShape* shape = nullptr;
};

// The nearest points of the two cores; the same point twice when they overlap.
std::pair<Vec3, Vec3> NearestCorePoints(const Volume& a, const Volume& b) {
    if (a.IsPoint()) return {a.center, NearestOnCore(b, a.center)};
    if (b.IsPoint()) return {NearestOnCore(a, b.center), b.center};

    const CoreShape shapeA(a), shapeB(b);
    btGjkEpaSolver2::sResults result;
    if (!btGjkEpaSolver2::Distance(shapeA.Get(), ToBullet(a.center, a.rotation), shapeB.Get(),
                                   ToBullet(b.center, b.rotation), btVector3(1, 0, 0), result)) {
        // Bullet gives no distance when the cores overlap. Equal points make the gap minus both
        // radii, with a zero normal.
        return {a.center, a.center};
    }
    return {FromBullet(result.witnesses[0]), FromBullet(result.witnesses[1])};
}

// Far from the world's origin floats are too coarse for small gaps, so pairs are measured around one of them.
Volume RelativeTo(Volume volume, Vec3 origin) {
    volume.center -= origin;
    return volume;
}

// Spheres of radius 1 and 0.5 whose centers are 4 apart have a gap of 2.5. The point lies on b's
// surface.
Volume::Gap MeasureGap(const Volume& a, const Volume& b) {
    const auto [onA, onB] = NearestCorePoints(a, b);
    const Vec3 normal = math::Normalized(onA - onB);
    return {math::Distance(onA, onB) - a.radius - b.radius, normal, onB + normal * b.radius};
}

}  // namespace

// The corners are stored around the middle, so moving the volume means changing its center alone.
Volume Volume::Triangle(Vec3 a, Vec3 b, Vec3 c) {
    const Vec3 middle = (a + b + c) / 3.f;
    return {.center = middle, .shape = Core::Triangle, .corners = {a - middle, b - middle, c - middle}};
}

Bounds Volume::GetBounds() const {
    Vec3 reach(radius);
    if (shape == Core::Triangle) {
        // The reach is the same on both sides of the center: corners at x = -1, -1 and 2 give a
        // width of 4, not 3.
        for (const Vec3& corner : corners) reach = glm::max(reach, glm::abs(rotation * corner) + radius);
    } else if (core != math::ZERO) {
        // Adds up the rotated half axes: a box of half extents 1 turned by 45 degrees about z
        // reaches 1.41 in x and y.
        reach += glm::abs(rotation * Vec3(core.x, 0, 0)) + glm::abs(rotation * Vec3(0, core.y, 0)) +
                 glm::abs(rotation * Vec3(0, 0, core.z));
    }
    return {center, reach * 2.f};
}

Volume::Gap Volume::GapTo(const Volume& other) const {
    Gap gap = MeasureGap(RelativeTo(*this, center), RelativeTo(other, center));
    gap.point += center;
    return gap;
}

bool Volume::Overlaps(const Volume& other) const {
    // A cheap test of the bounds comes first, so the exact gap is measured only for pairs that are
    // close on all three axes.
    const Vec3 slack = (GetBounds().size + other.GetBounds().size) * 0.5f - glm::abs(center - other.center);
    return slack.x >= 0 && slack.y >= 0 && slack.z >= 0 && GapTo(other).distance <= 0;
}

// The gap between convex volumes shrinks ever more slowly, so advancing at its present rate never overshoots.
std::optional<Volume::Gap> Volume::Cast(Vec3 direction, float distance, const Volume& other) const {
    Volume moving = RelativeTo(*this, center);
    const Volume target = RelativeTo(other, center);
    Gap gap = MeasureGap(moving, target);
    if (gap.distance <= 0) return std::nullopt;

    float travelled = 0;
    for (int step = 0; step < MAX_CAST_STEPS; ++step) {
        // How much of each unit travelled closes the gap. At zero or less the volumes do not
        // approach, and being convex they will not meet later.
        const float closing = -math::Dot(direction, gap.normal);
        if (closing <= 0) break;
        // With a gap of 3 and a closing rate of 0.5 the volume can advance 6.
        travelled += gap.distance / closing;
        if (travelled > distance) break;

        // The moving volume began at the origin, so its place follows from the total way and no
        // rounding adds up.
        moving.center = direction * travelled;
        const Gap next = MeasureGap(moving, target);
        if (next.distance <= CAST_TOLERANCE) {
            // Without a radius the cores themselves touch, which leaves no normal to measure.
            return Gap{travelled, radius + other.radius > 0 ? next.normal : gap.normal, center + next.point};
        }
        // Kept for its normal too, which serves as the result's when the next step brings bare
        // cores together.
        gap = next;
    }
    // Steps that run out before the gap has closed count as a miss as well.
    return std::nullopt;
}

}  // namespace brisken
