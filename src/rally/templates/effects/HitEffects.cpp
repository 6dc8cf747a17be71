#include "data/ResourceName.h"
#include "engine/scene/Templates.h"
#include "rally/templates/effects/EffectParts.h"

namespace brisken::effects {
namespace {

constexpr float HIT_SECONDS = 0.6f;
constexpr const char *RING_PICTURE = "particle_ring", *BURST = "fx_burst";

struct HitEffect {
    const char* flash;
    Color flashColor;
    const char* piece;
    int count;
    float size;
    std::array<Color, 3> colors{WHITE, WHITE, WHITE};
    float lift = -2.5f;  // the pieces' gravity
};

// By the racket table's hit-effect number.
// clang-format off
constexpr HitEffect HIT_EFFECTS[] = {
    {RING_PICTURE, WHITE,  "particle_sparkle", 5,  0.2f,  {WHITE, YELLOW, YELLOW}},
    {RING_PICTURE, SKY,    "fx_drop",          10, 0.16f, {SKY, SKY, WHITE}, -9},       // umbrella
    {RING_PICTURE, PINK,   "fx_paw",           5,  0.25f, {PINK, PINK, WHITE}},         // cat's paw
    {RING_PICTURE, YELLOW, "fx_star",          7,  0.23f, {YELLOW, YELLOW, SKY}},
    {RING_PICTURE, PINK,   "fx_heart",         7,  0.22f, {PINK, RED, PINK}, 4},
    {BURST,        ORANGE, "fx_egg",           4,  0.28f},                              // frying pan
    {"fx_slash",   WHITE,  "particle_sparkle", 7,  0.22f, {WHITE, SKY, SKY}},           // sword
    {"fx_guard",   SKY,    "fx_guard",         6,  0.2f,  {SKY, WHITE, YELLOW}, 0},     // shield
    {RING_PICTURE, YELLOW, "fx_note",          6,  0.24f, {PINK, SKY, YELLOW}, 4},      // instruments
    {RING_PICTURE, WHITE,  "fx_petal",         11, 0.17f, {PINK, WHITE, PINK}},         // flower
    {BURST,        YELLOW, "fx_star",          4,  0.16f, {YELLOW, ORANGE, WHITE}},     // a hard knock
    {BURST,        SKY,    "fx_bolt",          6,  0.26f, {YELLOW, YELLOW, WHITE}, 0},
    {RING_PICTURE, WHITE,  "fx_triangle",      6,  0.22f, {ORANGE, SKY, YELLOW}},       // set square
    {RING_PICTURE, GREEN,  "fx_bubble",        7,  0.17f, {GREEN, YELLOW, SKY}, 3},     // a hollow pop
    {RING_PICTURE, WHITE,  "fx_scrap",         7,  0.2f},                               // paper and sweepings
    {BURST,        RED,    "particle_confetti", 10, 0.13f, {RED, YELLOW, SKY}},         // a slap
    {RING_PICTURE, WHITE,  "fx_puff",          8,  0.26f, {WHITE, WHITE, Color::Hex(0xFFE0EC)}, 2},  // chalk dust
    {BURST,        WHITE,  "fx_baseball",      4,  0.19f, {WHITE, WHITE, WHITE}, -8},   // baseball glove
};
// clang-format on

void BuildHitEffect(Node root, const HitEffect& effect) {
    MakeOneShot(root, HIT_SECONDS);
    AddSparks(root, Swell(effect.flash, 0.85f, effect.flashColor));
    AddSparks(root, Rays(7, 0.5f, {WHITE, effect.flashColor}));
    ParticleSettings pieces =
        Scatter(effect.piece, effect.count, effect.size, {effect.colors.begin(), effect.colors.end()});
    pieces.gravity.y = effect.lift;
    AddSparks(root, pieces);
}

void BuildSmash(Node root) {
    MakeOneShot(root, HIT_SECONDS);
    AddSparks(root, Swell(BURST, 1.3f, ORANGE));
    AddSparks(root, Swell(RING_PICTURE, 1.7f, YELLOW, 0.3f));
    AddSparks(root, Rays(14, 0.9f, {WHITE, YELLOW, ORANGE}));
}

}  // namespace

void RegisterHitEffects() {
    int no = 0;
    for (const HitEffect& effect : HIT_EFFECTS) {
        Templates::Register(ResourceName::EFFECT_RECEIVE + std::to_string(no++),
                            [&effect](Node root) { BuildHitEffect(root, effect); });
    }
    Templates::Register(ResourceName::EFFECT_SMASH, BuildSmash);
}

}  // namespace brisken::effects
