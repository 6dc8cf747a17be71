#pragma once

#include "engine/scene/Component.h"

namespace brisken {

// The roulette's racket: its clatter on the wheel, and its shadow.
class MiniGameRacket : public Component {
public:
    static constexpr float SE_INTERVAL = 0.3f;

    Node shadow;  // lies on the wheel, and turns with the racket

    void OnUpdate() override;
    void OnCollisionEnter(const Collision& contact) override;

private:
    float seInterval = 0;
    bool isFirstHit = false;
};

}  // namespace brisken
