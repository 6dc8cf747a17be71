/*
 * Builds the node trees of the area select screen and the area preview, and registers them under
 * the names by which they are made. BuildAreaSelect puts Scene_AreaSelect on the root first, then
 * passes it to AddPages, which lays twelve cards over two pages of a sideways list. The builders
 * store the nodes they make in that component's fields and bind the buttons to its methods, so the
 * component must exist before its parts.
 */
#include <fmt/core.h>

#include "engine/scene/Templates.h"
#include "frame/kit/Kit.h"
#include "frame/scroll/ScrollManager.h"
#include "menus/Thumbnail.h"
#include "menus/area/AreaPreview.h"
#include "menus/area/AreaSelectButton.h"
#include "menus/area/Scene_AreaSelect.h"
#include "menus/templates/MenuParts.h"

namespace brisken {
namespace {

using kit::Surface;
using kit::Tone;

constexpr int COLUMNS = 2, COURSES_A_PAGE = 6, PAGE_COUNT = 2;
constexpr float PAGE_PITCH = 860;  // the next page stays out of the widest view
constexpr Vec2 CARD_SIZE{326, 256}, CARD_PITCH{348, 276};

// Adds the card of one zero-based course and appends its button to selectBtnList, so calls must
// run in course order for index and course to agree. Course 9 falls on page 1 at place 3, which is
// row 1, right column: x is 860 + 348 * 0.5 = 1034 and y is 276 * (1 - 1) = 0.
void AddAreaButton(Ref<Scene_AreaSelect> screen, int course) {
    constexpr Vec2 PHOTO_SIZE{298, 176};
    constexpr At PHOTO_AT{0, 26};

    // Course 0 would give area 0, so it is raised to 1; the later courses start at exact multiples
    // of AREAS_A_COURSE.
    const int area = std::max(course * Scene_AreaSelect::AREAS_A_COURSE, 1);
    const int page = course / COURSES_A_PAGE, place = course % COURSES_A_PAGE, row = place / COLUMNS;
    const At at{PAGE_PITCH * page + CARD_PITCH.x * (place % COLUMNS - 0.5f), CARD_PITCH.y * (1 - row)};
    const Node root =
        screen->scrollManager->scrollObj.AddChild(fmt::format("{}{}", AreaSelectButton::NAME_PREFIX, area), at);
    const auto button = screen->selectBtnList.emplace_back(root.Add<AreaSelectButton>());

    button->frame = kit::PictureButton(
        root, {.size = CARD_SIZE, .pressScale = 1.04f, .onClick = {screen, &Scene_AreaSelect::ClickAreaButton, area}});
    const Node card = kit::Panel(button->frame->node, {.size = CARD_SIZE, .surface = Surface::Card});
    button->thumbnail = card.AddChild("Thumbnail", PHOTO_AT).Add<Thumbnail>(PHOTO_SIZE);
    AddText(card, fmt::format("エリア <size=44><color=#FF6C00>{}</color></size> から", area), {0, -91},
            kit::ChalkStyle(30, 0, kit::INK));
    button->NewObj = kit::Badge(card, {.at = {-110, 110}, .angle = 10}).node;
    button->NewObj.SetActive(false);

    // The first course gets no lock, so its lockObj is left unset here and has to be tested before
    // use.
    if (course == 0) return;
    // A tinted white picture with the photo's size and place, so the lock darkens the photo but
    // leaves the area number below it readable.
    button->lockObj =
        AddSprite(card, pictures::WHITE, {.at = PHOTO_AT, .size = PHOTO_SIZE, .color = Color::Hex(0x2A2440, 0.65f)})
            ->node;
    AddSprite(button->lockObj, "icon_lock", {.scale = 1.5f});
}

void AddPages(Ref<Scene_AreaSelect> screen) {
    const auto list = screen->scrollManager = AddSideList(screen->node, 108, 3 * CARD_PITCH.y);
    list->isAutoScrollAnchor = true;
    list->autoScrollNeedLength = 40;
    // Going to a later page moves the content left, hence the negative anchors: 0 for page 0 and
    // -860 for page 1.
    for (int page = 0; page < PAGE_COUNT; ++page) list->autoScrollAnchor.emplace_back(-PAGE_PITCH * page, 0, 0);
    for (int course = 0; course < PAGE_COUNT * COURSES_A_PAGE; ++course) AddAreaButton(screen, course);
    // The cards have to be there first, since the frame hangs on the first button and front() on
    // an empty list is undefined.
    screen->selectFrameAnchor = AddSelectFrame(screen->selectBtnList.front()->frame->node, CARD_SIZE);

    const Node pager = screen->node.AddChild("Pager", {0, -366});
    kit::Heading(pager, {.at = {}, .size = {170, 68}, .text = ""});
    screen->nowPageText = AddText(pager, "1", {-30, 1}, kit::ChalkStyle(36, 0, kit::YELLOW));
    AddText(pager, fmt::format("/ {}", PAGE_COUNT), {20, 1}, kit::ChalkStyle(30));
    screen->leftArrow = kit::RoundButton(pager, {.at = {-152, 0},
                                                 .size = 84,
                                                 .tone = Tone::Blue,
                                                 .icon = "icon_left",
                                                 .onClick = {screen, &Scene_AreaSelect::ClickLeftArrow}})
                            ->node;
    screen->rightArrow = kit::RoundButton(pager, {.at = {152, 0},
                                                  .size = 84,
                                                  .tone = Tone::Blue,
                                                  .icon = "icon_right",
                                                  .onClick = {screen, &Scene_AreaSelect::ClickRightArrow}})
                             ->node;
}

void BuildAreaSelect(Node root) {
    constexpr float BUTTON_Y = -498;

    const auto screen = root.Add<Scene_AreaSelect>();
    kit::Background(root, "bg_notebook");
    kit::Heading(root, {.text = "エリア選択"});
    kit::BackButton(root, {screen, &Scene_AreaSelect::ClickReturnButton});
    AddHelpButton(root, {screen, &Scene_AreaSelect::ClickHelpButton});
    AddPages(screen);

    kit::Button(root, {.at = {0, BUTTON_Y},
                       .size = {400, 116},
                       .icon = "icon_play",
                       .caption = "スタート",
                       .pulse = true,
                       .onClick = {screen, &Scene_AreaSelect::ClickDecisionButton}});
    kit::RoundButton(root, {.at = {-296, BUTTON_Y},
                            .tone = Tone::Blue,
                            .icon = "icon_home",
                            .caption = "タイトル",
                            .onClick = {screen, &Scene_AreaSelect::ClickTitleButton}});
    kit::RoundButton(root, {.at = {296, BUTTON_Y},
                            .tone = Tone::Blue,
                            .icon = "icon_racket",
                            .caption = "ラケット",
                            .onClick = {screen, &Scene_AreaSelect::ClickRacketSelectButton}});

    screen->help = AddHelpPanel(root, "area_help_", {screen, &Scene_AreaSelect::ClickCloseHelpButton});
    screen->touchBlockObj = AddTouchBlock(root);
    AddDebugButton(root, {-280, -366}, "All", {screen, &Scene_AreaSelect::DebugAreaOpen});
}

void BuildAreaPreview(Node root) {
    // Each part gets a Place node that holds its position, which leaves the sprite at its parent's
    // origin, free to be moved without losing the place. Alpha 0 keeps it unseen until its colour
    // is changed.
    const auto addPart = [root](float y, const char* picture = "") {
        return AddSprite(root.AddChild("Place", {0, y}), picture, {.color = kit::WHITE.WithAlpha(0)});
    };
    const auto preview = root.Add<AreaPreview>();
    preview->areaTable = addPart(40);
    preview->areaNameFrame = addPart(-140, "area_name_frame");
    preview->areaName = addPart(-140);
    preview->areaText = addPart(-218);
}

}  // namespace

void RegisterAreaSelectTemplates() {
    Templates::Register("Scene_AreaSelect", BuildAreaSelect);
    Templates::Register(AreaPreview::TEMPLATE, BuildAreaPreview);
}

}  // namespace brisken
