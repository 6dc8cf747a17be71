/*
 * Finds the touch area under a point. Areas enter TouchAreaList when enabled and leave it when
 * disabled; Under tests the listed ones with Contains and settles overlaps by depth, then by tree
 * order. UnderScreenPoint first takes a pixel into the world.
 */
#include "engine/ui/TouchArea.h"

#include <algorithm>
#include <utility>

#include <glm/mat3x3.hpp>

#include "engine/render/Camera.h"
#include "engine/ui/TouchAreaList.h"

namespace brisken {
namespace {

constexpr float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

// Pairs compare the first member first and false is less than true, so Canvas wins whatever its z.
std::pair<bool, float> DepthOf(const TouchArea& area) {
    return {area.node.GetLayer() != Layer::Canvas, area.node.Position().z};
}

// Walks all active components, so Under calls it just for a tie.
TouchArea* LastInTree(const std::vector<TouchArea*>& areas) {
    TouchArea* last = nullptr;
    for (const Component* component : detail::ActiveComponents()) {
        if (const auto found = std::ranges::find(areas, component); found != areas.end()) last = *found;
    }
    return last;
}

}  // namespace

bool TouchArea::Contains(Vec2 worldPoint) const {
    // The rectangle as the 2D camera sees it. At scale 0 it has no area, and holds no point.
    const Vec2 across = Vec2(node.Basis()[0]) * size.x;
    const Vec2 up = Vec2(node.Basis()[1]) * size.y;
    const Vec2 offset = worldPoint - Vec2(node.ToWorld(At(center)));
    // For an unrotated 4 by 2 area this is 4. An offset of (2, 0) gives a cross product of 4 with
    // up, so the edge still counts.
    const float halfArea = std::abs(Cross(across, up)) / 2;
    return halfArea > 0 && std::abs(Cross(offset, up)) <= halfArea && std::abs(Cross(across, offset)) <= halfArea;
}

void TouchArea::OnEnable() {
    TouchAreaList::Get().areas.push_back(this);
}

void TouchArea::OnDisable() {
    std::erase(TouchAreaList::Get().areas, this);
}

Ref<TouchArea> TouchArea::Under(Vec2 worldPoint) {
    std::vector<TouchArea*> nearest;
    for (TouchArea* area : TouchAreaList::Get().areas) {
        if (!LAYERS_2D.Has(area->node.GetLayer()) || !area->Contains(worldPoint)) continue;
        // A nearer area throws out those found so far; an equal one joins them.
        if (!nearest.empty() && DepthOf(*area) < DepthOf(*nearest.front())) nearest.clear();
        if (nearest.empty() || DepthOf(*area) == DepthOf(*nearest.front())) nearest.push_back(area);
    }
    if (nearest.size() > 1) return LastInTree(nearest);
    return nearest.empty() ? nullptr : nearest.front();
}

Ref<TouchArea> TouchArea::UnderScreenPoint(Vec2 screenPoint) {
    const Ref<Camera> camera = Camera::Main2D();
    if (!camera) return {};
    return Under(Vec2(camera->ScreenToWorld(At(screenPoint))));
}

}  // namespace brisken
