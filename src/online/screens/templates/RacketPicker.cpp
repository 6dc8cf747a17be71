/*
 * Builds the page where the player looks through rackets and picks one. A preview with name,
 * rarity stars, gauges and super shot stands over a paged grid, whose cells are made once and
 * start hidden, so that changing pages can reuse them. Touching a cell passes its index to
 * OnlineSelect, which also handles the arrows and the change button. Heading, preview, grid and
 * change button each have their own node stored in the page, which allows them to be switched
 * separately. The whole page starts inactive.
 */
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "frame/kit/Kit.h"
#include "menus/racket/ParamGauge.h"
#include "menus/racket/ParamSuperShot.h"
#include "menus/templates/MenuParts.h"
#include "online/screens/OnlineSelect.h"
#include "online/screens/OnlineSelectList.h"
#include "online/screens/Scene_Online.h"
#include "online/screens/templates/Builders.h"

namespace brisken::online_templates {
namespace {

using kit::Surface;
using kit::Tone;

// The preview stands above a grid of four columns and three rows, the page arrows below it, the change button at the
// foot.
constexpr float PREVIEW_Y = 326;
constexpr Vec2 PREVIEW_SIZE{704, 356};
constexpr Vec2 STAGE_SIZE{300, 260};
constexpr Vec2 CELL_SIZE{140, 140};
// A 140 wide cell and a gap of 12. The board behind the grid takes its size from this too.
constexpr float CELL_PITCH = 152;
// The centre of the first row, not its top edge; the next two rows lie at -106 and -258.
constexpr float GRID_TOP_Y = 46;
constexpr int COLUMNS = 4;
constexpr float ARROWS_Y = -392;
constexpr float BUTTONS_Y = -500;
// The models are posed in the racket lists' units; these bring them to the layout's.
constexpr float CELL_MODEL_SCALE = 2.2f, PREVIEW_MODEL_SCALE = 2.1f;
constexpr float MARKER_Z = -70, MARK_Z = -60;  // in front of a cell's racket
// Every place of the page has a faint slot behind its cell, so that a page with few rackets shows where more will go.
constexpr float SLOT_Z = 5;  // between the board and the cells
constexpr Color SLOT_TINT = Color::Hex(0xD9C29C, 0.45f);

constexpr GaugeLook GAUGE{.track = {300, 28}, .captionY = 30, .fontSize = 24};

// Fills the column right of the racket: three gauges 66 apart, then the super shot's icons with
// the help button beside them.
void AddParameters(OnlineSelect& page, Node column, Ref<Scene_Online> scene) {
    using enum ParamGauge::GaugeType;
    page.powerGauge = AddParamGauge(column, 96, "パワー", kit::RED, POWER, GAUGE);
    page.controlGauge = AddParamGauge(column, 30, "コントロール", kit::BLUE, CONTROL, GAUGE);
    page.chargeGauge = AddParamGauge(column, -36, "チャージ", kit::YELLOW, CHARGE_GAUGE, GAUGE);

    // Far enough left that the help button beside it leaves the shot's badge whole.
    const Node icons = column.AddChild("SuperShot", {-58, -118});
    AddText(icons, "スーパーショット", {-92, 44}, kit::LeftAligned(kit::ChalkStyle(24, 0, kit::INK)));
    const auto shot = page.superShot = icons.Add<ParamSuperShot>();
    // Loops over the addresses of the fields, so that assigning through `icon` fills in the
    // component itself. The pictures all stand at the group's origin, and showing more than one
    // would draw them on top of each other.
    for (Node* icon : {&shot->topspinObj, &shot->robObj, &shot->dropObj, &shot->sliceObj}) {
        const char* picture = icon == &shot->topspinObj ? "super_smash"
                              : icon == &shot->robObj   ? "super_rob"
                              : icon == &shot->dropObj  ? "super_drop"
                                                        : "super_slice";
        *icon = AddSprite(icons, picture, {.scale = 0.8f})->node;
    }

    // The page's help is the scene's, as on the profile page.
    const Ref<UiButtonController> help =
        kit::RoundButton(column, {.at = {100, -112, -2},
                                  .size = 80,
                                  .tone = Tone::Green,
                                  .icon = "icon_help",
                                  .onClick = {&page, &OnlineSelect::ClickAbilityHelpButton}});
    // A second handler on the same button: the page's own is bound above, and this one brings up
    // the scene's help.
    help->AddClickEvent({scene, &Scene_Online::ClickHelp});
}

void AddPreview(Node frame, OnlineSelect& page, Ref<Scene_Online> scene) {
    page.eraserFrame = frame.AddChild("EraserFrame");
    const Node panel = kit::Panel(page.eraserFrame, {.at = {0, PREVIEW_Y, 0}, .size = PREVIEW_SIZE});
    page.racketNameText =
        AddText(panel, "", {-320, PREVIEW_SIZE.y / 2 - 42, -1}, kit::LeftAligned(kit::ChalkStyle(36, 440, kit::INK)));
    // Stars run right from x 196 in steps of 54. The third stands at 304, inside the panel's edge
    // at 352, while a fourth would be centred past it at 358, so a higher RARITY_NUM needs a
    // tighter step.
    for (int i = 0; i < OnlineSelect::RARITY_NUM; ++i) {
        page.rarity[i] =
            AddSprite(panel, "rarity_star", {.at = {196 + 54 * static_cast<float>(i), PREVIEW_SIZE.y / 2 - 42, -1}});
    }
    const Node stage = kit::Panel(panel, {.at = {-176, -26, -1}, .size = STAGE_SIZE, .surface = Surface::Inset});
    AddSprite(stage, "preview_glow", {.at = {0, 0, -1}, .size = Vec2(STAGE_SIZE.y)});
    // The previewed racket's place, well in front of the stage and its glow, so that a model with
    // depth has room before them. The scale is not set on this node but passed to the page.
    page.selectRacketAnchor = stage.AddChild("SelectRacketAnchor", {0, 0, -200});
    page.racketScaleCorr = PREVIEW_MODEL_SCALE;
    AddParameters(page, panel.AddChild("Parameters", {178, -30, -1}), scene);
}

// Builds the board, then for each place a faint slot and a cell, and last the selection frame and
// the arrows. The board is sized for three rows of four, so a LIST_NUM above 12 would run off its
// lower edge.
void AddList(Node frame, OnlineSelect& page) {
    page.selectFrame = frame.AddChild("SelectFrame");
    constexpr Vec2 BOARD_SIZE{COLUMNS * CELL_PITCH + 12, 3 * CELL_PITCH + 12};
    kit::Panel(page.selectFrame,
               {.at = {0, GRID_TOP_Y - CELL_PITCH, 10}, .size = BOARD_SIZE, .surface = Surface::Inset});
    const Node grid = page.selectFrame.AddChild("Grid", {0, GRID_TOP_Y, 0});
    for (int i = 0; i < OnlineSelect::LIST_NUM; ++i) {
        // Centres the columns on 0: they fall at -228, -76, 76 and 228. Dividing by 2.f matters,
        // since whole numbers would turn 1.5 into 1 and shift the grid. Place 5, for example, is
        // column 1 of row 1, at (-76, -152).
        const float x = CELL_PITCH * (static_cast<float>(i % COLUMNS) - (COLUMNS - 1) / 2.f);
        const int row = i / COLUMNS;
        const float y = -CELL_PITCH * static_cast<float>(row);
        // The slot is a child of the grid and not of the cell, so it stays visible while the cell
        // is inactive.
        kit::Panel(grid,
                   {.at = {x, y, SLOT_Z}, .size = CELL_SIZE - 8.f, .surface = Surface::Plate, .color = SLOT_TINT});
        // The index bound here is the place on the visible page, the same one used for
        // onlineSelectList below; the two must agree for a touch to reach the right entry.
        const Ref<UiButtonController> button = kit::PictureButton(
            grid,
            {.at = {x, y, 0}, .size = CELL_SIZE, .pressScale = 1.06f, .onClick = {&page, &OnlineSelect::ClickList, i}});
        const Node cell = button->node;
        kit::Panel(cell, {.size = CELL_SIZE, .surface = Surface::Card});
        const auto list = cell.Add<OnlineSelectList>();
        list->racketScaleCorr = CELL_MODEL_SCALE;
        list->colorIcon = AddSprite(cell, "other_color_mark", {.at = {-36, -46, MARK_Z}, .scale = 0.8f});
        list->colorIcon->node.SetActive(false);
        page.onlineSelectList[i] = list;
        cell.SetActive(false);
    }
    // One frame serves the whole grid. It sits under the same parent as the cells, so a cell's
    // local x and y can be used for it directly, and at 158 wide it reaches 9 past the cell on
    // each side.
    page.selectObjRenderer = AddSprite(grid, "select_frame", {.at = {0, 0, MARKER_Z}, .size = CELL_SIZE + 18.f})->node;
    page.selectObjRenderer.SetActive(false);

    struct Arrow {
        float x;
        const char* icon;
        const char* caption;
        void (OnlineSelect::*click)();
    };
    constexpr Arrow ARROWS[] = {
        {-270, "icon_left_double", "", &OnlineSelect::ClickArrowLeft2},
        {-150, "icon_left", "", &OnlineSelect::ClickArrowLeft},
        {150, "icon_right", "", &OnlineSelect::ClickArrowRight},
        {270, "icon_right_double", "", &OnlineSelect::ClickArrowRight2},
    };
    // Holding the handlers as member pointers lets one loop bind a different method to each arrow.
    // The double arrows stand outside the single ones, and the buttons' tops at -344 just clear
    // the board's lower edge at -340.
    for (const Arrow& arrow : ARROWS) {
        kit::RoundButton(page.selectFrame, {.at = {arrow.x, ARROWS_Y, 0},
                                            .size = 96,
                                            .tone = Tone::Blue,
                                            .icon = arrow.icon,
                                            .onClick = {&page, arrow.click}});
    }
}

}  // namespace

// Stores the page in the scene and links it back before the helpers run, since they write their
// nodes into the page and bind its methods.
void AddRacketPicker(Node root, Ref<Scene_Online> scene) {
    const Node frame = root.AddChild("RacketPicker", {0, 0, PAGE_Z});
    const Ref<OnlineSelect> page = frame.Add<OnlineSelect>();
    scene->onlineSelect = page;
    page->sceneOnline = scene;
    page->Frame = frame;

    kit::Background(frame, "bg_notebook");
    page->textFrame = frame.AddChild("TextFrame");
    kit::Heading(page->textFrame, {.text = "ラケット変更"});
    kit::BackButton(page->textFrame, {page, &OnlineSelect::ClickReturn});

    AddPreview(frame, *page, scene);
    AddList(frame, *page);

    page->buttonFrame = frame.AddChild("ButtonFrame");
    kit::Button(page->buttonFrame, {.at = {0, BUTTONS_Y, 0},
                                    .size = {400, 104},
                                    .tone = Tone::Orange,
                                    .icon = "icon_check",
                                    .caption = "これにする",
                                    .pulse = true,
                                    .onClick = {page, &OnlineSelect::ClickChange}});
    frame.SetActive(false);
}

}  // namespace brisken::online_templates
