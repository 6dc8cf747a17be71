#pragma once

#include "engine/scene/Component.h"

namespace brisken {

// Clips what is drawn on its object and below it to a rectangle of its object's x-y plane: a list's view, or, with
// Radial, the sector of that rectangle swept clockwise from the top by fillAmount, which reveals a pie. Masks inside
// masks clip to both. Only 2D cameras honour it, and touches do not.
class Mask : public Component {
public:
    enum class Shape { Rect, Radial };

    Shape shape = Shape::Rect;
    Vec2 size;
    Vec2 center;
    float fillAmount = 1;  // Radial: the share of a whole turn that shows

    // Masks live in all worlds; while there are none, drawing looks for none.
    static int LiveCount();
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace brisken
