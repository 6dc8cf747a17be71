/*
 * Builds the gacha's title panel: the points at the top, the logo, and the board with the draws
 * for one racket and for five. The panel and the scene point at each other, and the buttons call
 * methods of GachaTitle, which can reach the scene through sceneGacha. What shows hangs from
 * active, so that node has to exist before the helpers run; it is switched off at the end, and the
 * panel stays hidden until it is turned on.
 */
#include <fmt/core.h>

#include "data/GameDataParams.h"
#include "engine/ui/Sprite.h"
#include "frame/kit/Kit.h"
#include "gacha/GachaTitle.h"
#include "gacha/Scene_Gacha.h"
#include "gacha/templates/Builders.h"
#include "menus/HavePointDisplay.h"
#include "menus/templates/MenuParts.h"

namespace brisken::gacha_templates {
namespace {

using kit::Tone;

constexpr float TOP_ROW_Y = 590;
constexpr At LOGO_AT{0, 330};
constexpr At DRAW_PANEL_AT{0, -262};

void AddPoints(Ref<GachaTitle> panel) {
    const kit::Labelled counter = kit::Counter(panel->active, {.at = {-10, TOP_ROW_Y}, .width = 290});
    panel->havePointDisplay = counter.node.Add<HavePointDisplay>();
    panel->havePointDisplay->havePointText = counter.text;
    // The display is stored before this button is made, because the button's action binds to it.
    AddDebugButton(counter.node, {-40, 0, -1}, "+5000", {panel->havePointDisplay, &HavePointDisplay::ClickDebug});

    const auto getPoints = kit::PictureButton(panel->active, {.at = {270, 572},
                                                              .size = {160, 120},
                                                              .picture = "pointget_2",
                                                              .onClick = {panel, &GachaTitle::ClickPointGet}});
    panel->getPointBt = getPoints->node.Get<Sprite>();
}

// The price tag hangs from the board and not from the button, so the button's pulse leaves it
// still. Measured from the board's middle, the button ends at 28 - 75 = -47 and the tag begins at
// -76 + 28 = -48, just below it.
Ref<UiButtonController> AddDrawButton(Node parent, float x, Tone tone, std::string_view caption, int price,
                                      Action onClick) {
    const auto button = kit::Button(parent, {.at = {x, 28},
                                             .size = {300, 150},
                                             .tone = tone,
                                             .icon = "icon_capsule",
                                             .caption = caption,
                                             .fontSize = 44,
                                             .pulse = true,
                                             .onClick = onClick});
    const Node tag = kit::Panel(
        parent,
        {.at = {x, -76, -5}, .size = {210, 56}, .surface = kit::Surface::Plate, .color = Color::Hex(0x4A2A12, 0.85f)});
    AddText(tag, fmt::format("{}P", price), {0, 1}, kit::CaptionStyle(34, 190, kit::YELLOW));
    return button;
}

void AddDrawButtons(Ref<GachaTitle> panel) {
    const Node board =
        kit::Panel(panel->active, {.at = DRAW_PANEL_AT, .size = {700, 330}, .title = "ラケットをゲット！"});
    AddDrawButton(board, -168, Tone::Orange, "1回ひく", Scene_Gacha::PLAY_POINT, {panel, &GachaTitle::ClickStart});
    AddDrawButton(board, 168, Tone::Red, "5回ひく", Scene_Gacha::PLAY_POINT_FIVE,
                  {panel, &GachaTitle::ClickStart5Gacha});
    // The board is 330 tall, so 222 below its middle puts this button's centre 57 units under its
    // lower edge.
    kit::Button(panel->active, {.at = DRAW_PANEL_AT + Vec3(0, -222, 0),
                                .size = {400, kit::MIN_TOUCH_SIZE},
                                .tone = Tone::Yellow,
                                .icon = "icon_video",
                                .caption = fmt::format("動画を見て{}P", GameDataParams::VIDEO_AD_POINT),
                                .fontSize = 32,
                                .onClick = {panel, &GachaTitle::ClickPlayMove}});
}

}  // namespace

void AddGachaTitlePanel(Node root, Ref<Scene_Gacha> scene) {
    const auto panel = root.AddChild("Title").Add<GachaTitle>();
    scene->title = panel;
    panel->sceneGacha = scene;
    panel->active = panel->node.AddChild("Active");

    kit::BackButton(panel->active, {panel, &GachaTitle::ClickReturn});
    AddPoints(panel);
    // The holder carries LOGO_AT and the logo itself starts at zero, so title can be moved or
    // scaled without regard to its place on the screen.
    panel->title = panel->active.AddChild("LogoPlace", LOGO_AT).AddChild("Logo");
    AddSprite(panel->title, "gacha_logo");
    AddDrawButtons(panel);
    panel->active.SetActive(false);
}

}  // namespace brisken::gacha_templates
