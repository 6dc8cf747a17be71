#pragma once

#include "engine/scene/Component.h"

namespace brisken {

class Sprite;

// Washes a sliced picture of surf up the beach and back.
class SeaWaveAnimation : public Component {
public:
    static constexpr float WIDTH = 1024, HIGH_WATER = 168, LOW_WATER = 110;

    Ref<Sprite> waveSprite;
    float animTime = 1;

    void OnStart() override;

private:
    void OnUpdateAnim(float height);
};

}  // namespace brisken
