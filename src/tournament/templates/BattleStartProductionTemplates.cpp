#include "engine/effects/ParticleSystem.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "frame/effects/ParticleController.h"
#include "frame/kit/Depth.h"
#include "frame/kit/Kit.h"
#include "frame/widgets/UiSlicedController.h"
#include "tournament/BattleStartProduction.h"
#include "tournament/templates/Builders.h"

namespace brisken {
namespace {

constexpr Vec2 NAME_STRIP{520, 112};
constexpr float NAME_SIZE = 46;
constexpr float VS_Y = 70, VS_SIZE = 210;
// Under the navigator's balloon, on the plate that it hides, clear of the other names.
constexpr Vec3 TAP_HINT_AT{-170, -295, -8};

struct Letter {
    const char* picture;
    float x;
    float startDelay;  // the second letter's also times the explosion
};
constexpr Letter VS[] = {{"vs_v", -72, 0.05f}, {"vs_s", 72, 0.3f}};

// A letter stamps down from three times its size and stays; its top points along its object's up, so the object's
// turn spins it.
ParticleSettings VsLetter(const Letter& letter) {
    return {.picture = letter.picture,
            .playOnEnable = false,
            .delay = letter.startDelay,
            .burst = 1,
            .shape = ParticleSettings::Shape::Cone,
            .coneAngle = 0,
            .lifetime = 6,
            .speed = 0.01f,
            .size = VS_SIZE,
            .colorOverLife = {{0, Color{1, 1, 1, 0}}, {0.02f, Color{1, 1, 1, 1}}, {1, Color{1, 1, 1, 1}}},
            .sizeOverLife = {{0, 3.f}, {0.035f, 1.f}, {1, 1.f}},
            .facing = ParticleSettings::Facing::Velocity,
            .maxParticles = 1};
}

// The flash and sparks behind the letters when they land.
ParticleSettings VsFlash() {
    return {.picture = "vs_flash",
            .playOnEnable = false,
            .delay = VS[1].startDelay + 0.3f,
            .burst = 1,
            .lifetime = 3.6f,
            .speed = 0,
            .size = 430,
            .colorOverLife = {{0, Color{1, 1, 1, 1}}, {0.8f, Color{1, 1, 1, 1}}, {1, Color{1, 1, 1, 0}}},
            .sizeOverLife = {{0, 0.3f}, {0.04f, 1.15f}, {0.1f, 1.f}, {1, 1.f}},
            .maxParticles = 1};
}

ParticleSettings VsSparks() {
    return {.picture = "particle_sparkle",
            .playOnEnable = false,
            .delay = VS[1].startDelay + 0.3f,
            .burst = 40,
            .shape = ParticleSettings::Shape::Circle,
            .lifetime = {0.5f, 0.9f},
            .speed = {250, 520},
            .size = {20, 38},
            .drag = 2.5f,
            .colors = {Color::Hex(0xFFD22E), Color::Hex(0xFFFFFF), Color::Hex(0xFFA040)},
            .colorOverLife = {{0, Color{1, 1, 1, 1}}, {0.6f, Color{1, 1, 1, 1}}, {1, Color{1, 1, 1, 0}}},
            .blend = Blend::Additive,
            .maxParticles = 60};
}

}  // namespace

Ref<BattleStartProduction> BuildBattleStartProduction(Node parent) {
    const Node root = parent.AddChild("BattleStartProduction", {0, 0, MATCH_PRODUCTION_Z});
    const auto production = root.Add<BattleStartProduction>();
    // The backdrop takes the tap, in front of the screen's buttons; nothing in front of it takes a touch.
    production->back = kit::Backdrop(root, {.alpha = 0});
    production->back->node.SetActive(false);

    production->battleDataTextBack = AddRoundStrip(root, 390, production->battleDataText);
    production->userNameBack[0] =
        AddNameStrip(root, {"underlay28", {-60, 240, -4}, NAME_STRIP, NAME_SIZE}, production->userNameText[0]);
    production->userNameBack[1] =
        AddNameStrip(root, {"underlay28", {60, -100, -4}, NAME_STRIP, NAME_SIZE}, production->userNameText[1]);

    production->vsProduction = AddParticles(root, VsSparks(), {0, VS_Y, -6});
    AddParticles(production->vsProduction->node, VsFlash(), {0, 0, 2});
    for (const Letter& letter : VS) {
        const auto system = AddParticles(production->vsProduction->node, VsLetter(letter), {letter.x, 0, 0});
        const auto controller = system->node.Add<ParticleController>();
        controller->particle = system;
        production->vsEffect.push_back(controller);
    }

    production->navigatorAnchor = root.AddChild("NavigatorAnchor", {150, -150, 0});
    production->tapHint = AddTapHint(root, TAP_HINT_AT);
    // The black that closes it; it stays up through the scene change, so it is no child of the backdrop.
    production->fade = AddScreenSheet(root, "Fade", Color{0, 0, 0, 0});
    return production;
}

}  // namespace brisken
