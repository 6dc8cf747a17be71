/*
 * Sets up the particles for a won point, a won match and a lost one. StarBurst returns plain
 * settings that a caller can change before it passes them to AddParticles, as the win effect does
 * for a bigger, longer burst. AddShower holds what confetti and streaks have in common: they loop,
 * start from a box and fall.
 */
#include "match/templates/Celebrations.h"

#include "engine/render/Screen.h"
#include "frame/kit/Style.h"
#include "match/templates/Builders.h"

namespace brisken::match_templates {
namespace {

const std::vector<Color> PARTY_COLORS{kit::YELLOW, kit::BLUE, kit::RED, kit::GREEN, kit::ORANGE_LIT, kit::WHITE};
// Opaque for the first 70% of a particle's life, then fading out. A piece of confetti that lives 4
// seconds starts to fade after 2.8.
const Gradient FADE_AT_END{{0.7f, kit::WHITE}, {1, kit::WHITE.WithAlpha(0)}};

// A box emits along its +y, so one that rains is turned over.
void AddShower(Node parent, ParticleSettings settings, float y) {
    // Loop and shape are set here, over whatever the caller passed, since the turn below relies on
    // the box.
    settings.loop = true;
    settings.shape = ParticleSettings::Shape::Box;
    AddParticles(parent, std::move(settings), {0, y})->node.SetLocalEuler({0, 0, 180});
}

}  // namespace

ParticleSettings StarBurst() {
    return {.picture = "particle_star",
            .burst = 22,
            .shape = ParticleSettings::Shape::Circle,
            .radius = 50,
            .lifetime = {0.6f, 1},
            .speed = {420, 900},
            .size = {34, 66},
            .angle = {0, 360},
            .spin = {-300, 300},
            .gravity = {0, -420, 0},
            .drag = 3.5f,
            .colors = {kit::YELLOW, kit::YELLOW, kit::ORANGE_LIT, kit::WHITE},
            .sizeOverLife = {{0.55f, 1.f}, {1, 0.f}}};
}

// The box has no height, so pieces start on a line as wide as the background. With 14 a second
// living 4 to 5 seconds, about 63 are in the air once the shower is steady.
void AddConfetti(Node parent, float height) {
    AddShower(parent,
              {.picture = "particle_confetti",
               .rate = 14,
               .boxSize = {BACKGROUND_SIZE.x, 0, 0},
               .lifetime = {4, 5},
               .speed = {200, 320},
               .size = {18, 30},
               .angle = {0, 360},
               .spin = {-260, 260},
               .colors = PARTY_COLORS,
               .colorOverLife = FADE_AT_END},
              height);
}

void BuildPointEffect(Node root) {
    AddParticles(root,
                 {.picture = "particle_ring",
                  .burst = 1,
                  .lifetime = 0.4f,
                  .speed = 0,
                  .size = 460,
                  .colorOverLife = {{0, kit::WHITE}, {1, kit::YELLOW.WithAlpha(0)}},
                  .sizeOverLife = {{0, 0.3f}, {1, 1.f, Ease::easeOutCubic}}},
                 {0, 0, -5});
    AddParticles(root, StarBurst(), {0, 0, -5});
}

void BuildWinEffect(Node root) {
    // A copy, so the changes below do not reach the stars of the point effect.
    ParticleSettings cracker = StarBurst();
    cracker.burst = 50;
    cracker.lifetime = {1, 1.8f};
    cracker.speed = {500, 1500};
    cracker.colors = PARTY_COLORS;
    AddParticles(root, cracker);
    AddConfetti(root, 550);
}

// Streaks start 40 above the layout's top edge, if the root is in its middle. At 1000 to 1300 a
// second for 1.3 seconds they cover 1300 to 1690 units.
void BuildLoseEffect(Node root) {
    AddShower(root,
              {.picture = "particle_streak",
               .rate = 36,
               .boxSize = {BACKGROUND_SIZE.x, 0, 0},
               .lifetime = 1.3f,
               .speed = {1000, 1300},
               .size = {50, 90},
               .colors = {Color::Hex(0xBFD8FF, 0.6f)},
               .colorOverLife = FADE_AT_END},
              LAYOUT_SIZE.y / 2 + 40);
}

}  // namespace brisken::match_templates
