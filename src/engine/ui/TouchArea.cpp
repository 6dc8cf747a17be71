#include "engine/ui/TouchArea.h"

#include <utility>

#include <glm/mat3x3.hpp>

#include "engine/render/Camera.h"
#include "engine/scene/World.h"

namespace brisken {
namespace {

constexpr float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

}  // namespace

bool TouchArea::Contains(Vec2 worldPoint) const {
    // The rectangle as the 2D camera sees it. At scale 0 it has no area, and holds no point.
    const Vec2 across = Vec2(node.Basis()[0]) * size.x;
    const Vec2 up = Vec2(node.Basis()[1]) * size.y;
    const Vec2 offset = worldPoint - Vec2(node.ToWorld(At(center)));
    const float halfArea = std::abs(Cross(across, up)) / 2;
    return halfArea > 0 && std::abs(Cross(offset, up)) <= halfArea && std::abs(Cross(across, offset)) <= halfArea;
}

Ref<TouchArea> TouchArea::Under(Vec2 worldPoint) {
    TouchArea* nearest = nullptr;
    std::pair<bool, float> nearestDepth;
    const auto consider = [&](detail::NodeData& object) {
        if (!LAYERS_2D.Has(object.layer)) return;
        for (Component* component : object.components) {
            auto* area = dynamic_cast<TouchArea*>(component);
            if (!area || !area->IsLive() || !area->Contains(worldPoint)) continue;
            const std::pair depth{object.layer != Layer::Canvas, object.Pose().position.z};
            if (!nearest || depth <= nearestDepth) {
                nearest = area;
                nearestDepth = depth;
            }
        }
    };
    for (detail::NodeData* root : World::Get().Roots()) root->Walk(false, consider);
    return nearest;
}

Ref<TouchArea> TouchArea::UnderScreenPoint(Vec2 screenPoint) {
    const Ref<Camera> camera = Camera::Main2D();
    if (!camera) return {};
    return Under(Vec2(camera->ScreenToWorld(At(screenPoint))));
}

}  // namespace brisken
