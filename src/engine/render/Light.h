#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace brisken {

// A light that a screen switches on and off, for the models that stand in a 2D panel below its object. While it is
// enabled on an active object, those models are lit from `direction` in its colour in place of the panels' one
// fixed light; switched off, they keep the fixed light. The nearest light above a model is the one that counts.
class Light : public Component {
public:
    // What a lit model is shaded by.
    struct Lighting {
        Vec3 direction;  // toward the light, unit length
        Color color;     // multiplies the shading; alpha unused
    };

    static constexpr Vec3 PANEL_DIRECTION{-0.45f, 0.52f, -0.73f};

    Vec3 direction = PANEL_DIRECTION;  // toward the light, in the world
    Color color = colors::WHITE;
    float intensity = 1;

    bool IsOn() const { return IsLive(); }
    void SetOn(bool on) { SetEnabled(on); }

    // The panels' fixed light, or the nearest light above `node` while that one is on.
    static Lighting InPanel(Node node);
};

}  // namespace brisken
