/*
 * Recolours one firework's particle systems, hurries their fading and removes the firework after a
 * set time. Indexes follow particleList, and those out of range or without a system are ignored.
 */
#include "tournament/FireWorksEffect.h"

#include "engine/core/Time.h"
#include "engine/effects/ParticleSystem.h"

namespace brisken {

void FireWorksEffect::Init() {
    // These pointers lead into the systems themselves, so Init must run again on a clone or after
    // particleList changes.
    data.clear();
    for (const Ref<ParticleSystem>& system : particleList) data.push_back(system ? &system->settings : nullptr);
}

void FireWorksEffect::SetColor(int index, Color startColor) {
    if (index < 0 || index >= GetParticleNum() || !particleList[index]) return;
    particleList[index]->settings.colors = {startColor};
}

Color FireWorksEffect::GetColor(int index) const {
    if (index < 0 || index >= GetParticleNum() || !particleList[index]) return {};
    const std::vector<Color>& colors = particleList[index]->settings.colors;
    return colors.empty() ? Color{} : colors.front();
}

void FireWorksEffect::FadeOut(float speed) {
    isFadeOut = true;
    fadeOutSpeed = speed;
}

void FireWorksEffect::OnUpdate() {
    if (!isFadeOut) return;
    // This comes on top of normal ageing: a speed of 1 takes one extra second of life per second.
    const float cut = fadeOutSpeed * Time::Delta();
    for (const Ref<ParticleSystem>& system : particleList) {
        if (!system) continue;
        for (ParticleSystem::Particle& particle : system->LiveParticles())
            particle.SetRemainingLifetime(particle.RemainingLifetime() - cut);
    }
}

void FireWorksDestroyScript::OnUpdate() {
    if (nowTime > DestroyTime) FireWork.Destroy();
    nowTime += Time::Delta();
}

}  // namespace brisken
