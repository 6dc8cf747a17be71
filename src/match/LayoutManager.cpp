/*
 * Prepares the match screen for the selected mode and passes the rally's requests on to the
 * objects that show them. Init records where the two sliding score boards rest, and SetLayout
 * later uses those positions to start with the rival's plate in view and the board out of the way.
 * Score refreshes choose the board by mode, while balloons, toss hints and the result are
 * forwarded. The click handlers at the end play the button sound, and may also change the scene,
 * open the pause or share a post.
 */
#include "match/LayoutManager.h"

#include "data/ResourceName.h"
#include "engine/storage/Prefs.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "frame/AudioManager.h"
#include "frame/PlacementExtensions.h"
#include "frame/SceneManager.h"
#include "frame/TransFade.h"
#include "match/Balloon.h"
#include "match/CharacterManager.h"
#include "match/ControlHintManager.h"
#include "match/GameSetBoard.h"
#include "match/PauseManager.h"
#include "match/Result.h"
#include "match/ScoreBoard.h"
#include "match/ScoreBoardMulti.h"
#include "match/ScoreDisplay.h"
#include "online/client/OnlineUserData.h"
#include "online/client/UserData.h"
#include "online/screens/OnlineBattlePrefs.h"
#include "promotion/PostShare.h"
#include "rally/CAC.h"
#include "rally/MainGameManager.h"
#include "rally/MainRacketManager.h"
#include "tournament/TournamentSaveData.h"

