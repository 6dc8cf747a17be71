#pragma once

#include "engine/scene/Component.h"

namespace brisken {

// Blinks what its object draws.
class FlashingScript : public Component {
public:
    float INTERVAL_FLASHING_TIME = 1;  // visible this long, then hidden as long

    void UpdateHandler(float value);

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace brisken
