/*
 * Builds the pause dialog. PauseManager sits on a node that stays active, and what the player sees
 * is under rootPause, which starts hidden. The upper half of the sheet holds four parts in the
 * same space, for single, multi, network and challenge play, and below them are two versions of
 * the button row. The anchors of these alternatives are stored in PauseManager, because they
 * overlap and must be shown one at a time.
 */
#include "frame/SoundManager.h"
#include "frame/kit/Kit.h"
#include "frame/templates/SoundPanel.h"
#include "match/GameSetBoard.h"
#include "match/PauseManager.h"
#include "match/templates/Builders.h"
#include "match/templates/ScoreParts.h"
#include "rally/MainRacketManager.h"

namespace brisken::match_templates {
namespace {

using kit::Tone;

constexpr float BOARD_Y = 236;
constexpr float EXTRA_BUTTON_Y = 10;
constexpr Vec2 EXTRA_BUTTON{460, 92};

// The flip board makes its own score sprites, and PauseManager takes over the handles to them.
void AddSinglePart(Ref<PauseManager> pause, Node sheet) {
    const Node part = pause->singleAnchor = sheet.AddChild("Single");
    const FlipBoard board = AddFlipBoard(part, {0, BOARD_Y}, Digits::Small);
    board.node.SetLocalScale({1.12f, 1.12f, 1});
    pause->arraySinglePoint = board.points;
    // The caption hangs on the board at the footer it reports, so it is enlarged by the same 1.12.
    pause->areaCaption = AddAreaCaption(board.node.AddChild("Area", board.footer));

    const auto suspend = kit::Button(part, {.at = {0, EXTRA_BUTTON_Y},
                                            .size = EXTRA_BUTTON,
                                            .tone = Tone::Blue,
                                            .icon = "icon_book",
                                            .caption = "中断する",
                                            .onClick = {pause, &PauseManager::ClickInterruptionButton}});
    // Sprite and caption are kept as well as the click, so that the look of this button can change
    // while the dialog is in use.
    pause->suspendButton = suspend->GetSprite();
    pause->suspendFont = suspend->GetText();
}

void AddMultiPart(Ref<PauseManager> pause, Node sheet) {
    pause->multiAnchor = sheet.AddChild("Multi", {0, 186});
    pause->multiAnchor.SetLocalScale({0.96f, 0.96f, 1});
    // The dash and points are not part of the set board. They are added here at the positions
    // published with it in ScoreParts.h, and the anchor scales them all together.
    pause->gameSetBoard = AddSetBoard(pause->multiAnchor, {});
    AddSprite(pause->multiAnchor, "score_dash", {.at = SET_BOARD_DASH_AT});
    for (int side = 0; side < 2; ++side) {
        pause->arrayMultiPoint[side] = AddScoreSprite(pause->multiAnchor, SET_BOARD_POINTS_AT[side], Digits::Small);
    }
}

// An online match shows no score here.
void AddNetworkPart(Ref<PauseManager> pause, Node sheet) {
    // The panel is its own anchor. Its picture and text are fixed, so no other handle is needed.
    const Node board = pause->networkAnchor =
        kit::Panel(sheet, {.at = {0, 186}, .size = {614, 365}, .surface = kit::Surface::Chalkboard});
    AddSprite(board, "loading_obj_3", {.at = {0, 36}, .scale = 0.9f});
    AddText(board, "ひとやすみ中…", {0, -116}, kit::ChalkStyle(36));
}

// Uses the same places as the single part. The chalkboard's lower edge is at 79 and the button's
// upper edge at 56, which leaves 23 between them.
void AddChallengePart(Ref<PauseManager> pause, Node sheet) {
    const Node part = pause->challengeAnchor = sheet.AddChild("Challenge");
    const Node board = kit::Panel(part, {.at = {0, BOARD_Y}, .size = {600, 314}, .surface = kit::Surface::Chalkboard});
    AddText(board, "クリア条件", {0, 96}, kit::ChalkStyle(36, 0, kit::YELLOW));
    // Empty until the conditions of the current stage are filled in.
    pause->clearConditionsText = AddText(board, "", {0, -30}, kit::ChalkStyle(34, 520));
    kit::Button(part, {.at = {0, EXTRA_BUTTON_Y},
                       .size = EXTRA_BUTTON,
                       .tone = Tone::Blue,
                       .icon = "icon_flag",
                       .caption = "ステージ選択",
                       .onClick = {pause, &PauseManager::ClickChallengeButton}});
}

void AddRowButton(Node row, float x, std::string_view icon, std::string_view caption, Action onClick) {
    // Shared by both rows, so the buttons keep their height on the sheet when one row replaces the
    // other.
    constexpr float ROW_Y = -290;
    kit::Button(row, {.at = {x, ROW_Y},
                      .size = {184, 152},
                      .tone = Tone::Green,
                      .icon = icon,
                      .caption = caption,
                      .onClick = onClick});
}

void AddButtons(Ref<PauseManager> pause, Node sheet) {
    // Outside both rows, so it stays whichever of them is shown.
    kit::Button(sheet, {.at = {0, -128},
                        .size = {520, 120},
                        .icon = "icon_play",
                        .caption = "つづける",
                        .onClick = {pause, &PauseManager::ClickCloseButton}});

    const Action toTitle{pause, &PauseManager::ClickTitleButton}, help{pause, &PauseManager::ClickHelpButton};
    // Three buttons 184 wide, 204 apart, leave gaps of 20. The row without retry has two, 224
    // apart, with a gap of 40. Both rows are built active in the same place, so one has to be
    // hidden before the dialog is seen.
    const Node withRetry = pause->rowWithRetry = sheet.AddChild("WithRetry");
    AddRowButton(withRetry, -204, "icon_home", "タイトル", toTitle);
    AddRowButton(withRetry, 0, "icon_help", "ヘルプ", help);
    AddRowButton(withRetry, 204, "icon_retry", "リトライ", {pause, &PauseManager::ClickRetryButton});

    const Node withoutRetry = pause->rowWithoutRetry = sheet.AddChild("WithoutRetry");
    AddRowButton(withoutRetry, -112, "icon_home", "タイトル", toTitle);
    AddRowButton(withoutRetry, 112, "icon_help", "ヘルプ", help);
}

}  // namespace

void AddPause(Node main) {
    const auto pause = main.AddChild("PauseManager", {0, 0, kit::depth::PAUSE}).Add<PauseManager>();
    pause->rootPause = pause->node.AddChild("Pause");
    // A z of 10 puts the backdrop behind the sheet, which it must not dim.
    kit::Backdrop(pause->rootPause, {.z = 10, .alpha = 0.6f});

    // It ends above the ad at the bottom.
    const Node sheet = kit::Panel(pause->rootPause, {.at = {0, 40}, .size = {680, 880}}).AddChild("Content", {0, -24});
    // The heading is centred on the panel's top edge: 464, less the content's shift of 24, plus
    // the panel's 40 gives 480, and half the panel's 880 above 40 is also 480.
    kit::Heading(sheet, {.at = {0, 464}, .size = {400, 92}, .text = "ポーズ"});
    AddSinglePart(pause, sheet);
    AddMultiPart(pause, sheet);
    AddNetworkPart(pause, sheet);
    AddChallengePart(pause, sheet);
    AddButtons(pause, sheet);
    // Passes the function and not its result, so the panel can ask at the time it needs to know.
    // At this point the answer could be out of date later.
    AddSoundPanel(pause->rootPause, kit::CORNER_BUTTON_AT)->isBossMatch = &MainRacketManager::IsBossMatch;
    // Hides the dialog but leaves PauseManager's own node active.
    pause->rootPause.SetActive(false);
}

}  // namespace brisken::match_templates
