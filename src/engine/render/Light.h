#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace brisken {

// A light that a screen switches on and off, for the models that stand in a 2D panel below its object. While it is
// enabled on an active object, those models are lit from `direction` in its colour in place of the panels' one
// fixed light; switched off, they keep the fixed light.
class Light : public Component {
public:
    Vec3 direction{-0.45f, 0.52f, -0.73f};  // toward the light, in the world
    Color color = colors::WHITE;
    float intensity = 1;

    bool IsOn() const { return IsLive(); }
    void SetOn(bool on) { SetEnabled(on); }
};

}  // namespace brisken
