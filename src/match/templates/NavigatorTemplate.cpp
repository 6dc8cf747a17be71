/*
 * Builds the navigator, a character put together from sprites. The face, hands, gloom and word
 * balloon are children of the body, so they move, appear and vanish with it. CharacterManager sits
 * on the parent node and receives handles to the parts. The body starts inactive while the
 * manager's node stays active.
 */
#include "engine/effects/ParticleSystem.h"
#include "frame/effects/ParticleScaler.h"
#include "frame/kit/Depth.h"
#include "frame/kit/Style.h"
#include "match/CharacterManager.h"
#include "match/templates/Builders.h"

namespace brisken::match_templates {
namespace {

// The outer node is the switch that CharacterManager holds, and the fog with its scaler is
// underneath. Its z of -0.3 puts it in front of the hands at -0.2 and behind the word balloon at
// -0.5.
Node AddGloom(Node body) {
    const Node effect = body.AddChild("FoggyEffect", {0, 170, -0.3f});
    // Clouds fade in over the first 30% of their life and out over the rest while they grow from
    // 0.6 to 1.5, so none pops in or out. About 13 are alive at once.
    const Node fog = AddParticles(effect, {.picture = "gloom_cloud",
                                           .loop = true,
                                           .rate = 9,
                                           .shape = ParticleSettings::Shape::Box,
                                           .boxSize = {260, 60, 0},
                                           .lifetime = {1.2f, 1.8f},
                                           .speed = {25, 55},
                                           .colors = {Color::Hex(0x6C5BA8), Color::Hex(0x8A8FC8)},
                                           .colorOverLife = {{0, kit::WHITE.WithAlpha(0)},
                                                             {0.3f, kit::WHITE.WithAlpha(0.7f)},
                                                             {1, kit::WHITE.WithAlpha(0)}},
                                           .sizeOverLife = {{0, 0.6f}, {1, 1.5f}}})
                         ->node;
    fog.SetName("Foggy");
    fog.Add<ParticleScaler>();
    effect.SetActive(false);
    return effect;
}

// Turned a quarter anticlockwise about its corner, it grows upwards with the lines and leftwards with their length.
void AddWordBalloon(Ref<CharacterManager> navigator, Node body) {
    navigator->wordObj = AddSprite(body, "balloon", {.at = {0, 0, -0.5f}, .angle = 90, .pivot = pivots::BOTTOM_LEFT});
    const Node balloon = navigator->wordObj->node;
    // Given in the balloon's own turned axes: (38, -9) ends up 9 to the right of the corner and 38
    // above it.
    AddSprite(balloon, "balloon_tail", {.at = {38, -9}});

    // The manager places the text's start as if the balloon's right edge were at -144.
    const Node page = balloon.AddChild("Page", {0, 144});
    TextStyle style = kit::LeftAligned(kit::BodyStyle(28, 300));
    style.lineSpacing = 40 / style.fontSize;
    navigator->wordText = AddText(page, "", {}, style);
    // Undoes the balloon's quarter turn, so that the words read level.
    navigator->wordText->node.SetLocalEuler({0, 0, -90});
    balloon.SetActive(false);
}

}  // namespace

void AddNavigator(Node main) {
    // Nearer than the body and face, so that the hands are drawn over them.
    constexpr At HANDS_AT{0, 0, -0.2f};
    const auto navigator = main.AddChild("CharacterManager", {0, 0, kit::depth::NAVIGATOR}).Add<CharacterManager>();
    navigator->caddieSprite = AddSprite(navigator->node, "cady00_body");
    const Node body = navigator->caddieSprite->node;
    navigator->faceSprite = AddSprite(body, "cady00_face_00");
    // The cady00 character has two hand pictures at the same place and cady01 has one. They are
    // all created here under the one body.
    navigator->girlHandSprite = {AddSprite(body, "cady00_hand_00", {.at = HANDS_AT}),
                                 AddSprite(body, "cady00_hand_01", {.at = HANDS_AT})};
    navigator->boyHandSprite = AddSprite(body, "cady01_hand_00", {.at = HANDS_AT});
    navigator->showHand = true;
    navigator->foggyEffect = AddGloom(body);
    AddWordBalloon(navigator, body);
    body.SetActive(false);
}

}  // namespace brisken::match_templates
