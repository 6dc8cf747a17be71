#include "rally/templates/effects/EffectTemplates.h"

#include "data/ResourceName.h"
#include "engine/effects/Animator.h"
#include "engine/scene/Templates.h"
#include "frame/widgets/UiSpriteController.h"
#include "match/RacketEffect.h"
#include "rally/Geometry.h"
#include "rally/templates/effects/EffectParts.h"

namespace brisken {
namespace {

using namespace effects;
using Shape = ParticleSettings::Shape;

// A wave is made at the shuttle's centre, and lies just above the desk.
constexpr At ON_DESK{0, 0.02f - geometry::SHUTTLE_RADIUS};

void AddRipple(Node root, const char* picture, float size, Color color, float delay = 0, At at = ON_DESK) {
    ParticleSettings ripple = Swell(picture, size, color, 0.4f);
    ripple.facing = ParticleSettings::Facing::Ground;
    ripple.delay = delay;
    AddSparks(root, ripple, at);
}

ParticleSettings Upwards(ParticleSettings settings, float spread) {
    settings.shape = Shape::Cone;
    settings.coneAngle = spread;
    return settings;
}

void BuildWave(Node root) {
    MakeOneShot(root, 0.6f);
    AddRipple(root, "particle_ring", 0.9f, WHITE);
    AddRipple(root, "particle_ring", 0.55f, YELLOW, 0.08f);
    AddSparks(root, Upwards(Rays(6, 0.35f, {WHITE}), 70));
}

void BuildSmashWave(Node root) {
    MakeOneShot(root, 0.7f);
    AddRipple(root, "fx_burst", 1.2f, ORANGE);
    AddRipple(root, "particle_ring", 1.9f, WHITE);
    AddRipple(root, "particle_ring", 1.5f, YELLOW, 0.1f);
    AddSparks(root, Upwards(Rays(12, 0.8f, {WHITE, YELLOW, ORANGE}), 65));
    AddSparks(root, Upwards(Scatter("fx_star", 5, 0.18f, {YELLOW}), 60));
}

// The shuttle removes this one.
void BuildCrashWave(Node root) {
    root.SetLayer(Layer::World);
    AddSparks(root, Swell("fx_burst", 0.7f, WHITE));
    AddSparks(root, Scatter("fx_star", 4, 0.14f, {YELLOW}));
}

// Flames that rise round the boss's racket, whichever way it is turned.
void BuildBossAura(Node root) {
    ParticleSettings flames{
        .picture = "fx_flame",
        .loop = true,
        .rate = 55,
        .radius = 0.56f,
        .lifetime = {0.4f, 0.6f},
        .speed = {0.1f, 0.35f},
        .size = {0.36f, 0.58f},
        .gravity = {0, 3, 0},
        .colors = {PURPLE, Color::Hex(0x6A28C8), Color::Hex(0xE03C9C)},
        .colorOverLife = {{0, WHITE.WithAlpha(0)}, {0.25f, WHITE.WithAlpha(0.65f)}, {1, WHITE.WithAlpha(0)}},
        .sizeOverLife = {{0, 0.6f}, {0.3f, 1.f}, {1, 0.4f}}};
    // Mostly behind the head, so that the racket can still be made out.
    constexpr At HEAD{0, 0.22f, 0.2f};
    AddSparks(root, flames, HEAD)->node.Add<RacketEffect>()->baseScaleObj = root;

    ParticleSettings embers = flames;
    embers.picture = "particle_sparkle";
    embers.rate = 10;
    embers.radius = 0.6f;
    embers.size = {0.12f, 0.2f};
    embers.colors = {PINK, WHITE};
    embers.colorOverLife = {};
    AddSparks(root, embers, HEAD);
}

void BuildAppearance(Node root) {
    constexpr At FOOT{0, geometry::SURFACE_HEIGHT + 0.03f - geometry::RACKET_START.y};
    MakeOneShot(root, 1.6f);
    for (const float delay : {0.f, 0.2f, 0.4f})
        AddRipple(root, "particle_ring", 2, delay == 0.2f ? YELLOW : WHITE, delay, FOOT);

    ParticleSettings rising{.picture = "particle_streak",
                            .duration = 0.7f,
                            .rate = 45,
                            .shape = Shape::Cone,
                            .radius = 0.6f,
                            .coneAngle = 4,
                            .lifetime = {0.4f, 0.6f},
                            .speed = {2.5f, 4},
                            .size = {0.4f, 0.7f},
                            .colors = {WHITE, YELLOW, SKY},
                            .sizeOverLife = {{0, 0.2f}, {0.3f, 1.f}, {1, 0.f}},
                            .facing = ParticleSettings::Facing::Velocity};
    AddSparks(root, rising, FOOT);

    ParticleSettings stars = Scatter("fx_star", 12, 0.28f, {YELLOW, WHITE, ORANGE});
    stars.lifetime = {0.7f, 1};
    stars.speed = {5, 9};
    AddSparks(root, stars, {0, 0.8f});
}

// A 2D banner on the server's half of the screen. The far player's is this one turned round.
void BuildYourServe(Node root) {
    constexpr float SECONDS = 1.4f;
    const auto banner = AddUiSprite(root, "your_serve", {.at = {0, -90}});
    banner->ENGLISH_CHANGE_FLG = true;
    const auto animator = root.Add<Animator>();
    animator->playOnEnable = true;
    animator->clips = {{.length = SECONDS,
                        .tracks = {{.node = banner->node,
                                    .scale = {{0, Vec3(0.3f)}, {0.25f, math::ONE, Ease::easeOutBack}},
                                    .alpha = {{0, 0.f}, {0.1f, 1.f}, {SECONDS - 0.25f, 1.f}, {SECONDS, 0.f}}}}}};
    root.DestroyAfter(SECONDS);
}

}  // namespace

void RegisterEffectTemplates() {
    RegisterTrails();
    RegisterHitEffects();
    Templates::Register(ResourceName::EFFECT_WAVE, BuildWave);
    Templates::Register(ResourceName::EFFECT_SMASH_WAVE, BuildSmashWave);
    Templates::Register(ResourceName::EFFECT_CRASH_WAVE, BuildCrashWave);
    Templates::Register(ResourceName::EFFECT_YOUR_SERVE, BuildYourServe);
    Templates::Register("EffectBoss", BuildBossAura);
    Templates::Register("AppearEffect", BuildAppearance);
}

}  // namespace brisken
