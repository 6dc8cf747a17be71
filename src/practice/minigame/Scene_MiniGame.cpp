/*
 * Leads the player from the start dialog through the spin to the result. Each stage is a pair of
 * methods handed to SetState, one to set it up and one to run while it lasts, and they follow one
 * another as dialog, short pause, spin and result. MiniGameManager plays the spin and
 * MiniGameResult pays for it, while isCanReturn decides whether closing the layer may leave the
 * scene.
 */
#include "practice/minigame/Scene_MiniGame.h"

#include <fmt/core.h>

#include "data/PrefsDate.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "frame/AudioManager.h"
#include "frame/GlobalCameraManager.h"
#include "frame/SceneManager.h"
#include "match/CharacterManager.h"
#include "practice/minigame/MiniGameManager.h"
#include "practice/minigame/MiniGameResult.h"
#include "promotion/AdManager.h"

namespace brisken {
namespace {

constexpr float START_PAUSE = 0.5f;
constexpr float COUNTDOWN_INTERVAL = 1;

}  // namespace

DateTime Scene_MiniGame::GetSaveTime() {
    // A player with no stored time gets a date long past, so CheckTime passes at once.
    return Prefs::GetDate(PREF_MINIGAME_SAVE_TIME, *DateTime::FromParts(2000, 1, 1, 16, 32, 0, DateTime::Kind::Local));
}

bool Scene_MiniGame::CheckTime() {
    return (Time::Now() - GetSaveTime()).TotalSeconds() >= PREF_MINIGAME_TIME_SPAN;
}

void Scene_MiniGame::Resume() {
    OpenLayer();
    AdManager::Instance()->ShowBanner(AdManager::BANNER_POS::BOTTOM, true);
    const auto audio = AudioManager::Instance();
    // Music that is already playing is left to run on instead of starting over.
    if (!audio->IsBgmPlaying(Bgm::MINIGAME)) audio->ChangeMusic(Bgm::MINIGAME);
    GlobalCameraManager::Instance()->SetCameraGlobalRect(miniGameManager->GetCamera());
    // Has to come before ResetScene, because ResetGame puts back the poses that Init stores.
    miniGameManager->Init();
    ResetScene();
}

void Scene_MiniGame::ResetScene() {
    miniGameManager->ResetGame();
    SetState({this, &Scene_MiniGame::StateStartDialogInit}, {this, &Scene_MiniGame::StateStartDialog});
    AudioManager::Instance()->VoicePlay(BoyVoice::TITLE_CALL_MINIGAME);
}

void Scene_MiniGame::StateStartDialogInit() {
    startDialog.SetActive(true);
    timeCheckDialog.SetActive(!CheckTime());
    // At 0 the first update fills in the text at once; otherwise it would stay stale for a second.
    updateCount = 0;
    CharacterManager::Instance()->Show(CharacterManager::BOY, startCharaAnchor.Position());
}

void Scene_MiniGame::StateStartDialog() {
    updateCount -= Time::Delta();
    if (updateCount > 0) return;
    updateCount = COUNTDOWN_INTERVAL;

    // Looked at again once a second, so the notice goes away by itself when the wait ends with the
    // dialog open.
    if (CheckTime()) {
        timeCheckDialog.SetActive(false);
        return;
    }
    // With a span of 18000 seconds, a start 90 minutes ago leaves 03:30:00.
    const TimeSpan left = GetSaveTime().AddSeconds(PREF_MINIGAME_TIME_SPAN) - Time::Now();
    timeText->SetText(fmt::format("遊べるまであと{:02}:{:02}:{:02}", left.Hours(), left.Minutes(), left.Seconds()));
}

void Scene_MiniGame::StateStartInit() {
    startDialog.SetActive(false);
    CharacterManager::Instance()->Hide();
}

void Scene_MiniGame::StateStart() {
    // Leaves half a second between the closing of the dialog and the first camera move.
    if (mStateTime < START_PAUSE) return;
    SetState({this, &Scene_MiniGame::StateEndCheckInit}, {this, &Scene_MiniGame::StateEndCheck});
}

void Scene_MiniGame::StateEndCheckInit() {
    miniGameManager->GameStart();
}

void Scene_MiniGame::StateEndCheck() {
    // Asked before the update, so the manager gets no further update once it has finished, and the
    // result appears on the frame after.
    if (miniGameManager->IsFinish()) {
        SetState({this, &Scene_MiniGame::StateResultInit}, {this, &Scene_MiniGame::StateResult});
    } else {
        miniGameManager->UpdateMethod();
    }
}

void Scene_MiniGame::StateResultInit() {
    // Belongs in the set-up method and not in StateResult, because ShowResult pays the prize each
    // time it is called.
    miniGameResult->ShowResult(miniGameManager->GetTotalPoint());
}

// The cool-down starts with the press, so that leaving before the result does not buy another spin.
void Scene_MiniGame::ClickStartButton() {
    if (SceneManager::Instance()->GetFadeFlg()) return;
    SetState({this, &Scene_MiniGame::StateStartInit}, {this, &Scene_MiniGame::StateStart});
    Prefs::SetDate(PREF_MINIGAME_SAVE_TIME, Time::Now());
    // Closing the layer does nothing from now until ShowResult sets this again, so a spin under
    // way is not left that way.
    isCanReturn = false;
    PlayButtonSound();
}

void Scene_MiniGame::ClickReturnBtn() {
    if (!TakesPress(IsActive())) return;
    ReturnScene();
    PlayButtonSound();
}

// Starts a spin without storing the time, so the cool-down does not begin again; isCanReturn keeps
// its value too.
void Scene_MiniGame::ClickDebugButton() {
    if (SceneManager::Instance()->GetFadeFlg()) return;
    SetState({this, &Scene_MiniGame::StateStartInit}, {this, &Scene_MiniGame::StateStart});
    PlayButtonSound();
}

void Scene_MiniGame::ClickDebugRetryButton() {
    if (SceneManager::Instance()->GetFadeFlg()) return;
    SceneManager::Instance()->NextScene(SceneType::MINI_GAME);
    PlayButtonSound();
}

void Scene_MiniGame::ReturnScene() {
    SceneManager::Instance()->NextScene(SceneType::TITLE);
}

void Scene_MiniGame::OpenLayer() {
    // The object and method given here also identify the layer: IsActive asks for the same pair,
    // so a change to one needs a change to the other.
    SceneManager::Instance()->AddNowLayerCloseCallBack({this, &Scene_MiniGame::LayerEnd});
}

void Scene_MiniGame::LayerEnd(LayerCloseType /*closeType*/) {
    if (isCanReturn) ReturnScene();
}

bool Scene_MiniGame::IsActive() {
    return SceneManager::Instance()->IsTopLayer({this, &Scene_MiniGame::LayerEnd});
}

}  // namespace brisken