namespace brisken {
namespace {

using GameSaveData::MainGameMode;

constexpr float RIVAL_INTRO_TIME = 1;

// Stopping the result sound here keeps it from ringing on into the next scene.
void LeaveWithoutJingle(SceneType scene) {
    PlayButtonSound();
    SceneManager::Instance()->NextScene(scene);
    AudioManager::Instance()->SeStop(Se::SE_MAIN_GAME_RESULT);
}

// Unlike LeaveWithoutJingle this leaves the result sound alone, and it hides character 0 before
// asking for the next scene.
void LeaveWithoutNavigator(SceneType scene) {
    CharacterManager::Instance()->Hide(0, true, 1);
    PlayButtonSound();
    SceneManager::Instance()->NextScene(scene);
}

}  // namespace

// Has to run before the first SetLayout and while both boards still stand at their resting place.
// Later slides are measured from these positions, so a board recorded while displaced would come
// to rest there.
void LayoutManager::Init() {
    scoreBoardTournamentLocalPosDef = scoreBoardTournament->node.LocalPosition();
    scoreBoardNetworkLocalPosDef = scoreBoardNetwork->node.LocalPosition();
}

void LayoutManager::SetLayout() {
    DeleteEffect();
    // Searched by name only while the reference is empty, so one that is already set is kept.
    if (!transFade) {
        if (const Node found = Node::Find("TransFade")) transFade = found.Get<TransFade>();
    }

    const MainGameMode mode = GameSaveData::GetSelectMainGameMode();
    // The mode's number is the index of its root: mode 2 leaves root 2 on and turns 0, 1 and 3
    // off. A mode numbered 4 or higher turns all four off.
    for (int i = 0; i < std::ssize(arrayLayoutRoot); ++i) arrayLayoutRoot[i].SetActive(i == static_cast<int>(mode));

    // Created on the first entry and reused after that, so ShowResult and IsShowResult need
    // SetLayout to have run.
    if (!result) result = Instantiate(ResourceName::MAIN_RESULT, node).Get<Result>();
    result->Init();
    scoreDisplay->Init();
    balloon->Init();
    gameSetBoardSingle->Reset();
    for (const auto& board : gameSetBoardMulti) board->Reset();
    controlHintManager->HideTossHint();

    switch (mode) {
        // ShowLoseSingleMode leaves this text on, so a new run has to begin by hiding it.
        case MainGameMode::SINGLE: loseText.SetActive(false); break;
        case MainGameMode::MULTI: SetMultiLayout(); break;
        case MainGameMode::NETWORK: SetNetworkLayout(); break;
        case MainGameMode::TOURNAMENT: SetTournamentLayout(); break;
        default: break;
    }
    RefreshBoard(false);
    // Lets the first game point of the new match be called aloud, even if the last match was left
    // after its call.
    isPlaySetPoint = false;
}

void LayoutManager::SetMultiLayout() {
    const bool againstCpu = CAC::MGM()->IsMultiCpuBattle();
    multiLayoutAnchor[0].SetActive(!againstCpu);
    multiLayoutAnchor[1].SetActive(againstCpu);
}

void LayoutManager::SetNetworkLayout() {
    opponentNickname->SetLiteral(Prefs::GetString(OnlineBattlePrefs::RIVAL_ACHIEVE, "初心者"));
    opponentPlayerName->SetLiteral(Prefs::GetString(OnlineBattlePrefs::RIVAL_NAME, "対戦相手"));
    SlideIn(rootNetworkMove, scoreBoardNetwork->node, scoreBoardNetworkLocalPosDef);
}

void LayoutManager::SetTournamentLayout() {
    const UserData opponent = GameSaveData::GetTournamentBattleMemberData(MainRacketManager::CPU_RACKET_NO);
    opponentNicknameTournament->SetLiteral(
        OnlineUserData::ComposeTitle(opponent.achieve1, opponent.achieve2, opponent.achieveLink, opponent.battleWin));
    opponentPlayerNameTournament->SetLiteral(opponent.userName);
    SlideIn(rootTournamentMove, scoreBoardTournament->node, scoreBoardTournamentLocalPosDef);
}

// The rival's plate and the score board share one place. The plate has it first, wherever the last match left it.
void LayoutManager::SlideIn(Node namePlate, Node board, Vec3 localPosDef) {
    // A tween left over from the last match would otherwise go on pulling the nodes away from the
    // places set below.
    Tween::Stop(namePlate);
    Tween::Stop(board);
    SetLocalPositionY(namePlate, 0);
    // The board waits 200 above its rest. With a resting y of 100 it starts at 300, and
    // HideRivalPlate brings it back to 100 a second later.
    SetLocalPositionY(board, localPosDef.y + UI_MOVE_DISTANCE);
    WaitAfterExec(RIVAL_INTRO_TIME, {this, &LayoutManager::HideRivalPlate});
}

void LayoutManager::RefreshScore() {
    RefreshBoard(false);
    scoreDisplay->UpdateSprite();
}

// Only the two-person board can refresh its points alone; the others ignore pointOnly. In MULTI
// both boards are refreshed, whichever of the two anchors is showing.
void LayoutManager::RefreshBoard(bool pointOnly) {
    switch (GameSaveData::GetSelectMainGameMode()) {
        case MainGameMode::SINGLE: scoreBoard->Refresh(); break;
        case MainGameMode::MULTI:
            scoreBoardMulti->Refresh(pointOnly);
            scoreBoardMultiCpuBattle->Refresh();
            break;
        case MainGameMode::NETWORK: scoreBoardNetwork->Refresh(); break;
        case MainGameMode::TOURNAMENT: scoreBoardTournament->Refresh(); break;
        default: break;
    }
}

void LayoutManager::DeleteEffect() {
    // Destroys the children but keeps the root, which later effects are still attached to.
    rootEffect.DestroyChildren();
}

void LayoutManager::MissShotBalloon(int racketNo) {
    balloon->Show(racketNo, Balloon::Scene::MISS_RECEIVE);
}

void LayoutManager::ShowCharacter(bool win) {
    scoreDisplay->ShowCharacter(win);
}

void LayoutManager::ShowTossHint() {
    controlHintManager->ShowTossHint();
}

void LayoutManager::StopTossHint() {
    controlHintManager->StopTossHint();
}

void LayoutManager::ShowResult() {
    result->Show();
}

bool LayoutManager::IsShowResult() const {
    return result->IsShow();
}

void LayoutManager::TransFadeIn(FadeMethod method, float time) {
    // The method is kept in one member shared with TransFadeOut and read when the wait ends, so
    // let one fade finish before starting another.
    fadeMethod = std::move(method);
    transFade->FadeIn(time);
    WaitAfterExec(time, [this] { fadeMethod(); });
}

void LayoutManager::TransFadeOut(FadeMethod method, float time) {
    fadeMethod = std::move(method);
    transFade->FadeOut(time);
    // The method runs halfway through: for a time of 1 it is called after 0.5 seconds, where
    // TransFadeIn waits the full second.
    WaitAfterExec(time * 0.5f, [this] { fadeMethod(); });
}

void LayoutManager::ClickPause() {
    // The sound comes even when OpenPause then declines, as it does while the match is waiting.
    PlayButtonSound();
    PauseManager::Instance()->OpenPause();
}

void LayoutManager::ClickCapture() {
    PlayButtonSound();
}

void LayoutManager::ClickTitle() {
    LeaveWithoutJingle(SceneType::TITLE);
}

void LayoutManager::ClickRetry() {
    LeaveWithoutJingle(SceneType::MAIN_GAME);
}

void LayoutManager::ClickTwitter() {
    PostShare::ToTwitter("", "");
    PlayButtonSound();
}

void LayoutManager::ClickLINE() {
    PostShare::ToLINE("");
    PlayButtonSound();
}

void LayoutManager::ClickNetworkClose() {
    LeaveWithoutNavigator(SceneType::ONLINE_BATTLE);
}

void LayoutManager::ClickTournamentClose() {
    LeaveWithoutNavigator(SceneType::TOURNAMENT);
}

}  // namespace brisken
