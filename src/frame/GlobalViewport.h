#pragma once

#include "engine/scene/Component.h"

namespace brisken {

// Keeps the camera on its object within the letterbox of the 2D layout. Every 3D camera wants one.
class GlobalViewport : public Component {
public:
    void Apply();

    void OnEnable() override { Apply(); }
};

}  // namespace brisken
