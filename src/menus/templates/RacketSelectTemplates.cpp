/*
 * Lays out the racket selection screen and wires its nodes into the components that run it.
 * BuildRacketSelect adds Scene_RacketSelect first, because the helpers hang their nodes on it and
 * store in its fields what they create. The grid gets one cell for each racket, in racket order,
 * so an index into gridCells is also the racket's number. Several parts are alternatives built on
 * the same spot, such as the three main buttons, and rely on the screen to show the right one.
 */
#include <fmt/core.h>

#include "engine/render/Screen.h"
#include "engine/ui/TouchArea.h"
#include "frame/kit/Kit.h"
#include "frame/scroll/ScrollManager.h"
#include "frame/widgets/ObjectStress.h"
#include "menus/HavePointDisplay.h"
#include "menus/racket/ParamGauge.h"
#include "menus/racket/ParamSuperShot.h"
#include "menus/racket/PleaseChoiceRacket.h"
#include "menus/racket/RacketSelectButton.h"
#include "menus/racket/RacketSelectComingSoon.h"
#include "menus/racket/RacketSelectManager.h"
#include "menus/racket/Scene_RacketSelect.h"
#include "menus/templates/MenuParts.h"

namespace brisken {
namespace {

using kit::Surface;
using kit::Tone;

constexpr Vec2 CELL_SIZE{146, 146};
// With cells 146 wide, a pitch of 158 leaves 12 between neighbours.
constexpr float CELL_PITCH = 158;
constexpr float OVER_RACKET_Z = -200;  // in front of a cell's racket
constexpr float GRID_Y = -222, GRID_HEIGHT = 340;
constexpr At MAIN_BUTTON_AT{0, -502};

// The button comes first because the card, racket, lock and mark are all its children and so
// follow its scale while it is pressed. It gets no picture of its own; the card supplies the look.
void BuildCell(Node root) {
    const auto cell = root.Add<RacketSelectButton>();
    cell->frame = kit::PictureButton(root, {.size = CELL_SIZE, .pressScale = 1.06f});
    const Node frame = cell->frame->node;
    kit::Panel(frame, {.size = CELL_SIZE, .surface = Surface::Card});
    cell->racketShowData = AddMesh(frame, {});
    cell->racketScaleCorr = 2.25f;

    // Six smaller than the cell, so 3 of the card stays visible on each side. The padlock is a
    // child of this plate, and hiding the plate hides both.
    cell->lockObjBack = kit::Panel(frame, {.at = {0, 0, OVER_RACKET_Z},
                                           .size = CELL_SIZE - 6.f,
                                           .surface = Surface::Plate,
                                           .color = Color::Hex(0x3A3050, 0.45f)});
    cell->lockObj = AddSprite(cell->lockObjBack, "icon_lock", {.at = {42, -40}, .scale = 0.72f});
    // Attached to the frame and not to the lock plate, so it can show whether or not the racket is
    // locked.
    cell->objOtherColorMark = AddSprite(frame, "other_color_mark", {.at = {-36, -50, OVER_RACKET_Z}, .scale = 0.85f});
}

// Has no button and no RacketSelectButton, so it can't be pressed or chosen, and AddCells leaves
// it out of gridCells.
void BuildComingSoonCell(Node root) {
    root.Add<RacketSelectComingSoon>();
    kit::Panel(root, {.size = CELL_SIZE, .surface = Surface::Card});
    AddSprite(root, "coming_soon", {.size = CELL_SIZE - 24.f});
}

constexpr GaugeLook GAUGE{.track = {280, 30}, .captionY = 33, .fontSize = 26};

// Puts the three gauges 70 apart, all with the same look, and the super shot below them.
void AddParameters(Ref<RacketSelectManager> preview, Node column) {
    using enum ParamGauge::GaugeType;
    preview->powerGauge = AddParamGauge(column, 104, "パワー", kit::RED, POWER, GAUGE);
    preview->controlGauge = AddParamGauge(column, 34, "コントロール", kit::BLUE, CONTROL, GAUGE);
    preview->chargeGauge = AddParamGauge(column, -36, "チャージ", kit::YELLOW, CHARGE_GAUGE, GAUGE);

    const Node icons = column.AddChild("SuperShot", {0, -132});
    AddText(icons, "スーパーショット", {-134, 55}, kit::LeftAligned(kit::ChalkStyle(26, 0, kit::INK)));
    const auto shot = preview->superShot = icons.Add<ParamSuperShot>();
    // The four pictures lie on the same spot, so no more than one of them should be visible at a
    // time.
    shot->topspinObj = AddSprite(icons, "super_smash")->node;
    shot->robObj = AddSprite(icons, "super_rob")->node;
    shot->dropObj = AddSprite(icons, "super_drop")->node;
    shot->sliceObj = AddSprite(icons, "super_slice")->node;
}

// Returns the manager with its own fields filled in; the caller still has to store it in the
// screen.
Ref<RacketSelectManager> AddPreview(Node root) {
    constexpr Vec2 STAGE_SIZE{356, 340};

    const Node panel = kit::Panel(root, {.at = {0, 224}, .size = {704, 440}});
    const auto preview = panel.Add<RacketSelectManager>();
    preview->racketNameText = AddText(panel, "", {-320, 178}, kit::LeftAligned(kit::ChalkStyle(40, 470, kit::INK)));
    // Pushed from left to right, so rarity[0] is the leftmost star.
    for (const float x : {188.f, 242.f, 296.f})
        preview->rarity.push_back(AddSprite(panel, "rarity_star", {.at = {x, 178}}));

    const Node stage = kit::Panel(panel, {.at = {-150, -26}, .size = STAGE_SIZE, .surface = Surface::Inset});
    AddSprite(stage, "preview_glow", {.size = Vec2(STAGE_SIZE.y)});
    // The touch area has exactly the size of the stage, and the manager is given the same node as
    // its hit area, so what reacts to a touch matches what is drawn.
    stage.Add<TouchArea>(STAGE_SIZE);
    preview->hitCheckArea = stage;
    // Far enough forward that the turning racket never dips behind the panel.
    preview->rootRacketOperation = stage.AddChild("Pivot", {0, 0, -300});
    // The same node serves as turning pivot and as parent for the racket, so a racket created here
    // turns with it.
    preview->racketCreateAnchor = preview->rootRacketOperation;
    preview->racketScaleCorr = 2.45f;

    AddParameters(preview, panel.AddChild("Parameters", {184, -26}));
    return preview;
}

void AddPoints(Ref<Scene_RacketSelect> screen) {
    constexpr float Y = 491;
    const kit::Labelled counter = kit::Counter(screen->node, {.at = {-196, Y}, .width = 300});
    screen->havePointDisplay = counter.node.Add<HavePointDisplay>();
    screen->havePointDisplay->havePointText = counter.text;
    // The caption is formatted from VIDEO_AD_POINT, so the number on the button follows that
    // constant.
    screen->pointGetButton =
        kit::Button(screen->node, {.at = {196, Y},
                                   .size = {310, 72},
                                   .tone = Tone::Yellow,
                                   .icon = "icon_video",
                                   .caption = fmt::format("動画で{}P", GameDataParams::VIDEO_AD_POINT),
                                   .fontSize = 30,
                                   .onClick = {screen, &Scene_RacketSelect::ClickPointGetButton}});
    AddDebugButton(counter.node, {-40, 0, -1}, "+5000", {screen->havePointDisplay, &HavePointDisplay::ClickDebug});
}

// A cell for each racket, column by column, and with an odd count a tile that fills the last column.
void AddCells(Ref<Scene_RacketSelect> screen, Ref<ScrollManager> list) {
    // The list stops with its last column one pitch short of the first one's mirror image; the shift evens that out.
    constexpr float FIRST_COLUMN_X = -278, SHIFT = CELL_PITCH / 2, FIRST_X = FIRST_COLUMN_X - SHIFT;
    constexpr int ROWS = 2;

    // The two offsets add up: 79 - 357 puts the first column at x -278. The upper row lies at y 71
    // and the lower at -87, so the cells reach from 144 down to -160, inside the list's height of
    // 340.
    const Node cells = list->scrollObj.AddChild("Shift", {SHIFT, 0}).AddChild("Cells", {FIRST_X, CELL_PITCH / 2 - 8});
    const auto add = [&](const Template& build, int no) {
        // Numbers run down a column before moving right. Number 5 gives column 2 and row 1, so it
        // goes to x 316, y -158.
        const int column = no / ROWS;
        const Node cell = Instantiate(build, cells);
        cell.SetLocalPosition({CELL_PITCH * column, -CELL_PITCH * (no % ROWS), 0});
        return cell;
    };
    const int count = GameDataParams::GetRacketNum();
    // Cells must be pushed in racket order, since nothing else here ties a cell to its racket.
    for (int no = 0; no < count; ++no) screen->gridCells.push_back(add(BuildCell, no).Get<RacketSelectButton>());
    const bool isOdd = count % ROWS != 0;
    // The tile takes the number after the last racket. With an odd count that is the free lower
    // place in the last column.
    if (isOdd) add(BuildComingSoonCell, count);
    const int fullColumns = count / ROWS;
    // Ten rackets fill five columns, which gives -790 + 714 = -76. The last column then moves from
    // x 354 to 278, the mirror image of the first one's -278.
    list->endPos = {(isOdd ? FIRST_X : 0) - CELL_PITCH * fullColumns - 2 * FIRST_X, 0, 0};
}

void AddGrid(Ref<Scene_RacketSelect> screen) {
    // The grid is built at the screen's origin; its place at GRID_Y is kept in the separate node
    // GridPlace.
    const Node holder = screen->buttonScrollAnchor = screen->node.AddChild("Grid");
    screen->singleButtonMoveAnchor = screen->node.AddChild("GridPlace", {0, GRID_Y});
    // The list must exist before the scroll bar and the cells, which are both attached to it.
    screen->scrollManager = AddSideList(holder, 0, GRID_HEIGHT);
    AddScrollBar(screen->scrollManager, -GRID_HEIGHT / 2 - 24);
    AddCells(screen, screen->scrollManager);
    // Belongs to the holder and not to the scrolling object, so scrolling the list doesn't carry
    // the frame along.
    screen->selectClubFrame = AddSelectFrame(holder, CELL_SIZE);
}

// Builds the heading for the grid and, at the same height, the prompt with its own cover for the
// band behind the cells.
void AddPrompt(Ref<Scene_RacketSelect> screen) {
    constexpr float Y = -36;
    const Node band =
        AddSprite(
            screen->node, pictures::WHITE,
            {.at = {0, GRID_Y - 18, 20}, .size = Vec2(BACKGROUND_SIZE.x, 392), .color = kit::WOOD.WithAlpha(0.45f)})
            ->node;
    band.SetName("GridBand");
    // Two people's prompt covers this heading.
    kit::Heading(screen->node, {.at = {0, Y}, .size = {320, 62}, .text = "ラケット一覧"});

    const auto prompt = screen->pleaseChoiceClub = screen->node.AddChild("Prompt", {0, Y}).Add<PleaseChoiceRacket>();
    // The prompt's node already sits at Y, so Y is taken off again: -222 - 18 + 36 = -204 here is
    // -240 on the screen, exactly over GridBand. At depth 10 it is in front of the band's 20.
    prompt->backCover = AddUiSprite(prompt->node, pictures::WHITE,
                                    {.at = {0, GRID_Y - 18 - Y, 10}, .size = Vec2(BACKGROUND_SIZE.x, 392)});
    prompt->back =
        AddUiSprite<UiSlicedController>(prompt->node, "prompt_plate_1", {.at = {0, -2}, .size = Vec2(600, 76)});
    prompt->pleaseText = AddText(prompt->node, "", {}, kit::CaptionStyle(32, 560));
    // Indexed by player. Blue and red come first to match the tones of the player buttons.
    prompt->PLAYER_COLOR = {kit::BLUE.WithAlpha(0.5f), kit::RED.WithAlpha(0.5f), kit::GREEN.WithAlpha(0.5f),
                            kit::YELLOW.WithAlpha(0.5f)};
}

void AddPlayers(Ref<Scene_RacketSelect> screen) {
    for (int no = 0; no < GameDataParams::MAX_PLAYER_NUM; ++no) {
        // The first player goes to the left and anyone else to the right, so the layout has room
        // for two.
        const float side = no == 0 ? -1 : 1;
        const std::string number = std::to_string(no + 1);
        screen->playerMark.push_back(
            AddUiSprite(screen->node, "mark_player_" + number, {.at = {38 * side, 52, OVER_RACKET_Z - 10}}));
        // One handler serves all of these buttons: no is passed along with the click and counts
        // from 0, while the caption counts from 1. The inner edge at 232 stays clear of the main
        // button, which ends at 200.
        screen->playerButton.push_back(
            kit::Button(screen->node, {.at = {292 * side, MAIN_BUTTON_AT.y},
                                       .size = {120, 108},
                                       .tone = no == 0 ? Tone::Blue : Tone::Red,
                                       .icon = "icon_retry",
                                       .caption = number + "P",
                                       .fontSize = 28,
                                       .onClick = {screen, &Scene_RacketSelect::ClickPlayerButton, no}}));
    }
}

// Called three times for the same place, so the screen must keep all but one of the results
// hidden.
Ref<UiButtonController> AddMainButton(Ref<Scene_RacketSelect> screen, const char* icon, const char* caption,
                                      void (Scene_RacketSelect::*handler)()) {
    return kit::Button(screen->node, {.at = MAIN_BUTTON_AT,
                                      .size = {400, 108},
                                      .icon = icon,
                                      .caption = caption,
                                      .pulse = true,
                                      .onClick = {screen, handler}});
}

void BuildRacketSelect(Node root) {
    const auto screen = root.Add<Scene_RacketSelect>();
    kit::Background(root, "bg_notebook");
    kit::Heading(root, {.text = "ラケット選択"});
    screen->titleButton = AddHomeButton(root, {screen, &Scene_RacketSelect::ClickTitleButton});
    screen->backButton = kit::BackButton(root, {screen, &Scene_RacketSelect::ClickReturnButton})->node;
    AddHelpButton(root, {screen, &Scene_RacketSelect::ClickHelpButton});

    AddPoints(screen);
    screen->racketSelectManager = AddPreview(root);
    AddPrompt(screen);
    AddGrid(screen);
    AddPlayers(screen);

    screen->areaSelectButton =
        AddMainButton(screen, "icon_flag", "エリア選択へ", &Scene_RacketSelect::ClickAreaSelectButton)->node;
    screen->tableSelectButton =
        AddMainButton(screen, "icon_right", "コート選択へ", &Scene_RacketSelect::ClickTableSelectButton)->node;
    // Kept as a controller, where the other two main buttons are kept as nodes, because the next
    // line needs its face.
    screen->decisionButton = AddMainButton(screen, "icon_check", "けってい", &Scene_RacketSelect::ClickDecisionButton);
    // Relies on kit::Button having put an ObjectStress on the face, so this button has to keep its
    // pulse.
    screen->decisionButtonStress = screen->decisionButton->face.Get<ObjectStress>();

    screen->help = AddHelpPanel(root, "racket_help_", {screen, &Scene_RacketSelect::ClickCloseHelpButton});
    AddDebugButton(root, {-280, 50, -500}, "All", {screen, &Scene_RacketSelect::DebugRacketOpen});
}

}  // namespace

void RegisterRacketSelectTemplates() {
    Templates::Register("Scene_RacketSelect", BuildRacketSelect);
}

}  // namespace brisken
