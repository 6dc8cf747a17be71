#pragma once

#include "engine/scene/Component.h"

namespace brisken {

// The 2D collider: a rectangle in its object's x-y plane. One without a button is a backdrop that swallows touches.
class TouchArea : public Component {
public:
    explicit TouchArea(Vec2 size = {}, Vec2 center = {}) : size(size), center(center) {}

    Vec2 size, center;

    bool Contains(Vec2 worldPoint) const;

    // The one live area that a touch hits: Canvas before Ui, then the smallest z, then the last in tree order.
    static Ref<TouchArea> Under(Vec2 worldPoint);
    // The same for a pixel, seen through the 2D camera.
    static Ref<TouchArea> UnderScreenPoint(Vec2 screenPoint);

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace brisken
