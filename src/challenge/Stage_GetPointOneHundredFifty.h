#pragma once

#include "engine/scene/Component.h"

namespace brisken {

// Shows the stage's count as points on the HUD's line, ten to each unit counted.
class Stage_GetPointOneHundredFifty : public Component {
public:
    static constexpr int POINTS_PER_COUNT = 10;

    void OnStart() override;
    void OnUpdate() override;
};

}  // namespace brisken
