#include "engine/effects/ParticleSystem.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "frame/effects/ParticleController.h"
#include "frame/kit/Depth.h"
#include "frame/kit/Kit.h"
#include "frame/widgets/UiSlicedController.h"
#include "tournament/LoseProduction.h"
#include "tournament/templates/Builders.h"

namespace brisken {
namespace {

constexpr Vec2 NAME_STRIP{500, 108};
constexpr float NAME_SIZE = 46;
constexpr float LETTERS_Y = 100, LETTER_SIZE = 150;
constexpr float BALL_Y = -150;
// Below the navigator's balloon, in front of the sheet behind her.
constexpr Vec3 TAP_HINT_AT{-170, -490, -25};
// Each letter is held this long after its own start, just before it would fade; let go, it fades with the backdrop.
constexpr float LETTER_LIFE = 1, LETTER_HOLD = 0.45f;

struct Letter {
    const char* picture;
    float x;
    float startDelay;  // within the production's 3 s wait for the letters
};
constexpr Letter LETTERS[] = {
    {"lose_za", -200, 0}, {"lose_n", -68, 0.15f}, {"lose_ne", 68, 0.3f}, {"lose_n", 200, 0.45f}};

// A spotlight from above one side, pointing at the ball: the beam grows along its object's x.
struct Beam {
    Vec3 from;
    float angle;
};
constexpr Beam BEAMS[] = {{{-300, 660, 0}, -69.5f}, {{300, 660, 0}, 180 + 69.5f}};

// A letter is its system's own particle, whose top follows its object's up, so that the object's turn spins it.
ParticleSettings FallingLetter(const Letter& letter) {
    return {.picture = letter.picture,
            .playOnEnable = false,
            .delay = letter.startDelay,
            .burst = 1,
            .shape = ParticleSettings::Shape::Cone,
            .coneAngle = 0,
            .lifetime = LETTER_LIFE,
            .speed = 0.01f,
            .size = LETTER_SIZE,
            .colorOverLife = {{0, Color{1, 1, 1, 0}},
                              {0.08f, Color{1, 1, 1, 1}},
                              {LETTER_HOLD / LETTER_LIFE, Color{1, 1, 1, 1}},
                              {1, Color{1, 1, 1, 0}}},
            .facing = ParticleSettings::Facing::Velocity,
            .maxParticles = 1};
}

// Drops that fall past the letters as they come down.
ParticleSettings Gloom() {
    return {.picture = "fx_drop",
            .duration = 2.5f,
            .playOnEnable = false,
            .rate = 14,
            .shape = ParticleSettings::Shape::Box,
            .boxSize = {700, 10, 0},
            .lifetime = {1.4f, 2},
            .speed = {-260, -180},
            .size = {22, 34},
            .colors = {Color::Hex(0xBFE8FF), Color::Hex(0xAEB9EE)},
            .colorOverLife = {{0, Color{1, 1, 1, 0}},
                              {0.15f, Color{1, 1, 1, 0.9f}},
                              {0.8f, Color{1, 1, 1, 0.9f}},
                              {1, Color{1, 1, 1, 0}}},
            .maxParticles = 60};
}

}  // namespace

Ref<LoseProduction> BuildLoseProduction(Node parent) {
    const Node root = parent.AddChild("LoseProduction", {0, 0, MATCH_PRODUCTION_Z});
    const auto production = root.Add<LoseProduction>();
    // The backdrop takes the taps, in front of the screen's buttons; nothing in front of it takes a touch.
    production->back = kit::Backdrop(root, {.alpha = 0, .color = Color::Hex(0x0C0A1E)});
    production->back->node.SetActive(false);

    for (const Beam& beam : BEAMS) {
        const Node light = root.AddChild("SpotLight", {beam.from.x, beam.from.y, -2});
        AddSprite(light, "spot_beam", {.color = Color{1, 1, 1, 0.85f}, .angle = beam.angle, .pivot = pivots::LEFT});
        light.SetLocalScale({0, 1, 1});
        production->spotLight.push_back(light);
    }
    production->ball = AddUiSprite(root, "fallen_shuttle", {.at = {0, BALL_Y, -3}, .color = Color{1, 1, 1, 0}});

    production->battleDataTextBack = AddRoundStrip(root, 420, production->battleDataText);
    production->userNameBack =
        AddNameStrip(root, {"underlay27", {0, 300, -4}, NAME_STRIP, NAME_SIZE}, production->userNameText);

    production->vsProduction = AddParticles(root, Gloom(), {0, 560, -5});
    for (const Letter& letter : LETTERS) {
        const Node anchor = root.AddChild("LetterAnchor", {letter.x, LETTERS_Y, -6});
        const auto system = AddParticles(anchor, FallingLetter(letter));
        const auto controller = system->node.Add<ParticleController>();
        controller->particle = system;
        controller->simulateAction.TIME = letter.startDelay + LETTER_HOLD;
        controller->simulateAction.SETTING_TIME = letter.startDelay + LETTER_HOLD;
        production->vsTextAnchor.push_back(anchor);
        production->vsText.push_back(controller);
    }

    // A dim sheet behind the navigator: only a picture, so it takes no touch from the backdrop.
    production->navigatorBack = AddScreenSheet(root, "NavigatorBack", Color::Hex(0x1E1008, 0));
    production->navigatorBack->node.SetActive(false);
    // The navigator stands below the letters, her feet clear of the banner, so that the call-out stays whole.
    production->navigatorAnchor = root.AddChild("NavigatorAnchor", {150, -330, -30});
    production->tapHint = AddTapHint(root, TAP_HINT_AT);
    return production;
}

}  // namespace brisken
