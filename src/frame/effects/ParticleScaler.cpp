/*
 * Multiplies particle sizes in place, so repeated calls compound: 2 and then 3 leave six times the
 * size.
 */
#include "frame/effects/ParticleScaler.h"

#include "engine/effects/ParticleSystem.h"

namespace brisken {

void ParticleScaler::SetStartSize(float scale) {
    for (const Ref<ParticleSystem>& system : node.GetAllInChildren<ParticleSystem>(true)) {
        system->settings.size.low *= scale;
        system->settings.size.high *= scale;
    }
}

}  // namespace brisken
