#pragma once

#include "engine/effects/ParticleSystem.h"

namespace brisken {

// Destroys its object once its particle system's duration is over.
class AutoDestroyParticleSystem : public Component {
public:
    void OnStart() override { node.DestroyAfter(node.Get<ParticleSystem>()->settings.duration); }
};

}  // namespace brisken
