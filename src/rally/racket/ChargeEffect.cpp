/*
 * Tints and runs two groups of particle systems: one plays from StartCharge to StopCharge, the
 * other joins once SetChargeValue is given 1 or more.
 */
#include "rally/racket/ChargeEffect.h"

#include "engine/effects/ParticleSystem.h"

namespace brisken {

void ChargeEffect::StartCharge() {
    SetChargeValue(0);
    for (const Sparks& sparks : chargeParticles) sparks.system->Play();
}

void ChargeEffect::StopCharge() {
    for (const Sparks& sparks : chargeParticles) sparks.system->Stop();
    for (const auto& system : maxParticles) system->Stop();
}

void ChargeEffect::SetChargeValue(float value) {
    for (const Sparks& sparks : chargeParticles)
        sparks.system->color = math::Lerp(colors::WHITE, sparks.fullColor, value);
    if (value < 1) return;
    for (const auto& system : maxParticles) {
        // Repeated calls at full charge leave a running system alone.
        if (!system->IsPlaying()) system->Play();
    }
}

}  // namespace brisken
