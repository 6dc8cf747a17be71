#pragma once

#include "engine/core/Random.h"
#include "engine/scene/Component.h"

namespace brisken {

// Starts its object at a random rotation.
class ParticleSystemRotation : public Component {
public:
    void OnStart() override {
        RandomStream& random = Random::Cosmetic();
        node.SetLocalEuler({random.Range(0.f, 360.f), random.Range(0.f, 360.f), random.Range(0.f, 360.f)});
    }
};

}  // namespace brisken
