#include "engine/physics/Volume.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include <glm/common.hpp>

#include "engine/physics/BulletMath.h"

namespace brisken {
namespace {

constexpr float CAST_TOLERANCE = 2e-4f;
constexpr int MAX_CAST_STEPS = 32;

Vec3 NearestOnCore(const Volume& volume, Vec3 point) {
    const Vec3 local = math::Inverse(volume.rotation) * (point - volume.center);
    const Vec3 nearest = glm::clamp(local, -volume.core, volume.core);
    return nearest == local ? point : volume.center + volume.rotation * nearest;
}

// The nearest points of the two cores; the same point twice when they overlap.
std::pair<Vec3, Vec3> NearestCorePoints(const Volume& a, const Volume& b) {
    if (a.core == math::ZERO) return {a.center, NearestOnCore(b, a.center)};
    if (b.core == math::ZERO) return {NearestOnCore(a, b.center), b.center};

    btBoxShape boxA(ToBullet(a.core)), boxB(ToBullet(b.core));
    boxA.setMargin(0);
    boxB.setMargin(0);
    btGjkEpaSolver2::sResults result;
    if (!btGjkEpaSolver2::Distance(&boxA, ToBullet(a.center, a.rotation), &boxB, ToBullet(b.center, b.rotation),
                                   btVector3(1, 0, 0), result)) {
        return {a.center, a.center};
    }
    return {FromBullet(result.witnesses[0]), FromBullet(result.witnesses[1])};
}

// Far from the world's origin floats are too coarse for small gaps, so pairs are measured around one of them.
Volume RelativeTo(Volume volume, Vec3 origin) {
    volume.center -= origin;
    return volume;
}

Volume::Gap MeasureGap(const Volume& a, const Volume& b) {
    const auto [onA, onB] = NearestCorePoints(a, b);
    const Vec3 normal = math::Normalized(onA - onB);
    return {math::Distance(onA, onB) - a.radius - b.radius, normal, onB + normal * b.radius};
}

}  // namespace

Bounds Volume::GetBounds() const {
    Vec3 reach(radius);
    if (core != math::ZERO) {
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
        const float closing = -math::Dot(direction, gap.normal);
        if (closing <= 0) break;
        travelled += gap.distance / closing;
        if (travelled > distance) break;

        moving.center = direction * travelled;
        const Gap next = MeasureGap(moving, target);
        if (next.distance <= CAST_TOLERANCE) {
            // Without a radius the cores themselves touch, which leaves no normal to measure.
            return Gap{travelled, radius + other.radius > 0 ? next.normal : gap.normal, center + next.point};
        }
        gap = next;
    }
    return std::nullopt;
}

}  // namespace brisken
