#pragma once

#include "engine/render/Drawable.h"

namespace brisken {

// Draws its object later, or earlier, than its distance alone would.
class Material_Depth : public Component {
public:
    int DEPTH = 0;
    int RENDER_QUEUE = 0;  // the result

    void OnCreate() override { RENDER_QUEUE = node.Get<Drawable>()->renderQueue += DEPTH; }
};

}  // namespace brisken
