/*
 * Multiplies the particles' gravity once, on creation, by the local x scale of baseScaleObj.
 */
#include "match/RacketEffect.h"

#include "engine/effects/ParticleSystem.h"

namespace brisken {

void RacketEffect::OnCreate() {
    if (baseScaleObj) node.Get<ParticleSystem>()->settings.gravity *= baseScaleObj.LocalScale().x;
}

}  // namespace brisken
