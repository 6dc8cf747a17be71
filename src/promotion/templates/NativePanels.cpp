/*
 * Builds the four panels that show a native ad: the loading screen, the top strip, the bottom
 * strip and the recommendation. Each builder adds a NativeAdManager to the given root, leaves the
 * root hidden, and hands the manager the nodes, sprites and texts that it works on. The ad's parts
 * hang under nativeObj, so that has to be set, by AddStrip or by hand, before the picture or the
 * button is added. Ad pictures and texts start out empty. A smaller z is nearer to the player
 * throughout.
 */
#include "engine/ui/TouchArea.h"
#include "frame/kit/Kit.h"
#include "promotion/AdSpace.h"
#include "promotion/NativeAdManager.h"
#include "promotion/NativeAdTextScroll.h"
#include "promotion/TipsManager.h"
#include "promotion/templates/PromotionParts.h"

namespace brisken {
namespace {

// The centre lies half a strip inside EDGE, so the outer side meets it exactly. AddStrip mirrors
// the value for the bottom.
constexpr float STRIP_Y = adspace::EDGE - adspace::RECTANGLE_HEIGHT / 2;
constexpr Vec2 STRIP_SIZE{WHOLE_WINDOW.x, adspace::RECTANGLE_HEIGHT};
constexpr char MORE[] = "くわしく見る";

constexpr TextStyle TitleStyle(float size, float maxWidth) {
    return kit::ChalkStyle(size, maxWidth, kit::ORANGE_SHADE);
}

// Leaves the root inactive, so the panel stays hidden while it is being built and until something
// shows it.
Ref<NativeAdManager> AddPanel(Node root) {
    root.SetActive(false);
    return root.Add<NativeAdManager>();
}

// Needs panel->nativeObj. The picture is a child of the button and has the same size, so the whole
// picture can be pressed and the ad mark moves along with it.
void AddPicture(Ref<NativeAdManager> panel, At at, float scale) {
    const Vec2 size = AD_CARD_SIZE * scale;
    const Node button =
        kit::PictureButton(
            panel->nativeObj,
            {.at = {at.x, at.y, -2}, .size = size, .pressScale = 1.02f, .onClick = {panel, &NativeAdManager::ClickAd}})
            ->node;
    panel->adTex = AddSprite(button, "", {.size = size});
    // Measured from the top left corner, 34 in and 19 down, so the mark stays in the corner at
    // each panel's scale.
    AddAdMark(button, {-size.x / 2 + 34, size.y / 2 - 19});
}

void AddAdButton(Ref<NativeAdManager> panel, At at, Vec2 size) {
    kit::Button(panel->nativeObj, {.at = {at.x, at.y, -2},
                                   .size = size,
                                   .tone = kit::Tone::Green,
                                   .caption = MORE,
                                   .onClick = {panel, &NativeAdManager::ClickAdButton}});
}

// A paper strip along the top edge (side 1) or the bottom edge (side -1).
void AddStrip(Ref<NativeAdManager> panel, float side) {
    panel->nativeObj = panel->node.AddChild("Ad", {0, side * STRIP_Y, -4});
    // The touch area spans the whole strip, so touches between the picture and the button land on
    // it too.
    panel->nativeObj.Add<TouchArea>(STRIP_SIZE);
    AddSprite(panel->nativeObj, pictures::WHITE, {.size = STRIP_SIZE, .color = kit::PAPER});
    AddSprite(panel->nativeObj, pictures::WHITE,
              {.at = {0, -side * (STRIP_SIZE.y / 2 - 3)}, .size = Vec2(STRIP_SIZE.x, 6), .color = kit::WOOD});
}

// Shared by the loading screen and the top panel. AddStrip goes first, because it creates the
// nativeObj that the other parts hang on.
void AddTopAd(Ref<NativeAdManager> panel) {
    AddStrip(panel, 1);
    AddPicture(panel, {-180, 0}, 0.72f);
    panel->adTitle = AddText(panel->nativeObj, "", {176, 84}, TitleStyle(32, 340));
    panel->adDescription = AddText(panel->nativeObj, "", {176, 27}, kit::BodyStyle(25, 345));
    AddAdButton(panel, {176, -64}, {300, 88});
}

Ref<TipsManager> AddTips(Node parent, At at) {
    constexpr Vec2 SIZE{690, 280};
    const Node board = kit::Panel(parent, {.at = at, .size = SIZE, .surface = kit::Surface::Chalkboard});
    const auto tips = board.Add<TipsManager>();
    AddText(board, "ワンポイントアドバイス", {0, 78, -1}, kit::ChalkStyle(30, 0, kit::YELLOW));
    tips->textUI = AddText(board, "", {0, 0, -1}, kit::ChalkStyle(33, 610));
    AddText(board, "タッチでつぎへ", {305, -88, -1},
            kit::RightAligned(kit::ChalkStyle(22, 0, kit::WHITE.WithAlpha(0.65f))));
    // This button has no picture. It covers the whole board and lies in front of the texts, so a
    // touch anywhere on the board counts.
    kit::PictureButton(board, {.at = {0, 0, -2}, .size = SIZE, .onClick = {tips, &TipsManager::ClickTips}});
    return tips;
}

void AddLoadingParts(Ref<NativeAdManager> panel) {
    constexpr Vec2 START_SIZE{460, 130};
    const Node root = panel->node;
    // The waiting and the finished caption share one spot, so they are meant to be shown in turn,
    // not together.
    panel->loadingTextNow = AddText(root, "コートをじゅんび中…", {0, -250}, kit::CaptionStyle(40))->node;
    panel->loadingTextEnd = AddText(root, "じゅんび完了！", {0, -250}, kit::CaptionStyle(44, 0, kit::YELLOW))->node;
    panel->gaugeTex = AddGauge(root, {0, -325});
    // Each of the three curves has to start at (0, 0) and end at (1, 1); they differ only in
    // between. The third has reached just 0.15 at 0.25, but 0.7 at 0.5.
    panel->animetionCarve = {
        {{0, 0}, {1, 1, Ease::easeInOutSine}},
        {{0, 0}, {0.3f, 0.55f, Ease::easeOutQuad}, {0.6f, 0.62f}, {1, 1, Ease::easeInQuad}},
        {{0, 0}, {0.25f, 0.15f}, {0.5f, 0.7f, Ease::easeInOutSine}, {0.85f, 0.8f}, {1, 1}},
    };

    panel->startButtonUnload = kit::Button(root, {.at = {0, -480},
                                                  .size = START_SIZE,
                                                  .tone = kit::Tone::Grey,
                                                  .caption = "ちょっとまってね",
                                                  .fontSize = 36})
                                   ->node;
    // The grey button stands in for the start button and has no action, so its touch area is off
    // and it does not react to a press.
    panel->startButtonUnload.Get<TouchArea>()->SetEnabled(false);
    // The pulse scales this holder, since the button scales its own object.
    panel->startButton = root.AddChild("Start", {0, -480, -1});
    // The holder already carries the position, so the button sits at its centre and is scaled
    // about its own middle. It is as large as the grey one behind it.
    kit::Button(panel->startButton, {.size = START_SIZE,
                                     .icon = "icon_play",
                                     .caption = "スタート",
                                     .onClick = {panel, &NativeAdManager::ClickStart}});
}

}  // namespace

void AddAdMark(Node parent, At at) {
    AddSprite(parent, "ad_mark", {.at = at});
}

// Track and bar share one place. Only the bar is returned, since its fillAmount is what the caller
// changes.
Ref<Sprite> AddGauge(Node parent, At at) {
    AddSprite(parent, "ad_gauge_track", {.at = at});
    const auto bar = AddSprite(parent, "ad_gauge_bar", {.at = at});
    bar->fill = Sprite::Fill::Horizontal;
    return bar;
}

Ref<NativeAdManager> BuildLoadingPanel(Node root) {
    const auto panel = AddPanel(root);
    // Spans the window behind the panel's own parts, so a touch that misses them stops here and
    // does not reach what lies beneath.
    root.AddChild("Blocker", {0, 0, 2}).Add<TouchArea>(WHOLE_WINDOW);
    AddSprite(root, "bg_notebook", {.at = {0, 0, 2}});
    AddTopAd(panel);
    panel->tipsManager = AddTips(root, {0, 245});
    AddSprite(root, "ad_loading_rally", {.at = {0, -55}});
    AddLoadingParts(panel);
    return panel;
}

Ref<NativeAdManager> BuildTopPanel(Node root) {
    const auto panel = AddPanel(root);
    AddTopAd(panel);
    return panel;
}

// The line runs in a well whose rim fades it in and out; beyond the well, paper covers it.
Ref<NativeAdManager> BuildBottomPanel(Node root) {
    constexpr float MARQUEE_WIDTH = 700, MARQUEE_Y = 90, MARQUEE_INDENT = 30, CONTENT_Y = -32;
    const auto panel = AddPanel(root);
    AddStrip(panel, -1);
    AddSprite(panel->nativeObj, "ad_marquee_well", {.at = {0, MARQUEE_Y, 1}});
    AddSprite(panel->nativeObj, "ad_marquee_rim", {.at = {0, MARQUEE_Y, -1}});
    // The box starts at the well's left end, x = -350, and the text is indented 30 from there.
    const Node box = panel->nativeObj.AddChild("Marquee", {-MARQUEE_WIDTH / 2, MARQUEE_Y});
    const auto marquee = box.Add<NativeAdTextScroll>();
    marquee->boxWidth = MARQUEE_WIDTH;
    // The manager's description and the scroller's text are one and the same object, so whatever
    // is written as the description is what runs through the well.
    marquee->mText = panel->adDescription = AddText(box, "", {MARQUEE_INDENT, 0}, kit::LeftAligned(kit::BodyStyle(28)));
    // The covers are centred at -1100 and 1100 and are 1500 wide, so their inner edges lie at -350
    // and 350, exactly at the ends of the 700 wide well.
    for (float side : {-1.f, 1.f}) {
        constexpr Vec2 COVER{1500, 50};
        AddSprite(panel->nativeObj, pictures::WHITE,
                  {.at = {side * (MARQUEE_WIDTH + COVER.x) / 2, MARQUEE_Y}, .size = COVER, .color = kit::PAPER});
    }
    AddPicture(panel, {-190, CONTENT_Y}, 0.54f);
    AddAdButton(panel, {180, CONTENT_Y}, {300, 96});
    return panel;
}

Ref<NativeAdManager> BuildRecommendPanel(Node root) {
    const auto panel = AddPanel(root);
    kit::Backdrop(root, {.z = 2});
    const Node sheet = kit::Panel(root, {.size = {660, 720}, .title = "おすすめ"});
    // There is no strip here, so the ad's node is made by hand. It has to exist before AddPicture
    // and AddAdButton use it.
    panel->nativeObj = sheet.AddChild("Ad", {0, 0, -1});
    AddPicture(panel, {0, 135}, 1.2f);
    panel->adTitle = AddText(panel->nativeObj, "", {0, -62}, TitleStyle(40, 580));
    panel->adDescription = AddText(panel->nativeObj, "", {0, -142}, kit::BodyStyle(32, 580));
    AddAdButton(panel, {125, -265}, {330, 100});
    // Hangs on the sheet and not on nativeObj, so it does not depend on the ad's node being shown.
    // Its z of -3 equals the ad button's, which is -1 for the node and -2 for the button.
    kit::Button(sheet, {.at = {-178, -265, -3},
                        .size = {224, 100},
                        .tone = kit::Tone::Grey,
                        .caption = "とじる",
                        .onClick = {panel, &NativeAdManager::ClickClose}});
    return panel;
}

}  // namespace brisken
