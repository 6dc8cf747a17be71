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

constexpr bool IS_DEVELOPER_BUILD = BRISKEN_DEBUG_TOOLS;

constexpr At HEADLINE_AT{0, 470};
constexpr Vec2 HEADLINE_SIZE{330, 104};  // holds four characters; a longer name widens it
constexpr float HEADLINE_GLYPH = 52;
constexpr float HELP_Z = kit::depth::SCREEN_POPUP - 60;
constexpr float BLOCKER_Z = kit::depth::SCREEN_FRONT + 10;

constexpr const char* HELP_TEXT =
    "大会は3日でひとめぐり。\n"
    "1日目は県大会、2日目は地方大会、\n"
    "3日目は全国大会です。\n"
    "\n"
    "8校のトーナメントを勝ち抜いて\n"
    "優勝すると、次の日の大会へ進めます。\n"
    "負けたり、その日のうちに試合を\n"
    "しなかったりすると、次のめぐりまで\n"
    "お休みです。\n"
    "\n"
    "優勝のごほうび\n"
    "県大会 1000P　地方大会 1500P\n"
    "全国大会 3000P\n"
    "全国大会で5回、10回と優勝すると\n"
    "特別なラケットがもらえます。";

Ref<SimpleDialogBase> AddHelp(Node root) {
    const Node holder = root.AddChild("Help", {0, 0, HELP_Z});
    const auto help = holder.Add<SimpleDialogBase>();
    help->backGround = kit::Backdrop(holder, {.z = 10});
    help->backGround->node.SetActive(false);
    const Node dialog = help->dialog = kit::Panel(holder, {.size = {660, 900}, .title = "大会のあそびかた"});
    dialog.SetActive(false);
    AddText(dialog, HELP_TEXT, {0, 10, -1}, kit::BodyStyle(30, 600));
    kit::Button(dialog, {.at = {0, -370, -1},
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
    screen->headlineBack = screen->headLineBack = plate;
    // Ten times the glyph's size, so that the widening by a tenth of the font size is one glyph a character.
    TextStyle headline = kit::CaptionStyle(HEADLINE_GLYPH * 10);
    headline.characterSize = 0.1f;
    headline.outline = HEADLINE_GLYPH * 0.12f;
    screen->headLineText = AddText(plate->node, "", {0, 4, -1}, headline);
    screen->headLineBall = AddSprite(plate->node, "icon_shuttle", {.at = {-HEADLINE_SIZE.x / 2 - 10, 6, -2}})->node;

    const auto start = kit::Button(root, {.at = {0, -470},
                                          .size = {380, 110},
                                          .icon = "icon_play",
                                          .caption = "はじめる",
                                          .pulse = true,
                                          .onClick = {screen, &Scene_Tournament::ClickStartBtn}});
    screen->startBtnText = start->text;
    kit::RoundButton(root, {.at = {280, -470},
                            .size = 96,
                            .tone = Tone::Yellow,
                            .icon = "icon_trophy",
                            .caption = "ごほうび",
                            .onClick = {screen, &Scene_Tournament::ClickRewardBtn}});

    screen->helpDialog = AddHelp(root);
    screen->touchBlockObj = kit::Backdrop(root, {.z = BLOCKER_Z, .alpha = 0})->node;
    screen->touchBlockObj.SetActive(false);
    if (IS_DEVELOPER_BUILD) AddDebugButtons(screen, root);
}

}  // namespace brisken
