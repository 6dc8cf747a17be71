/*
 * Runs the title once it is on screen. Each showing registers the layer handler, starts the music
 * and ads, refreshes the icons and points, and sets the animations going. A mode button works in
 * two steps: the public click method hands an action to the help screen, and the private method
 * which that action names stores the game mode or the player counts, where the mode needs them,
 * and changes scene. The back action and the question about a suspended match are chains of
 * dialogs, whose answers call further methods here.
 */
#include "menus/title/Scene_Title.h"

#include "data/GameSaveData.h"
#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/storage/Prefs.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "frame/AudioManager.h"
#include "frame/DM.h"
#include "match/CharacterManager.h"
#include "menus/MenuFlow.h"
#include "menus/Scene_Help.h"
#include "menus/options/OptionButton.h"
#include "online/screens/OnlineFlags.h"
#include "platform/Platform.h"
#include "practice/minigame/Scene_MiniGame.h"
#include "promotion/AdManager.h"
#include "promotion/HouseAdManager.h"
#include "promotion/PostShare.h"
#include "rally/SuspendRecord.h"

namespace brisken {
namespace {

using GameSaveData::MainGameMode;

constexpr int GACHA_DRAW_POINT = 500;

// The three numbers belong together: two members, made up of one player and one CPU. Single and
// event play both set them, so counts left by another mode do not carry over.
void StoreOnePersonAgainstCpu() {
    GameSaveData::SetMemberNum(2);
    GameSaveData::SetPlayerNum(1);
    GameSaveData::SetCpuNum(1);
}

void ChangeScene(SceneType scene) {
    SceneManager::Instance()->NextScene(scene);
}

}  // namespace

void Scene_Title::OnEnable() {
    OpenLayer();
    // init is still false on the first showing, so isFirstShow stays true until the second.
    // PlayOpening relies on this to voice the title call in the first showing only.
    if (init) isFirstShow = false;

    AudioManager::Instance()->BgmStop();
    if (AudioManager::Instance()->IsSound()) AudioManager::Instance()->PlayMusic(Bgm::MENU);
    // exchange returns the old value and clears the flag, so the first showing skips the
    // full-screen ad and later ones ask for it.
    if (!std::exchange(isImmediatelyStartup, false)) AdManager::Instance()->ShowFullScreen();
    AdManager::Instance()->ShowBanner(AdManager::BANNER_POS::BOTTOM, true);
    CharacterManager::Instance()->Hide();
    TitleAnimation();

    miniGameIcon->node.SetActive(MiniGameCheckTime());
    // Decided at each showing and not per frame, unlike the points text: 499 points hide the icon,
    // 500 show it.
    gachaIcon->node.SetActive(GameSaveData::GetHavePoint() >= GACHA_DRAW_POINT);
    init = true;
    // Both online flags start from 0 whenever the title appears. ClickRankingBtn sets the ranking
    // one again just before it leaves, so that request does not outlast a visit.
    Prefs::SetInt(OnlineFlags::DEFINE_BATTLE, 0);
    Prefs::SetInt(OnlineFlags::DEFINE_OPEN_RANKING, 0);
    option->node.SetActive(true);
    Init();
    ShakeTormundButton();
    ShowTormundCheck();
}

void Scene_Title::OnUpdate() {
    ShowHavePoint();
}

// Stops whatever OnEnable set moving, since the next showing starts the opening from the
// beginning. The Exists check avoids reaching for a character manager that is already gone.
void Scene_Title::OnDisable() {
    CancelAllCalls();
    for (const Node& button : animButton) Tween::Stop(button);
    Tween::Stop(logoObj);
    if (CharacterManager::Exists()) CharacterManager::Instance()->Hide();
}

void Scene_Title::Init() {
    textHighestArea->SetText(std::to_string(GameSaveData::GetHighestReachingArea()));
    ShowHavePoint();
}

void Scene_Title::ShowHavePoint() {
    textHavePoint->SetText(std::to_string(GameSaveData::GetHavePoint()) + "P");
}

bool Scene_Title::MiniGameCheckTime() {
    return Scene_MiniGame::CheckTime();
}

DateTime Scene_Title::MiniGameGetSaveTime() {
    return Scene_MiniGame::GetSaveTime();
}

// LayerEnd serves as the title's identity here: a layer opened above it makes this false and so
// blocks the buttons that ask. The house ad is tested separately.
bool Scene_Title::IsActive() {
    return SceneManager::Instance()->IsTopLayer({this, &Scene_Title::LayerEnd}) &&
           !HouseAdManager::Instance()->IsShowNative();
}

void Scene_Title::OpenLayer() {
    SceneManager::Instance()->AddNowLayerCloseCallBack({this, &Scene_Title::LayerEnd});
}

// Refusing to quit runs OpenLayer, which puts this handler back for IsActive to find on top.
// Without that the buttons would go on ignoring presses.
void Scene_Title::LayerEnd(LayerCloseType) {
    if (AdManager::Instance()->ShowAppQuitDialog()) return;
    DM::Instance()->OpenDialog({DM::DIALOG_TEXT = "ゲームを終了しますか？",
                                DM::CALL_BACK = {{this, &Scene_Title::QuitGame}, {this, &Scene_Title::OpenLayer}}});
}

void Scene_Title::QuitGame() {
    Engine::Quit();
    Log::Info("ゲーム終了");
}

// A new player reads the help before the first mode.
void Scene_Title::StartMode(Action action) {
    // The action is handed over and not called here. ShowHelp decides when it runs, so a mode's
    // method must not count on running within the press.
    if (!TakesPress(IsActive())) return;
    Scene_Help::Instance()->ShowHelp(std::move(action), true);
    PlayButtonSound();
}

void Scene_Title::ClickSingleButton() {
    StartMode({this, &Scene_Title::ClickSingle});
}

void Scene_Title::ClickMultiButton() {
    StartMode({this, &Scene_Title::ClickMulti});
}

void Scene_Title::ClickChallengeButton() {
    StartMode({this, &Scene_Title::ClickChallenge});
}

void Scene_Title::ClickEventButton() {
    StartMode({this, &Scene_Title::ClickEvent});
}

void Scene_Title::ClickGachaButton() {
    StartMode({this, &Scene_Title::ClickGacha});
}

void Scene_Title::ClickPleasureBtn() {
    StartMode({this, &Scene_Title::ClickPleasure});
}

void Scene_Title::ClickRankingBtn() {
    if (!TakesPress(IsActive())) return;
    // Set before the scene change, so that the online scene can find it on arrival. This button
    // does not pass through the help.
    Prefs::SetInt(OnlineFlags::DEFINE_OPEN_RANKING, 1);
    menu::GoTo(SceneType::ONLINE_BATTLE);
}

void Scene_Title::ClickHelpButton() {
    if (!TakesPress(IsActive())) return;
    Scene_Help::Instance()->ShowHelp({}, false);
    PlayButtonSound();
}

void Scene_Title::ClickTormundButton() {
    if (!TakesPress(IsActive())) return;
    Platform::OpenUrl(Platform::GetSettings().seriesPageUrl);
    PlayButtonSound();
}

void Scene_Title::ClickRecommendAppButton() {
    // Only a running fade blocks this button. It does not ask IsActive, so an open layer or house
    // ad does not stop it.
    if (SceneManager::Instance()->GetFadeFlg()) return;
    HouseAdManager::Instance()->OpenRecommendAppStore();
    PlayButtonSound();
}

void Scene_Title::ClickTwitter() {
    PostShare::ToTwitter();
    PlayButtonSound();
}

void Scene_Title::ClickLINE() {
    PostShare::ToLINE();
    PlayButtonSound();
}

void Scene_Title::ClickSingle() {
    GameSaveData::SetSelectMainGameMode(MainGameMode::SINGLE);
    StoreOnePersonAgainstCpu();
    // With no suspended match to load, the racket choice comes next. Otherwise the player is
    // asked: the first answer goes straight to the match, past the racket choice, and the second
    // leads to a further question before anything is deleted.
    if (!SuspendRecord::Load()) {
        ChangeScene(SceneType::RACKET_SELECT);
        return;
    }
    DM::Instance()->OpenDialog(DialogKind::QUESTION, {DM::DIALOG_TEXT = "中断データがあります\n再開しますか？",
                                                      DM::CALL_BACK = {{this, &Scene_Title::ResumeSuspended},
                                                                       {this, &Scene_Title::AskToDiscardSuspended}}});
}

void Scene_Title::ResumeSuspended() {
    ChangeScene(SceneType::MAIN_GAME);
}

void Scene_Title::AskToDiscardSuspended() {
    DM::Instance()->OpenDialog(
        DialogKind::QUESTION_WITH_NOTE,
        {DM::DIALOG_TEXT = "中断データを削除して\nゲームを開始しますか？\n\n※前回のプレイ状況は\n保存されません",
         DM::CALL_BACK = {{this, &Scene_Title::DiscardSuspended}, {}}});
}

void Scene_Title::DiscardSuspended() {
    GameSaveData::SetSuspendData("");
    ChangeScene(SceneType::RACKET_SELECT);
}

void Scene_Title::ClickMulti() {
    GameSaveData::SetSelectMainGameMode(MainGameMode::MULTI);
    ChangeScene(SceneType::MULTI_MENU);
}

void Scene_Title::ClickChallenge() {
    GameSaveData::SetSelectMainGameMode(MainGameMode::CHALLENGE);
    ChangeScene(SceneType::CHALLENGE_SELECT);
}

void Scene_Title::ClickEvent() {
    StoreOnePersonAgainstCpu();
    ChangeScene(SceneType::EVENT_SELECT);
}

void Scene_Title::ClickGacha() {
    ChangeScene(SceneType::GACHA);
}

void Scene_Title::ClickPleasure() {
    GameSaveData::SetSelectMainGameMode(MainGameMode::MINI_GAME);
    ChangeScene(SceneType::MINI_GAME);
}

}  // namespace brisken
