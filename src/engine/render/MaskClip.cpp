#include "engine/render/MaskClip.h"

#include <cmath>
#include <numbers>

#include "engine/ui/Mask.h"

namespace brisken {
namespace {

// Below this a mask's picture on the plane has no area.
constexpr float MIN_AREA = 1e-6f;

// The side of the line through a and b on which `inside` lies, all in the mask's own plane.
MaskClip::HalfPlane SideOf(const Node& node, Vec2 a, Vec2 b, Vec2 inside) {
    const Vec2 worldA(node.ToWorld(Vec3(a, 0))), worldB(node.ToWorld(Vec3(b, 0)));
    const Vec2 along = worldB - worldA;
    MaskClip::HalfPlane plane{{-along.y, along.x}, 0};
    plane.offset = -(plane.normal.x * worldA.x + plane.normal.y * worldA.y);
    if (plane.Distance(Vec2(node.ToWorld(Vec3(inside, 0)))) < 0) plane = {-plane.normal, -plane.offset};
    return plane;
}

// Clockwise from the top, y up.
Vec2 Direction(float turn) {
    const float angle = turn * 2 * std::numbers::pi_v<float>;
    return {std::sin(angle), std::cos(angle)};
}

std::vector<MaskClip::Region> PiecesOf(const Mask& mask) {
    const Vec2 half = mask.size * 0.5f, c = mask.center;
    const Vec2 worldX = Vec2(mask.node.Basis()[0]) * half.x, worldY = Vec2(mask.node.Basis()[1]) * half.y;
    if (half.x <= 0 || half.y <= 0 || std::abs(worldX.x * worldY.y - worldX.y * worldY.x) < MIN_AREA) return {};

    const Node& node = mask.node;
    const MaskClip::Region rect{SideOf(node, c + Vec2(-half.x, -half.y), c + Vec2(-half.x, half.y), c),
                                SideOf(node, c + Vec2(half.x, -half.y), c + Vec2(half.x, half.y), c),
                                SideOf(node, c + Vec2(-half.x, -half.y), c + Vec2(half.x, -half.y), c),
                                SideOf(node, c + Vec2(-half.x, half.y), c + Vec2(half.x, half.y), c)};
    if (mask.shape == Mask::Shape::Rect || mask.fillAmount >= 1) return {rect};
    if (mask.fillAmount <= 0) return {};

    // A sweep of up to half a turn is convex; a longer one is the right half and a sweep on from the bottom.
    const float reach = std::max(half.x, half.y);
    const Vec2 right = c + Vec2(reach, 0), left = c - Vec2(reach, 0), top = c + Vec2(0, reach);
    const float fill = mask.fillAmount;
    const MaskClip::HalfPlane beforeEnd =
        SideOf(node, c, c + Direction(fill) * reach, c + Direction(fill - 0.25f) * reach);
    MaskClip::Region first = rect;
    first.push_back(SideOf(node, c, top, right));
    if (fill <= 0.5f) {
        first.push_back(beforeEnd);
        return {first};
    }
    MaskClip::Region second = rect;
    second.push_back(SideOf(node, c, top, left));
    second.push_back(beforeEnd);
    return {first, second};
}

}  // namespace

MaskClip MaskClip::Of(const Node& node) {
    MaskClip clip;
    if (Mask::LiveCount() == 0) return clip;
    for (Node at = node; at; at = at.Parent()) {
        const Ref<Mask> mask = at.Get<Mask>();
        if (!mask || !mask->IsLive()) continue;
        clip.isClipped = true;
        clip.Intersect(PiecesOf(*mask));
        if (clip.regions.empty()) break;
    }
    return clip;
}

void MaskClip::Intersect(const std::vector<Region>& pieces) {
    std::vector<Region> both;
    for (const Region& region : regions) {
        for (const Region& piece : pieces) {
            Region& joined = both.emplace_back(region);
            joined.insert(joined.end(), piece.begin(), piece.end());
        }
    }
    regions = std::move(both);
}

}  // namespace brisken
