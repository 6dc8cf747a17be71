#include "engine/effects/ParticleSystem.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "frame/effects/ParticleController.h"
#include "frame/kit/Depth.h"
#include "frame/kit/Kit.h"
#include "frame/widgets/UiSlicedController.h"
#include "tournament/TournamentRewardDialog.h"
#include "tournament/VictoryProduction.h"
#include "tournament/templates/Builders.h"

namespace brisken {
namespace {

// In front of the screen's touch blocker and navigator sheet, which would take its taps, and behind the reward
// dialog (20 units nearer), which it opens and which takes its own.
constexpr float PRODUCTION_Z = kit::depth::SCREEN_FRONT - 20;
constexpr float CHAMPION_TEXT_Z = kit::depth::SCREEN - 80;
constexpr float NAVIGATOR_SHEET_Z = -2;  // in front of the backdrop, behind the fireworks (-5) and the name (-10)
constexpr Vec2 NAME_STRIP{540, 112};
constexpr float NAME_SIZE = 48;
// Under the start button, clear of the points pop-up, in front of the fireworks.
constexpr Vec3 TAP_HINT_AT{-170, -552, -14};
// The title is held while it is whole, and lets go for its last 0.6 s.
constexpr float TITLE_LIFE = 1.2f, TITLE_HOLD = 0.6f;

const Gradient POP_AND_FADE{
    {0, Color{1, 1, 1, 0}}, {0.08f, Color{1, 1, 1, 1}}, {0.55f, Color{1, 1, 1, 1}}, {1, Color{1, 1, 1, 0}}};

// The title is the root system's own particle, so that the closing play of the root alone lets it go.
ParticleSettings Title() {
    return {.picture = "victory_title",
            .playOnEnable = false,
            .burst = 1,
            .lifetime = TITLE_LIFE,
            .speed = 0,
            .size = 560,
            .colorOverLife = POP_AND_FADE,
            .sizeOverLife = {{0, 2.4f}, {0.08f, 0.92f}, {0.14f, 1.f}, {1, 1.f}},
            .maxParticles = 1};
}

// Stars thrown out as the title lands; gone before it is held, so the hold leaves none hanging.
ParticleSettings TitleStars() {
    return {.picture = "particle_star",
            .playOnEnable = false,
            .delay = 0.05f,
            .burst = 36,
            .shape = ParticleSettings::Shape::Circle,
            .radius = 60,
            .lifetime = {0.35f, 0.5f},
            .speed = {380, 760},
            .size = {26, 46},
            .angle = {0, 360},
            .spin = {-300, 300},
            .drag = 3,
            .colors = {Color::Hex(0xFFD22E), Color::Hex(0xFFFFFF), Color::Hex(0xFFA040), Color::Hex(0x3DBE6C)},
            .colorOverLife = {{0, Color{1, 1, 1, 1}}, {0.7f, Color{1, 1, 1, 1}}, {1, Color{1, 1, 1, 0}}},
            .maxParticles = 40};
}

// The screen's own: a stamp over the trophy as the final's line reaches it, with confetti.
ParticleSettings ChampionStamp() {
    return {.picture = "champion_stamp",
            .playOnEnable = false,
            .burst = 1,
            .lifetime = 2.2f,
            .speed = 0,
            .size = 270,
            .colorOverLife = {{0, Color{1, 1, 1, 0}},
                              {0.06f, Color{1, 1, 1, 1}},
                              {0.8f, Color{1, 1, 1, 1}},
                              {1, Color{1, 1, 1, 0}}},
            .sizeOverLife = {{0, 2.2f}, {0.07f, 0.9f}, {0.12f, 1.f}, {1, 1.f}},
            .maxParticles = 1};
}

ParticleSettings ChampionConfetti() {
    return {.picture = "particle_confetti",
            .playOnEnable = false,
            .delay = 0.1f,
            .burst = 50,
            .shape = ParticleSettings::Shape::Cone,
            .coneAngle = 70,
            .lifetime = {1.2f, 1.9f},
            .speed = {260, 520},
            .size = {16, 26},
            .angle = {0, 360},
            .spin = {-400, 400},
            .gravity = {0, -520, 0},
            .drag = 1.5f,
            .colors = {Color::Hex(0xFFD22E), Color::Hex(0xF0465A), Color::Hex(0x2E9BF0), Color::Hex(0x3DBE6C)},
            .colorOverLife = {{0, Color{1, 1, 1, 1}}, {0.75f, Color{1, 1, 1, 1}}, {1, Color{1, 1, 1, 0}}},
            .maxParticles = 60};
}

}  // namespace

Ref<VictoryProduction> BuildVictoryProduction(Node parent, Ref<TournamentRewardDialog> rewardDialog) {
    const Node root = parent.AddChild("VictoryProduction", {0, 0, PRODUCTION_Z});
    const auto production = root.Add<VictoryProduction>();
    // The backdrop takes every tap, in front of the screen's buttons; nothing in front of it takes a touch.
    production->fireWorksManagerFade = kit::Backdrop(root, {.alpha = 0});
    production->fireWorksManagerFade->node.SetActive(false);
    production->fireWorksManager = BuildFireworksPlace(root);

    production->victoryUserNameBack =
        AddNameStrip(root, {"underlay27", {0, 160, -10}, NAME_STRIP, NAME_SIZE}, production->victoryUserName);

    const auto title = AddParticles(root, Title(), {0, 340, -12});
    AddParticles(title->node, TitleStars(), {0, 0, 1});
    const auto effect = title->node.Add<ParticleController>();
    effect->particle = title;
    effect->simulateAction.TIME = TITLE_HOLD;
    effect->simulateAction.SETTING_TIME = TITLE_HOLD;
    production->victoryEffect = effect;

    // A dim sheet behind the navigator: only a picture, so it takes no touch from the backdrop. It darkens the bracket
    // alone, so that the title, the name and the fireworks stay bright while she speaks.
    production->navigatorBack = AddScreenSheet(root, "NavigatorBack", Color::Hex(0x1E1008, 0), NAVIGATOR_SHEET_Z);
    production->navigatorBack->node.SetActive(false);
    production->navigatorAnchor = root.AddChild("NavigatorAnchor", {150, -170, -30});
    production->tapHint = AddTapHint(root, TAP_HINT_AT);
    production->tournamentRewardDialog = rewardDialog;
    return production;
}

Ref<ParticleSystem> BuildVictoryTextEffect(Node parent) {
    const auto stamp = AddParticles(parent, ChampionStamp(), {205, 150, CHAMPION_TEXT_Z});
    stamp->node.SetName("VictoryTextEffect");
    AddParticles(stamp->node, ChampionConfetti(), {0, 0, 1});
    return stamp;
}

}  // namespace brisken
