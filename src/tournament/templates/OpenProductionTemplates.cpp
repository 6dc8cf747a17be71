/*
 * Builds the opening production: a full-screen fade, a confetti burst, and a headline strip that
 * carries the tournament's name and a shuttle icon. The parts hang from one root, and references
 * to them are stored on the OpenProduction component, which is returned to the caller. The burst
 * does not play by itself and the name starts empty, so both wait for later calls through that
 * component.
 */
#include "engine/effects/ParticleSystem.h"
#include "engine/ui/Text.h"
#include "frame/effects/ParticleController.h"
#include "frame/kit/Depth.h"
#include "frame/kit/Kit.h"
#include "frame/widgets/UiSlicedController.h"
#include "tournament/OpenProduction.h"
#include "tournament/templates/Builders.h"

namespace brisken {

namespace {
constexpr float PRODUCTION_Z = kit::depth::SCREEN_FRONT + 60;
constexpr Vec2 STRIP_SIZE{300, 120};
constexpr float GLYPH = 60;
constexpr float HEADLINE_Y = 80;
constexpr Vec3 TAP_HINT_AT{0, -140, -2};

// The fanfare's burst: confetti flung out from behind the headline, which slows and flutters down over the bracket.
ParticleSettings Fanfare() {
    return {.picture = "particle_confetti",
            .playOnEnable = false,
            .burst = 70,
            .shape = ParticleSettings::Shape::Circle,
            .radius = 80,
            .lifetime = {1.8f, 2.8f},
            .speed = {380, 1000},
            .size = {22, 38},
            .angle = {0, 360},
            .spin = {-300, 300},
            .gravity = {0, -260, 0},
            .drag = 2.4f,
            .colors = {kit::YELLOW, kit::ORANGE_LIT, kit::WHITE, kit::BLUE, kit::RED, kit::GREEN},
            .colorOverLife = {{0, kit::WHITE}, {0.75f, kit::WHITE}, {1, kit::WHITE.WithAlpha(0)}},
            .maxParticles = 70};
}
}  // namespace

Ref<OpenProduction> BuildOpenProduction(Node parent) {
    const Node root = parent.AddChild("OpenProduction", {0, 0, PRODUCTION_Z});
    const auto production = root.Add<OpenProduction>();
    production->fade = kit::Backdrop(root, {.alpha = 0});
    const auto burst = AddParticles(root, Fanfare(), {0, HEADLINE_Y, -1});
    // The controller shares the particle system's node and needs its reference set before it can
    // drive the burst.
    production->openEffect = burst->node.Add<ParticleController>();
    production->openEffect->particle = burst;
    const auto strip =
        AddUiSprite<UiSlicedController>(root, "underlay44", {.at = {0, HEADLINE_Y, -2}, .size = STRIP_SIZE});
    production->tournamentNameBack = strip;
    // The font is set at ten times the wanted size and scaled back by characterSize: 600 * 0.1
    // gives 60 units. Change GLYPH, not one factor alone. The outline follows it, at 7.2 units.
    TextStyle name = kit::CaptionStyle(GLYPH * 10);
    name.characterSize = 0.1f;
    name.outline = GLYPH * 0.12f;
    production->tournamentNameText = AddText(strip->node, "", {0, 4, -1}, name);
    // Half the strip's width plus 10 puts the icon's x at -160, just beyond the left end.
    production->ballSprite = AddUiSprite(strip->node, "icon_shuttle", {.at = {-STRIP_SIZE.x / 2 - 10, 8, -2}});
    production->tapHint = AddTapHint(root, TAP_HINT_AT);
    return production;
}

}  // namespace brisken
