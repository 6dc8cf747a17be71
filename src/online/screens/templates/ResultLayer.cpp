/*
 * Builds the screen that covers a match with its outcome: background effects, the area's picture,
 * the result, a card for each player and the closing and share buttons. BuildOnlineResult puts an
 * OnlineResultManager on the layer and what is seen under a child, Screen, and hands the manager
 * the parts it has to change. Names and titles start empty, and the background effects start
 * switched off. The bursts for a win and a loss are not built here but handed over as functions,
 * to be run on a node of their own.
 */
#include "engine/effects/ParticleSystem.h"
#include "engine/ui/Text.h"
#include "frame/kit/Kit.h"
#include "frame/widgets/UiClippedController.h"
#include "match/templates/Celebrations.h"
#include "online/screens/OnlineResultManager.h"
#include "online/screens/templates/Builders.h"
#include "promotion/AdSpace.h"

namespace brisken::online_templates {
namespace {

constexpr float LAYER_Z = kit::depth::PAUSE;
constexpr float AREA_Y = 430;
// At -20 it stands in front of the cards, which lie at -5.
constexpr At RESULT_AT{0, 240, -20};
constexpr float CARD_WIDTH = 600, CARD_HEIGHT = 150;
// The cards are 150 high, so the player's ends at -85. The rival's tag rises above its own card to
// -87, which leaves 2 between them: closer cards would overlap there.
constexpr float PLAYER_CARD_Y = -10, RIVAL_CARD_Y = -180;
// Offsets from the card's centre. A text starts at -140 and may run 400, to 260, inside the card's
// edge at 300.
constexpr float MARK_X = -225, TEXT_X = -140;
constexpr float NAME_WIDTH = 400, TITLE_WIDTH = 400;  // 7 characters of name and 12 of title fit unshrunk
// The share buttons' captions hang below them, and stay clear of the banner's strip, which the match shows.
constexpr float SHARE_X = 90, SHARE_CAPTION_FOOT = 62, BANNER_GAP = 24;
// The caption's foot is 62 below the button's centre, so with the gap of 24 the centre lies 86
// above the strip's edge.
constexpr float SHARE_Y = -adspace::BANNER_INNER_EDGE + BANNER_GAP + SHARE_CAPTION_FOOT;
// The close button is 110 high, so its foot stays 85 above the centres of the share buttons.
constexpr float CLOSE_Y = SHARE_Y + 140;

// The area picture's two halves, each its own view: the word on the left, the number on the right.
constexpr std::string_view FIRST_AREA_PICTURE = "area01";
constexpr float AREA_SPLIT = 0.5f;

void AddBackEffects(Ref<OnlineResultManager> result, Node root) {
    const Node back = root.AddChild("BackEffects", {0, 0, -2});
    const Node win = back.AddChild("BackWinEffect");
    match_templates::AddConfetti(win, 700);
    // The confetti is added somewhere below this node, so its particle system is looked up rather
    // than returned.
    result->backWinEffect = win.GetInChildren<ParticleSystem>(true);
    // The system's own node goes off, not BackWinEffect above it, so switching on the parent alone
    // would show nothing.
    result->backWinEffect->node.SetActive(false);

    result->backEffect = AddParticles(back,
                                      {.picture = "particle_streak",
                                       .loop = true,
                                       .rate = 30,
                                       .shape = ParticleSettings::Shape::Box,
                                       .boxSize = {1000, 0, 0},
                                       .lifetime = 1.4f,
                                       .speed = {900, 1200},
                                       .size = {40, 80},
                                       .colors = {Color::Hex(0xBFD8FF, 0.5f)},
                                       .colorOverLife = {{0.7f, kit::WHITE}, {1, kit::WHITE.WithAlpha(0)}}},
                                      {0, 720});
    result->backEffect->node.SetName("BackEffect");
    // A half turn about z points the emitter's up axis downwards.
    result->backEffect->node.SetLocalEuler({0, 0, 180});
    result->backEffect->node.SetActive(false);
}

// The star settings are a copy, so the new count and speed stay in this burst. The root is
// destroyed after three seconds, so each run needs a fresh node, not the lasting anchor.
void BuildWinBurst(Node root) {
    ParticleSettings stars = match_templates::StarBurst();
    stars.burst = 40;
    stars.speed = {500, 1300};
    AddParticles(root, stars, {0, 0, -5});
    root.DestroyAfter(3);
}

// The drops live 1.2 seconds at most, well within the three before their root is destroyed.
// Gravity takes 300 a second off the upward speed, so one sent up at 160 is falling at 200 by the
// end of 1.2 seconds.
void BuildLoseDrops(Node root) {
    AddParticles(root,
                 {.picture = "particle_sparkle",
                  .burst = 16,
                  .shape = ParticleSettings::Shape::Circle,
                  .radius = 120,
                  .lifetime = {0.8f, 1.2f},
                  .speed = {60, 160},
                  .size = {24, 40},
                  .gravity = {0, -300, 0},
                  .colors = {Color::Hex(0xAEB9EE), Color::Hex(0xD5F0FF)},
                  .colorOverLife = {{0.6f, kit::WHITE}, {1, kit::WHITE.WithAlpha(0)}}},
                 {0, 0, -5});
    root.DestroyAfter(3);
}

// A player's card: the mark, then the name over the title, and a tag that says whose it is.
void AddCard(Ref<OnlineResultManager> result, Node root, int entry, float y, Color tint, kit::Tone tone,
             std::string_view whose) {
    // The parts hang from the card and are placed from its centre, so y moves them together.
    const Node card = kit::Panel(
        root, {.at = {0, y, -5}, .size = {CARD_WIDTH, CARD_HEIGHT}, .surface = kit::Surface::Card, .color = tint});
    result->resultMark[entry] = AddSprite(card, "e", {.at = {MARK_X, 0, -1}});
    // The tag's centre is 4 below the card's top edge, so the tag straddles that edge.
    kit::Badge(card,
               {.at = {CARD_WIDTH / 2 - 70, CARD_HEIGHT / 2 - 4, -2}, .size = {120, 44}, .tone = tone, .text = whose});
    result->playerNameText[entry] =
        AddText(card, "", {TEXT_X, 24, -1}, kit::LeftAligned(kit::BodyStyle(46, NAME_WIDTH)));
    result->achieveNameText[entry] =
        AddText(card, "", {TEXT_X, -34, -1}, kit::LeftAligned(kit::BodyStyle(30, TITLE_WIDTH, kit::ORANGE_SHADE)));
}

}  // namespace

void BuildOnlineResult(Node layer) {
    const auto result = layer.Add<OnlineResultManager>();
    // It covers a match as its pause menu would, with a background of its own.
    const Node root = layer.AddChild("Screen", {0, 0, LAYER_Z});
    // Fully transparent, so it is the background picture that hides the match.
    kit::Backdrop(root, {.z = 0, .alpha = 0});
    kit::Background(root, "bg_classroom");
    AddBackEffects(result, root);

    result->finalResultText = kit::Heading(root, {.text = "対戦結果"}).node;

    const Node area = root.AddChild("Area", {0, AREA_Y, -5});
    // A clipped view keeps its part where it lies in the whole picture, so the two halves meet.
    result->areaName = AddUiSprite<UiClippedController>(area, FIRST_AREA_PICTURE);
    result->areaName->SetRegionW(AREA_SPLIT);
    result->areaNo = AddUiSprite<UiClippedController>(area, FIRST_AREA_PICTURE);
    // This view starts where the first ends and takes what remains, so the widths still add up to
    // 1 if the split moves: 0.6 would leave 0.4.
    result->areaNo->SetRegionX(AREA_SPLIT);
    result->areaNo->SetRegionW(1 - AREA_SPLIT);

    const Node stage = root.AddChild("Outcome", RESULT_AT);
    result->resultSprite = AddSprite(stage, "text_lose");
    result->resultEffectAnchor = stage.AddChild("EffectAnchor", {0, 0, -10});
    // The win comes first and the loss second.
    result->resultEffect = {BuildWinBurst, BuildLoseDrops};

    // The entry is the index into the manager's arrays of marks, names and titles: 0 is the
    // player, 1 the rival.
    AddCard(result, root, 0, PLAYER_CARD_Y, Color::Hex(0xDDF0FF), kit::Tone::Blue, "あなた");
    AddCard(result, root, 1, RIVAL_CARD_Y, Color::Hex(0xFFE3E6), kit::Tone::Red, "あいて");

    kit::Button(root, {.at = {0, CLOSE_Y},
                       .size = {440, 110},
                       .icon = "icon_globe",
                       .caption = "オンラインへ戻る",
                       .pulse = true,
                       .onClick = {result, &OnlineResultManager::ClickCloseButton}});
    kit::RoundButton(root, {.at = {-SHARE_X, SHARE_Y},
                            .tone = kit::Tone::Blue,
                            .icon = "icon_share",
                            .caption = "Twitter",
                            .onClick = {result, &OnlineResultManager::ClickTwitterButton}});
    kit::RoundButton(root, {.at = {SHARE_X, SHARE_Y},
                            .tone = kit::Tone::Green,
                            .icon = "icon_chat",
                            .caption = "LINE",
                            .onClick = {result, &OnlineResultManager::ClickLineButton}});
}

}  // namespace brisken::online_templates
