#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace brisken {

class ParticleSystem;

// Sparks round a racket that charges a super shot. No mode charges one.
class ChargeEffect : public Component {
public:
    struct Sparks {
        Ref<ParticleSystem> system;
        Color fullColor;
    };

    std::vector<Sparks> chargeParticles;
    std::vector<Ref<ParticleSystem>> maxParticles;

    void StartCharge();
    void StopCharge();
    // 0..1: the sparks turn from white to their colour, and the full-charge ones start at 1.
    void SetChargeValue(float value);
};

}  // namespace brisken
