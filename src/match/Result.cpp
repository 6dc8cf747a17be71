/*
 * Opens the result when a match ends, choosing the single-player layout or the one shared by the
 * other modes, and answers its buttons. In the shared layout the winner is worked out from the
 * games won, saved, and only then shown in pictures, effect and jingle. Leaving goes through
 * NextScene, which, like the posting buttons, first asks whether this result is the top layer. A
 * video watched to its end pays points and plays the ribbon.
 */
#include "match/Result.h"

#include "data/GameDataParams.h"
#include "data/ResourceName.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Sprite.h"
#include "frame/AudioManager.h"
#include "frame/PlacementExtensions.h"
#include "match/GameSetBoard.h"
#include "match/LayoutManager.h"
#include "match/PointGetManager.h"
#include "match/PointGetProduction.h"
#include "online/screens/OnlineBattlePrefs.h"
#include "promotion/AdManager.h"
#include "promotion/PostShare.h"
#include "rally/CAC.h"
#include "rally/MainGameManager.h"
#include "rally/MainRacketManager.h"
#include "tournament/TournamentSaveData.h"

namespace brisken {
namespace {

using GameSaveData::MainGameMode;

constexpr float JINGLE_DELAY = 0.5f;

}  // namespace

void Result::OnCreate() {
    multiResultTextLocalPos = multiResultText->node.LocalPosition();
    multiEffectAnchorLocalPosDef = multiEffectAnchor.LocalPosition();
}

void Result::Init() {
    for (Node root : arrayRoot) root.SetActive(false);
    pointGetButton->SetPicture("pointget_2");
    backFade.SetActive(false);
}

bool Result::IsShow() const {
    return arrayRoot[0].IsActiveSelf() || arrayRoot[1].IsActiveSelf();
}

void Result::Show() {
    // IsActive looks for the callback registered here, so the buttons depend on this call.
    OpenLayer();
    AudioManager::Instance()->SeStop(Se::MAX_GAUGE);
    AudioManager::Instance()->BgmStop();

    const MainGameMode mode = GameSaveData::GetSelectMainGameMode();
    arrayRoot[mode == MainGameMode::SINGLE ? 0 : 1].SetActive(true);
    switch (mode) {
        case MainGameMode::SINGLE: SetSingleResult(); break;
        case MainGameMode::MULTI:
        case MainGameMode::NETWORK:
        case MainGameMode::TOURNAMENT:
            AdManager::Instance()->ShowNativeAd(AdManager::NATIVE_BOTTOM, true, true);
            SetMultiResult(mode);
            break;
        default: break;
    }
}

void Result::SetMultiResult(MainGameMode mode) {
    const bool isLocal = mode == MainGameMode::MULTI;
    backFade.SetActive(true);
    multiBtnAnchor.SetActive(isLocal);
    returnBtn.SetActive(!isLocal);
    setBoard->node.SetActive(isLocal);
    // Only a match on one device has the game board and its row of buttons; in the other modes the
    // effect moves to height 0.
    SetLocalPositionY(multiEffectAnchor, isLocal ? multiEffectAnchorLocalPosDef.y : 0);
    AudioManager::Instance()->SePlay(Se::DECISION);

    const int gamesToWin = GameDataParams::GetSetWinGetNum(GameSaveData::GetMainGameSetSetting());
    // The deciding game must already be counted in ArraySet, or a win would read as a loss here
    // and in what SaveMatch stores.
    const bool playerWon = CAC::MGM()->ArraySet()[MainRacketManager::MAIN_PLAYER_RACKET_NO] >= gamesToWin;
    SaveMatch(mode, playerWon);

    // Of two people, one has always won.
    const bool namesWinner = CAC::MGM()->IsTwoPersonMatch();
    // If the second of two people wins, this gives "2P_result" with "win". A player who loses
    // alone gets "lose", with the number hidden and the text moved to x 0.
    const bool showsWin = namesWinner || playerWon;
    multiPlayerNoText->node.SetActive(namesWinner);
    multiPlayerNoText->SetPicture(playerWon ? "1P_result" : "2P_result");
    SetLocalPositionX(multiResultText->node, namesWinner ? multiResultTextLocalPos.x : 0);
    multiResultText->SetPicture(showsWin ? "win" : "lose");
    Instantiate(showsWin ? ResourceName::EFFECT_WIN : ResourceName::EFFECT_LOSE, multiEffectAnchor.Position(), {},
                CAC::LM()->RootEffect());
    // Runs after this method has returned, so showsWin is captured by value. The delay also keeps
    // the jingle apart from the DECISION sound above.
    WaitAfterExec(JINGLE_DELAY,
                  [showsWin] { AudioManager::Instance()->SePlay(showsWin ? Se::RESULT_WIN : Se::RESULT_LOSE); });

    setBoard->Reset();
    setBoard->SettingGameAndSetData();
    setBoard->Show(true);
}

// A tournament keeps both sides' points, a network match the winner's racket number, and a local
// match for two nothing at all.
void Result::SaveMatch(MainGameMode mode, bool playerWon) {
    if (mode == MainGameMode::TOURNAMENT) {
        const auto [own, opponent] = CAC::MGM()->ArrayPoint();
        GameSaveData::SetTournamentBattleResult(own, opponent);
    } else if (mode == MainGameMode::NETWORK) {
        const int winner = playerWon ? MainRacketManager::MAIN_PLAYER_RACKET_NO : MainRacketManager::CPU_RACKET_NO;
        GameSaveData::SetNetworkResult(winner);
        // The same number goes to the save data and to the preferences; the two must agree.
        Prefs::SetInt(OnlineBattlePrefs::BATTLE_RESULT, winner);
    }
}

void Result::OpenLayer() {
    SceneManager::Instance()->AddNowLayerCloseCallBack({this, &Result::LayerEnd});
}

bool Result::IsActive() {
    return SceneManager::Instance()->IsTopLayer({this, &Result::LayerEnd});
}

// The common way out for every button that changes scene. A press that is refused has no effect,
// not even the button sound.
void Result::NextScene(SceneType type) {
    if (!TakesPress(IsActive())) return;
    SceneManager::Instance()->NextScene(type);
    AdManager::Instance()->ShowNativeAd(AdManager::NATIVE_BOTTOM, false, true);
    PlayButtonSound();
}

void Result::ClickTitleBtn() {
    NextScene(SceneType::TITLE);
}

void Result::ClickRetryBtn() {
    NextScene(SceneType::MAIN_GAME);
}

void Result::ClickGameSeleBtn() {
    NextScene(SceneType::MULTI_MENU);
}

void Result::ClickRacketSeleBtn() {
    NextScene(SceneType::RACKET_SELECT);
}

void Result::ClickReturnBtn() {
    NextScene(SceneManager::Instance()->GetPrevScene());
}

void Result::ClickTwitter() {
    if (!TakesPress(IsActive())) return;
    PostShare::ToTwitter("", "");
    PlayButtonSound();
}

void Result::ClickLINE() {
    if (!TakesPress(IsActive())) return;
    PostShare::ToLINE("");
    PlayButtonSound();
}

void Result::ClickPoingGet() {
    // Held back only by a running scene fade, not by the layer check that the other buttons make.
    if (SceneManager::Instance()->GetFadeFlg()) return;
    PointGetManager::Instance()->OpenDialog();
    PlayButtonSound();
}

void Result::PlayVideoAd() {
    // Silenced before the ad; CompleteVideoAd brings the music back.
    AudioManager::Instance()->BgmStop();
    AdManager::Instance()->PlayVideoAds({this, &Result::CompleteVideoAd}, false);
}

void Result::CompleteVideoAd(bool success) {
    if (success) {
        GameSaveData::AddHavePoint(PointGetManager::VIDEO_POINT);
        // The points were added on the line above, so addPoint keeps its default of false; true
        // would pay them twice.
        PointGetProduction::Instance()->Play(PointGetManager::VIDEO_POINT);
    }
    // Reached after a failed ad too, since PlayVideoAd stopped the music in either case.
    const auto audio = AudioManager::Instance();
    if (audio->IsSound()) audio->PlayMusic(Bgm::MAIN_GAME);
}

}  // namespace brisken
