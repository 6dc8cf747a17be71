#pragma once

#include "engine/scene/Templates.h"

namespace brisken {

// Goes straight to the main scene, for a start without the splash.
class Scene_Loading : public Component {
public:
    void OnCreate() override { Scenes::Load("Scene_Main"); }
};

}  // namespace brisken
