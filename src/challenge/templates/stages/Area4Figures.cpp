// The princess, her zombies and the pen case of the last stage.
#include "challenge/templates/stages/Area4Kit.h"

namespace brisken::area4 {

using namespace stages;

namespace {

constexpr uint32_t SKIN = 0xFFE0C8, HAIR = 0xF2B33D, ZOMBIE_SKIN = 0x9CCB7A, RAGS = 0x7A6A9E, CHEEK = 0xFF9DB8;

}  // namespace

// A little princess in a pink dress, a gold crown on her hair: 0.46 tall, taller than the zombies.
Model Princess() {
    return Model{.sides = 14}
        .Cone(0.12f, 0.055f, 0.26f, PINK)
        .Cone(0.125f, 0.12f, 0.03f, WHITE)
        .Blob({0.085f, 0.085f, 0.08f}, HAIR, {0, 0.33f, 0.01f})
        .Sphere(0.075f, SKIN, {0, 0.33f, -0.012f})
        .Eyes(0.05f, 0.011f, {0, 0.335f, -0.087f})
        .Dot({0.014f, 0.01f}, CHEEK, {-0.045f, 0.31f, -0.08f})
        .Dot({0.014f, 0.01f}, CHEEK, {0.045f, 0.31f, -0.08f})
        .Cone(0.05f, 0.06f, 0.05f, YELLOW, {0, 0.405f, 0})
        .Sphere(0.012f, RED, {0, 0.43f, -0.055f});
}

// A round-headed zombie in torn purple clothes with its arms held out before it: 0.3 tall, low enough to walk into
// the pen case.
Model Zombie() {
    return Model{.sides = 12}
        .SoftBox({0.17f, 0.16f, 0.12f}, 0.03f, RAGS)
        .Box({0.05f, 0.05f, 0.05f}, CHARCOAL, {-0.045f, 0, 0})
        .Box({0.05f, 0.05f, 0.05f}, CHARCOAL, {0.045f, 0, 0})
        .Box({0.045f, 0.045f, 0.16f}, ZOMBIE_SKIN, {-0.07f, 0.11f, -0.09f})
        .Box({0.045f, 0.045f, 0.16f}, ZOMBIE_SKIN, {0.07f, 0.11f, -0.09f})
        .Sphere(0.075f, ZOMBIE_SKIN, {0, 0.225f, 0})
        .Eyes(0.055f, 0.013f, {0, 0.235f, -0.075f})
        .Box({0.04f, 0.008f, 0.01f}, INK, {0, 0.19f, -0.07f});
}

// Blue plastic with a paper label on its face; the two open sides show its pale inside.
Model PenCase() {
    const auto [length, width, depth, wall] = PEN_CASE;
    const Color inside = Lighter(BLUE, 0.5f);
    return Model()
        // The face that is the roof once it lies, toward the player as it stands.
        .Box({depth, length, wall}, BLUE, {0, 0, (wall - width) / 2})
        // The back, on the princess's side.
        .Box({wall, length, width - wall}, inside, {(depth - wall) / 2, 0, wall / 2})
        // The two ends.
        .Box({depth, wall, width - wall}, inside, {0, 0, wall / 2})
        .Box({depth, wall, width - wall}, inside, {0, length - wall, wall / 2})
        .Panel({0.3f, 0.5f}, PAPER, {0, 0.2f * length, -width / 2 - 0.002f})
        .Panel({0.2f, 0.05f}, RED, {0, 0.75f * length, -width / 2 - 0.003f});
}

}  // namespace brisken::area4
