/*
 * Builds the standing parts of the bracket screen under a given root and hands those needed later
 * to Scene_Tournament through its fields. BuildBracketScreen works from the background and
 * headline to the help dialog and the touch blocker, and adds the debug buttons if the developer
 * flag is on. Clicks are bound to methods of the screen, except the help's close button, which
 * goes to the dialog itself. Parts not wanted at first are built all the same and switched off, so
 * that showing them later needs no building.
 */
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "frame/SimpleDialogBase.h"
#include "frame/kit/Depth.h"
#include "frame/kit/Kit.h"
#include "frame/widgets/UiButtonController.h"
#include "frame/widgets/UiSlicedController.h"
#include "menus/templates/MenuParts.h"
#include "tournament/Scene_Tournament.h"
#include "tournament/templates/Builders.h"

namespace brisken {
namespace {

using kit::Tone;

// A constant tested by a plain if, so the debug code is compiled in every build and cannot quietly
// fall behind the screen's methods.
constexpr bool IS_DEVELOPER_BUILD = BRISKEN_DEBUG_TOOLS;

constexpr At HEADLINE_AT{0, 470};
constexpr Vec2 HEADLINE_SIZE{330, 104};  // holds four characters; a longer name widens it
constexpr float HEADLINE_GLYPH = 52;
constexpr float HELP_Z = kit::depth::SCREEN_POPUP - 60;
// A smaller z is nearer the viewer. At SCREEN_FRONT + 10 the blocker lies behind the match
// productions at SCREEN_FRONT - 40, which still have to get their taps.
constexpr float BLOCKER_Z = kit::depth::SCREEN_FRONT + 10;

constexpr Vec2 HELP_SIZE{660, 900};

// The three days of a cycle, side by side: each with its cup and its champion's points.
struct HelpDay {
    const char* day;
    const char* level;
    const char* cup;
    const char* prize;
};
// Fixed text for display. The points really paid come from TournamentRewardDialog::RewardPoint, so
// a change there needs one here as well.
constexpr HelpDay HELP_DAYS[] = {
    {"1日目", "県大会", "reward_cup_bronze", "優勝 1000P"},
    {"2日目", "地方大会", "reward_cup_silver", "優勝 1500P"},
    {"3日目", "全国大会", "reward_cup_gold", "優勝 3000P"},
};
// Cards 172 wide at a pitch of 205 leave gaps of 33. The row spans 2 * 205 + 172 = 582 of the
// panel's 660, which leaves 39 on either side.
constexpr float DAY_PITCH = 205, DAY_Y = 178;
constexpr Vec2 DAY_SIZE{172, 250};
constexpr Vec2 CUP_SIZE{96, 101};

constexpr const char* HELP_RULES =
    "8校のトーナメントを勝ち抜いて\n"
    "優勝すると、次の日の大会へ進めます。\n"
    "負けたり、その日のうちに試合を\n"
    "しなかったりすると、次のめぐりまで\n"
    "お休みです。";

// The parts are children of the card, so their positions count from its centre and moving the card
// moves them all. Each layer steps 1 nearer than its parent to be drawn in front of it.
void AddHelpDay(Node dialog, float x, const HelpDay& day) {
    const Node card = kit::Panel(dialog, {.at = {x, DAY_Y, -1}, .size = DAY_SIZE, .surface = kit::Surface::Card});
    const Node plate = kit::Panel(
        card, {.at = {0, 90, -1}, .size = {136, 46}, .surface = kit::Surface::Plate, .color = kit::CHALKBOARD});
    AddText(plate, day.day, {0, 2, -1}, kit::ChalkStyle(28, 120));
    AddSprite(card, day.cup, {.at = {0, 14, -1}, .size = CUP_SIZE});
    AddText(card, day.level, {0, -62, -1}, kit::BodyStyle(28, DAY_SIZE.x - 16));
    TextStyle prize = kit::CaptionStyle(28, DAY_SIZE.x - 16, kit::YELLOW);
    AddText(card, day.prize, {0, -100, -1}, prize);
}

Ref<SimpleDialogBase> AddHelp(Node root) {
    const Node holder = root.AddChild("Help", {0, 0, HELP_Z});
    const auto help = holder.Add<SimpleDialogBase>();
    // The holder stays active, while the backdrop and the panel, which the dialog component keeps,
    // are switched off separately. The backdrop's z of 10 puts it behind the panel at 0.
    help->backGround = kit::Backdrop(holder, {.z = 10});
    help->backGround->node.SetActive(false);
    const Node dialog = help->dialog = kit::Panel(holder, {.size = HELP_SIZE, .title = "大会のあそびかた"});
    dialog.SetActive(false);

    AddText(dialog, "大会は3日でひとめぐり。", {0, 345, -1}, kit::BodyStyle(32, 600));
    // i - 1 centres the row: x is -205, 0 and 205. The count of 3 has to match HELP_DAYS.
    for (int i = 0; i < 3; ++i) AddHelpDay(dialog, DAY_PITCH * static_cast<float>(i - 1), HELP_DAYS[i]);
    // The arrows stand at -102.5 and 102.5, midway between cards, and 14 above the cards' centre,
    // level with the cups. At 34 wide they slightly overlap the gaps of 33, hence the z of -2, in
    // front of the cards.
    for (const float x : {-DAY_PITCH / 2, DAY_PITCH / 2})
        AddSprite(dialog, "icon_right", {.at = {x, DAY_Y + 14, -2}, .size = Vec2(34), .color = kit::ORANGE});

    AddText(dialog, HELP_RULES, {0, -82, -1}, kit::BodyStyle(28, 600));
    const Node prize = kit::Panel(dialog, {.at = {0, -262, -1}, .size = {600, 104}, .surface = kit::Surface::Inset});
    AddSprite(prize, "icon_racket", {.at = {-246, 0, -1}, .size = Vec2(64)});
    AddText(prize, "全国大会で5回、10回と優勝すると\n特別なラケットがもらえます。", {28, 0, -1},
            kit::BodyStyle(28, 500));
    kit::Button(dialog, {.at = {0, -375, -1},
                         .size = {300, 100},
                         .icon = "icon_close",
                         .caption = "とじる",
                         .onClick = {help, &SimpleDialogBase::ClickReturnButton}});
    return help;
}

void AddDebugButtons(Ref<Scene_Tournament> screen, Node root) {
    const Node list = root.AddChild("DebugButtons", {0, 0, -20});
    struct Row {
        At at;
        const char* caption;
        Action onClick;
    };
    const Row rows[] = {
        {{-230, 300}, "今の大会クリア", {screen, &Scene_Tournament::ClickDebugNowDataClearBtn}},
        {{0, 300}, "全大会クリア", {screen, &Scene_Tournament::ClickDebugAllDataClearBtn}},
        {{230, 300}, "翌日へ", {screen, &Scene_Tournament::ClickDebugNextDayBtn, 1}},
        {{-230, 190}, "勝ち", {screen, &Scene_Tournament::ClickDebugWinBtn}},
        {{0, 190}, "優勝", {screen, &Scene_Tournament::ClickDebugVictoryBtn}},
        {{230, 190}, "負け", {screen, &Scene_Tournament::ClickDebugLoseBtn}},
    };
    // These six start hidden and go into debugBtnList, through which the screen can reach them.
    // The "D" button below is left out of the list and stays visible.
    for (const Row& row : rows) {
        const Node button = AddDebugButton(list, row.at, row.caption, row.onClick);
        button.SetActive(false);
        screen->debugBtnList.push_back(button);
    }
    AddDebugButton(list, {-300, -420}, "D", {screen, &Scene_Tournament::ClickDebugBtn});
}

}  // namespace

void BuildBracketScreen(Ref<Scene_Tournament> screen, Node root) {
    kit::Background(root, "bg_classroom");
    kit::BackButton(root, {screen, &Scene_Tournament::ClickReturnBtn});
    kit::RoundButton(root, {.at = kit::CORNER_BUTTON_AT,
                            .size = 88,
                            .tone = Tone::Green,
                            .icon = "icon_help",
                            .onClick = {screen, &Scene_Tournament::ClickHelpBtn}});

    const auto plate = AddUiSprite<UiSlicedController>(root, "underlay44", {.at = HEADLINE_AT, .size = HEADLINE_SIZE});
    // Both fields refer to the same plate, so a change made through one shows in the other.
    screen->headlineBack = screen->headLineBack = plate;
    // Ten times the glyph's size, so that the widening by a tenth of the font size is one glyph a character.
    TextStyle headline = kit::CaptionStyle(HEADLINE_GLYPH * 10);
    // The font size is 52 * 10 = 520, and 520 * 0.1 brings the glyph back to 52 on screen. Change
    // one factor and the other must follow. The outline is taken from the glyph's 52, giving 6.24,
    // not from the 520.
    headline.characterSize = 0.1f;
    headline.outline = HEADLINE_GLYPH * 0.12f;
    screen->headLineText = AddText(plate->node, "", {0, 4, -1}, headline);
    // Worked out once from the starting width: -330 / 2 - 10 = -175, which is 10 beyond the left
    // end of the plate.
    screen->headLineBall = AddSprite(plate->node, "icon_shuttle", {.at = {-HEADLINE_SIZE.x / 2 - 10, 6, -2}})->node;

    const auto start = kit::Button(root, {.at = {0, -470},
                                          .size = {380, 110},
                                          .icon = "icon_play",
                                          .caption = "はじめる",
                                          .pulse = true,
                                          .onClick = {screen, &Scene_Tournament::ClickStartBtn}});
    // Kept so that the screen can change the caption, which is "はじめる" until then.
    screen->startBtnText = start->text;
    kit::RoundButton(root, {.at = {280, -470},
                            .size = 96,
                            .tone = Tone::Yellow,
                            .icon = "icon_trophy",
                            .caption = "ごほうび",
                            .onClick = {screen, &Scene_Tournament::ClickRewardBtn}});

    screen->helpDialog = AddHelp(root);
    // Alpha 0 makes the sheet invisible, yet while active it still takes the touches meant for the
    // buttons behind it. It starts inactive, or the screen would not respond at all.
    screen->touchBlockObj = kit::Backdrop(root, {.z = BLOCKER_Z, .alpha = 0})->node;
    screen->touchBlockObj.SetActive(false);
    if (IS_DEVELOPER_BUILD) AddDebugButtons(screen, root);
}

}  // namespace brisken
