/*
 * Builds the screen for setting up a match and the tile template for one court. The screen has two
 * pages under a shared scrollObj, the rules on top and the courts 1500 below, so moving that node
 * changes the page. Scene_MultiMenu receives the handles of the rules and the strength dialog,
 * while CourtSelectManager on the court page gets the list, the layout anchors and the start
 * button's click. scrollObj has to be set before either page is built, as both add themselves to
 * it.
 */
#include "data/ResourceName.h"
#include "engine/scene/Templates.h"
#include "frame/kit/Kit.h"
#include "frame/scroll/ScrollManager.h"
#include "menus/Thumbnail.h"
#include "menus/multi/CourtSelectManager.h"
#include "menus/multi/Scene_MultiMenu.h"
#include "menus/multi/TableSelectButton.h"
#include "menus/templates/MenuParts.h"

namespace brisken {
namespace {

using kit::Surface;
using kit::Tone;

constexpr float PAGE_PITCH = 1500;
constexpr At MAIN_BUTTON_AT{0, -498};
constexpr float ROW_WIDTH = 620, ROW_GAP = 20;
constexpr Vec2 TILE_SIZE{204, 330};

struct Choice {
    const char* caption;
    const char* icon = "";
};

// The row's origin is the middle of its buttons, so the label is placed by half their height plus
// 32: 76 up for a row of 88, 102 up for one of 140.
Node AddRowRoot(Node sheet, float y, float height, const char* label) {
    const Node row = sheet.AddChild("Row", {0, y});
    AddSprite(row, "icon_shuttle", {.at = {20 - ROW_WIDTH / 2, height / 2 + 32}, .scale = 0.55f});
    AddText(row, label, {44 - ROW_WIDTH / 2, height / 2 + 32}, kit::LeftAligned(kit::ChalkStyle(30, 0, kit::INK)));
    return row;
}

// Splits the row evenly and starts with the first choice highlighted. Adding one gap before
// dividing makes the outer edges meet the row's: two choices give a pitch of 320 and a width of
// 300 at x -160 and 160, so they span -310 to 310. choices must not be empty, since the pitch
// divides by its size and Highlight(0) needs a button.
Scene_MultiMenu::Row AddChoices(Ref<Scene_MultiMenu> screen, Node root, float height, std::vector<Choice> choices,
                                void (Scene_MultiMenu::*handler)(int)) {
    const int count = static_cast<int>(choices.size());
    const float pitch = (ROW_WIDTH + ROW_GAP) / count;
    const Vec2 size{pitch - ROW_GAP, height};

    Scene_MultiMenu::Row row;
    for (int no = 0; no < count; ++no) {
        // The handler receives the button's index and not its value, so the 21-point choice passes
        // 2.
        const Ref<UiButtonController> button = kit::Button(root, {.at = {pitch * (no - (count - 1) / 2.f), 0},
                                                                  .size = size,
                                                                  .tone = Tone::Paper,
                                                                  .icon = choices[no].icon,
                                                                  .caption = choices[no].caption,
                                                                  .fontSize = 34,
                                                                  .onClick = {screen, handler, no}});
        button->targetScale = 1.03f;
        row.buttonAnchor.push_back(button->node);
        row.buttonSprite.push_back(button->GetSprite());
    }
    // The 4 taken off here and the 18 that AddSelectFrame adds leave 7 on each side, less than
    // half the gap of 20, so the frame stays clear of the neighbours.
    row.selectFrame = AddSelectFrame(root, size - 4.f);
    row.Highlight(0);
    return row;
}

// A level's name and as many stars as it is strong, across a button of that width.
Node AddStrengthLabel(Node button, int level, float left, float right, const TextStyle& style) {
    constexpr float STAR_PITCH = 40;
    constexpr int LEVELS = Scene_MultiMenu::CPU_STRENGTH_NAMES.size();

    const Node label = button.AddChild("Level", {0, 3});
    AddText(label, Scene_MultiMenu::CPU_STRENGTH_NAMES[level], {left, 0}, kit::LeftAligned(style));
    // Stars step leftwards from right, 40 apart, with the last level's star at right itself.
    // Levels count from 0, so level 0 lights one star and level 2 lights three; the others stay as
    // faint ink shapes.
    for (int star = 0; star < LEVELS; ++star) {
        AddSprite(label, "rarity_star",
                  {.at = {right - STAR_PITCH * (LEVELS - 1 - star), 0},
                   .color = star <= level ? kit::WHITE : kit::INK.WithAlpha(0.18f),
                   .scale = 0.72f});
    }
    return label;
}

void AddStrengthRow(Ref<Scene_MultiMenu> screen, Node row) {
    constexpr Vec2 SIZE{ROW_WIDTH, 88};
    const Ref<UiButtonController> button = kit::Button(
        row, {.size = SIZE, .tone = Tone::Blue, .onClick = {screen, &Scene_MultiMenu::OpenCpuStrengthDialog}});
    button->targetScale = 1.03f;
    // The labels of all levels lie on the same spot, stored in level order, so the button is
    // legible only while a single one of them is visible.
    for (int level = 0; level < std::ssize(Scene_MultiMenu::CPU_STRENGTH_NAMES); ++level)
        screen->cpuStrengthObj.push_back(AddStrengthLabel(button->node, level, -270, 160, kit::CaptionStyle(36)));
    AddSprite(button->node, "icon_pencil", {.at = {256, 3}, .scale = 0.8f});

    // Covers the row's label as well as its button: 640 by 154 at y 20 reaches from -57 to 97,
    // past the button's edge at 44 and the label at 76. It also takes the touches.
    screen->cpuStrengthDisableObj = kit::Panel(row, {.at = {0, 20, -1},
                                                     .size = SIZE + Vec2(20, 66),
                                                     .surface = Surface::Plate,
                                                     .color = Color::Hex(0xFFF7E6, 0.75f),
                                                     .blocksTouches = true});
}

// The backdrop is given no click action, so closing and deciding go through the two lower buttons.
// The dialog hangs on the screen's node, not on scrollObj, and so stays put when the pages move.
void AddStrengthDialog(Ref<Scene_MultiMenu> screen) {
    constexpr Vec2 LEVEL_SIZE{520, 92};

    const Node dialog = screen->cpuStrengthDialog =
        screen->node.AddChild("CpuStrengthDialog", {0, 0, kit::depth::SCREEN_POPUP});
    kit::Backdrop(dialog, {.z = 10, .alpha = 0.6f});
    const Node board =
        kit::Panel(dialog, {.at = {0, 20}, .size = {640, 920}, .surface = Surface::Chalkboard, .title = "CPUの強さ"});
    screen->cpuStrengthText = AddText(board, "", {0, 346}, kit::ChalkStyle(34));

    for (int level = 0; level < std::ssize(Scene_MultiMenu::CPU_STRENGTH_NAMES); ++level) {
        const Ref<UiButtonController> button =
            kit::Button(board, {.at = {0, 226 - 112 * level},
                                .size = LEVEL_SIZE,
                                .tone = Tone::Paper,
                                .onClick = {screen, &Scene_MultiMenu::ClickCpuStrengthSelectButton, level}});
        button->targetScale = 1.03f;
        AddStrengthLabel(button->node, level, -220, 206, kit::ChalkStyle(36, 0, kit::INK));
        screen->cpuStrengthAnchor.push_back(button->node);
    }
    screen->cpuStrengthSelectFrame = AddSelectFrame(board, LEVEL_SIZE - 4.f);

    kit::Button(board, {.at = {-160, -362},
                        .size = {200, 96},
                        .tone = Tone::Grey,
                        .caption = "とじる",
                        .onClick = {screen, &Scene_MultiMenu::CloseCpuStrengthDialog}});
    kit::Button(board, {.at = {110, -362},
                        .size = {300, 96},
                        .icon = "icon_check",
                        .caption = "けってい",
                        .onClick = {screen, &Scene_MultiMenu::ClickCpuStrengthDecisionButton}});
}

// Rows are spaced so that 120 separates a row's centre from the bottom of the buttons above: 164 -
// 44 between the low rows, 190 - 70 under the taller mode row. Changing a height means moving the
// rows below it.
Node AddRulesPage(Ref<Scene_MultiMenu> screen) {
    constexpr float MODE_HEIGHT = 140, HEIGHT = 88;

    const Node page = screen->scrollObj.AddChild("Rules");
    const Node sheet = kit::Panel(page, {.at = {0, 55}, .size = {704, 930}});
    screen->modeRow =
        AddChoices(screen, AddRowRoot(sheet, 306, MODE_HEIGHT, "対戦モード"), MODE_HEIGHT,
                   {{"CPUと", "icon_cpu"}, {"ふたりで", "icon_two_people"}}, &Scene_MultiMenu::ClickModeButton);
    AddStrengthRow(screen, AddRowRoot(sheet, 116, HEIGHT, "CPUの強さ"));
    screen->pointRow = AddChoices(screen, AddRowRoot(sheet, -48, HEIGHT, "ポイント"), HEIGHT,
                                  {{"5点"}, {"11点"}, {"21点"}}, &Scene_MultiMenu::ClickPointButton);
    screen->setRow = AddChoices(screen, AddRowRoot(sheet, -212, HEIGHT, "セット数"), HEIGHT, {{"1セット"}, {"3セット"}},
                                &Scene_MultiMenu::ClickSetButton);
    screen->gameRow = AddChoices(screen, AddRowRoot(sheet, -376, HEIGHT, "ゲーム数"), HEIGHT,
                                 {{"1ゲーム"}, {"3ゲーム"}}, &Scene_MultiMenu::ClickGameButton);

    screen->racketSelectButton = kit::Button(page, {.at = MAIN_BUTTON_AT,
                                                    .size = {500, 116},
                                                    .icon = "icon_racket",
                                                    .caption = "ラケット選択へ",
                                                    .pulse = true,
                                                    .onClick = {screen, &Scene_MultiMenu::ClickRacketSelectButton}})
                                     ->node;
    return page;
}

Node AddTablePage(Ref<Scene_MultiMenu> screen) {
    constexpr Vec2 PITCH{218, -352};

    const Node page = screen->scrollObj.AddChild("Tables", {0, -PAGE_PITCH});
    AddText(page, "横にスライドしてコートをえらぼう", {0, 474}, kit::ChalkStyle(32));
    const auto grid = screen->courtSelectManager = page.Add<CourtSelectManager>();
    grid->sceneMultiMenu = screen;
    // PITCH.y is negative because rows go down, so the band comes out 704 high, enough for two
    // rows of tiles.
    grid->scrollManager = AddSideList(page, 72, -2 * PITCH.y);
    AddScrollBar(grid->scrollManager, PITCH.y - 48);
    // Off centre, so that a fourth column peeps in.
    grid->btnCreateAnchor = grid->scrollManager->scrollObj.AddChild("Tiles", {-230, -PITCH.y / 2});
    // A node used as a vector: its local position is the step between tiles, not a place where
    // something stands.
    grid->btnCreateSpanAnchor = page.AddChild("Pitch", PITCH);
    grid->selectFrameAnchor = AddSelectFrame(page, TILE_SIZE);

    screen->courtDecisionButton = kit::Button(page, {.at = {0, -470},
                                                     .size = {440, 116},
                                                     .icon = "icon_play",
                                                     .caption = "スタート",
                                                     .pulse = true,
                                                     .onClick = {grid, &CourtSelectManager::ClickDecisionBtn}})
                                      ->node;
    return page;
}

// Stacks three photos on one spot, an empty one to be filled per court and two with fixed
// pictures, so which one is seen depends on switching their nodes.
void BuildTile(Node root) {
    constexpr Vec2 PHOTO_SIZE{180, 206};
    constexpr At PHOTO_AT{0, 47};

    const auto tile = root.Add<TableSelectButton>();
    tile->frame = kit::PictureButton(root, {.size = TILE_SIZE, .pressScale = 1.04f});
    const Node card = kit::Panel(tile->frame->node, {.size = TILE_SIZE, .surface = Surface::Card});
    const auto addPhoto = [&] { return card.AddChild("Photo", PHOTO_AT).Add<Thumbnail>(PHOTO_SIZE); };
    const auto addFixedPhoto = [&](const char* picture) {
        const Ref<Thumbnail> photo = addPhoto();
        photo->Show(picture);
        return photo->node;
    };
    tile->thumbnail = addPhoto();
    tile->randomAnchor = addFixedPhoto("court_random");
    tile->comingSoonAnchor = addFixedPhoto("coming_soon");
    tile->name = AddText(card, "", {0, -108}, kit::ChalkStyle(30, PHOTO_SIZE.x, kit::INK));
    tile->name->style.lineSpacing = 1.15f;
}

void BuildMultiMenu(Node root) {
    const auto screen = root.Add<Scene_MultiMenu>();
    kit::Background(root, "bg_chalkboard");
    screen->pageTitleSprite = AddSprite(kit::Heading(root, {.text = ""}).node, "game_select");
    screen->titleButton = AddHomeButton(root, {screen, &Scene_MultiMenu::ClickTitleButton});
    screen->backButton = kit::BackButton(root, {screen, &Scene_MultiMenu::ClickReturnButton})->node;

    screen->scrollObj = root.AddChild("Pages");
    // A braced list is evaluated left to right, so the rules page is built first and gets index 0,
    // the court page index 1.
    screen->pageObj = {AddRulesPage(screen), AddTablePage(screen)};
    AddStrengthDialog(screen);
    screen->touchBlockObj = AddTouchBlock(root);
}

}  // namespace

void RegisterMultiMenuTemplates() {
    Templates::Register("Scene_MultiMenu", BuildMultiMenu);
    Templates::Register(ResourceName::STAGE_SELECT_BTN, BuildTile);
}

}  // namespace brisken
