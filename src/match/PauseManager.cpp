/*
 * Opens and closes the pause screen and carries out its buttons. OpenPause registers a layer with
 * the scene manager, shows the parts that suit the scene and mode, and sets the pause flag;
 * ClosePause takes all of that back. The buttons act only while the pause is the top layer, which
 * IsActive finds out. Quitting or suspending a match first asks the player, and the action runs
 * from the dialog's callback.
 */
#include "match/PauseManager.h"

#include "engine/ui/Text.h"
#include "frame/AudioManager.h"
#include "frame/DM.h"
#include "frame/SceneManager.h"
#include "frame/StateBaseClass.h"
#include "match/GameSetBoard.h"
#include "match/ScoreSprite.h"
#include "menus/Scene_Help.h"
#include "promotion/AdManager.h"
#include "rally/CAC.h"
#include "rally/MainGameManager.h"
#include "tournament/TournamentSaveData.h"

namespace brisken {
namespace {

using GameSaveData::CheckSelectGameMode;
using GameSaveData::MainGameMode;

constexpr Color UNAVAILABLE{0.5f, 0.5f, 0.5f, 1};

bool IsInMatch() {
    return SceneManager::Instance()->CheckNowScene(SceneType::MAIN_GAME);
}

void ShowPoints(const std::array<Ref<ScoreSprite>, 2>& points) {
    for (size_t side = 0; side < points.size(); ++side) points[side]->Set(CAC::MGM()->ArrayPoint()[side]);
}

// The second callback stays empty, so only a yes leads to an action.
void Ask(DialogKind kind, const char* question, Action onYes) {
    DM::Instance()->OpenDialog(kind, {DM::DIALOG_TEXT = question, DM::CALL_BACK = {onYes, {}}});
}

void Tell(const char* message) {
    DM::Instance()->OpenDialog(DialogKind::PAUSE_NOTICE, {DM::DIALOG_TEXT = message});
}

}  // namespace

// A waiting match cannot be paused, which includes the time when the game start and game point
// banners hold the serve. The scene is tested before the match controller is asked, so the
// controller is needed only in the match scene.
void PauseManager::OpenPause() {
    // The pause button and the back key can both ask in one frame.
    if (rootPause.IsActiveSelf() || (IsInMatch() && CAC::MGM()->IsWait())) return;

    // This callback identifies the layer: IsActive and ClosePause have to pass the same one to
    // find it again.
    SceneManager::Instance()->AddNowLayerCloseCallBack({this, &PauseManager::LayerEnd});
    // The code below only switches on what it needs, so parts left from a pause in another mode
    // have to go first.
    HideParts();
    // The default row, which ShowMatch replaces for modes without a retry.
    ShowRow(true);
    if (SceneManager::Instance()->CheckNowScene(SceneType::CHALLENGE)) {
        // The challenge scene must have set this delegate before the pause can open there.
        clearConditionsText->SetText(getClearConditions());
        challengeAnchor.SetActive(true);
    } else if (IsInMatch()) {
        ShowMatch();
    }
    StateBaseClass::SetPauseFlg(PAUSE_LEVEL::GAME);
    rootPause.SetActive(true);
}

void PauseManager::ShowMatch() {
    const MainGameMode mode = GameSaveData::GetSelectMainGameMode();
    if (mode == MainGameMode::SINGLE) {
        // The tint is only a hint. The button can still be pressed, and ClickInterruptionButton
        // checks the timing again and answers with a notice.
        const Color tint = CAC::MGM()->IsSuspendTiming() ? colors::WHITE : UNAVAILABLE;
        suspendButton->SetColor(tint);
        suspendFont->SetColor(tint);
        singleAnchor.SetActive(true);
        ShowPoints(arraySinglePoint);
        areaCaption.Show(CAC::MGM()->SingleAreaNum());
    } else if (mode == MainGameMode::MULTI || mode == MainGameMode::TOURNAMENT) {
        multiAnchor.SetActive(true);
        ShowPoints(arrayMultiPoint);
        // The board is reset and filled with the current games before it is shown, because the
        // match has moved on since the last pause.
        gameSetBoard->Reset();
        gameSetBoard->SettingGameAndSetData();
        gameSetBoard->Show(true);
    }
    networkAnchor.SetActive(mode == MainGameMode::NETWORK);
    // Their result leads back to the previous scene, and after a retry that would be the match itself.
    if (mode == MainGameMode::NETWORK || mode == MainGameMode::TOURNAMENT) ShowRow(false);
    AdManager::Instance()->ShowRectangle(AdManager::RECTANGLE_BOTTOM);
}

void PauseManager::ShowRow(bool canRetry) {
    rowWithRetry.SetActive(canRetry);
    rowWithoutRetry.SetActive(!canRetry);
}

// Reached from the close button, from LeaveFor, and through LayerEnd when the layer stack closes
// the pause.
void PauseManager::ClosePause() {
    const bool isForTwoPeople = GameSaveData::IsTwoPersonMatch();
    AdManager::Instance()->HideRectangle(AdManager::RECTANGLE_BOTTOM, !isForTwoPeople);
    // The help brings the banner back, where it would lie under the near player's finger.
    if (isForTwoPeople) AdManager::Instance()->ShowBanner(AdManager::BANNER_POS::BOTTOM, false);
    rootPause.SetActive(false);
    SceneManager::Instance()->CloseComplete({this, &PauseManager::LayerEnd});
    StateBaseClass::SetPauseFlg(PAUSE_LEVEL::NONE);
}

// Only hides the nodes. Unlike ClosePause it leaves the layer stack, the ads and the pause flag as
// they are.
void PauseManager::SceneReset() {
    HideParts();
    rootPause.SetActive(false);
}

void PauseManager::HideParts() {
    for (Node part : {singleAnchor, multiAnchor, networkAnchor, challengeAnchor}) part.SetActive(false);
    // The board has an anchor of its own, which is switched separately from multiAnchor.
    gameSetBoard->Show(false);
}

void PauseManager::LayerEnd(LayerCloseType) {
    ClosePause();
}

bool PauseManager::IsActive() {
    return SceneManager::Instance()->IsTopLayer({this, &PauseManager::LayerEnd});
}

void PauseManager::ClickCloseButton() {
    if (!TakesPress(IsActive())) return;
    ClosePause();
    PlayButtonSound();
}

void PauseManager::ClickSoundButton() {
    if (IsActive()) PlayButtonSound();
}

void PauseManager::ClickHelpButton() {
    if (!TakesPress(IsActive())) return;
    AdManager::Instance()->HideRectangle(AdManager::RECTANGLE_BOTTOM, true);
    Scene_Help::Instance()->ShowHelp({}, false);
    PlayButtonSound();
}

void PauseManager::ClickRetryButton() {
    if (!TakesPress(IsActive())) return;
    // A retry is a change to the scene that is already running.
    LeaveFor(SceneManager::Instance()->GetNowScene());
    PlayButtonSound();
}

void PauseManager::ClickChallengeButton() {
    if (!TakesPress(IsActive())) return;
    LeaveFor(SceneType::CHALLENGE_SELECT);
    PlayButtonSound();
}

void PauseManager::ClickTitleButton() {
    if (!TakesPress(IsActive())) return;
    PlayButtonSound();
    // A challenge has no match to give up, so it leaves without a question.
    if (CheckSelectGameMode(MainGameMode::CHALLENGE)) {
        SceneManager::Instance()->NextScene(SceneType::TITLE);
        return;
    }
    Ask(DialogKind::PAUSE_WIDE_QUESTION,
        CheckSelectGameMode(MainGameMode::TOURNAMENT)
            ? "このままタイトルへ戻ると\n試合を棄権することになり\nます。よろしいでしょうか?"
            : "現在のゲームを終了して\nタイトルに戻ります",
        {this, &PauseManager::QuitMatch});
}

void PauseManager::ClickInterruptionButton() {
    if (!TakesPress(IsActive())) return;
    PlayButtonSound();
    // Asked at the moment of the press, so the answer holds even if the timing has changed since
    // the button was tinted.
    if (CAC::MGM()->IsSuspendTiming()) {
        Ask(DialogKind::PAUSE_QUESTION, "ゲームを中断して\nタイトルに戻ります", {this, &PauseManager::SuspendRun});
    } else {
        Tell("今は中断できません");
    }
}

// Runs after the player's yes. A tournament match is recorded as a retirement, in line with the
// warning in the question; the other modes reset the video continue value instead.
void PauseManager::QuitMatch() {
    if (CheckSelectGameMode(MainGameMode::TOURNAMENT)) {
        GameSaveData::TournamentRetire();
    } else {
        GameSaveData::SetVideoContinue(0);
    }
    LeaveFor(SceneType::TITLE);
}

void PauseManager::SuspendRun() {
    // Has to come before the scene change, while the match is still there to be recorded.
    CAC::MGM()->CreateSuspendData();
    LeaveFor(SceneType::TITLE);
}

// Closing first clears the pause flag and removes the layer, so that neither is carried into the
// next scene.
void PauseManager::LeaveFor(SceneType scene) {
    ClosePause();
    SceneManager::Instance()->NextScene(scene);
}

}  // namespace brisken
