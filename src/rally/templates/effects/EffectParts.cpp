#include "rally/templates/effects/EffectParts.h"

namespace brisken::effects {

void MakeOneShot(Node root, float seconds) {
    root.SetLayer(Layer::World);
    root.DestroyAfter(seconds);
}

Ref<ParticleSystem> AddSparks(Node parent, ParticleSettings settings, At at) {
    const auto sparks = AddParticles(parent, std::move(settings), at);
    sparks->renderQueue = SPARKS;
    return sparks;
}

ParticleSettings Swell(const char* picture, float size, Color color, float seconds) {
    return {.picture = picture,
            .burst = 1,
            .lifetime = seconds,
            .speed = 0,
            .size = size,
            .colors = {color},
            .colorOverLife = {{0.5f, WHITE}, {1, WHITE.WithAlpha(0)}},
            .sizeOverLife = {{0, 0.35f}, {1, 1.f, Ease::easeOutCubic}}};
}

ParticleSettings Rays(int count, float reach, std::vector<Color> colors) {
    return {.picture = "particle_streak",
            .burst = count,
            .shape = ParticleSettings::Shape::Circle,
            .lifetime = {0.16f, 0.22f},
            .speed = {reach * 9, reach * 12},
            .size = reach * 0.6f,
            .drag = 9,
            .colors = std::move(colors),
            .sizeOverLife = {{0, 0.3f}, {0.35f, 1.f}, {1, 0.2f}},
            .facing = ParticleSettings::Facing::Velocity};
}

ParticleSettings Scatter(const char* picture, int count, float size, std::vector<Color> colors) {
    return {.picture = picture,
            .burst = count,
            .shape = ParticleSettings::Shape::Circle,
            .lifetime = {0.34f, 0.48f},
            .speed = {3.2f, 5.2f},
            .size = {size * 0.75f, size},
            .angle = {-25, 25},
            .spin = {-140, 140},
            .gravity = {0, -2.5f, 0},
            .drag = 8,
            .colors = std::move(colors),
            .sizeOverLife = {{0, 0.2f}, {0.25f, 1.f}, {0.7f, 1.f}, {1, 0.f}}};
}

}  // namespace brisken::effects
