/*
 * Handles a menu layer whose buttons lead to two events or back to the title. OnEnable registers
 * LayerEnd as the layer's close callback, and IsActive later looks for that same callback on top,
 * so the two must name the same method. Closing the layer and pressing return both end in
 * ReturnScene.
 */
#include "tournament/Scene_EventSelect.h"

#include <fmt/format.h>

#include "data/GameSaveData.h"
#include "data/PrefsAccess.h"
#include "engine/ui/Text.h"
#include "frame/AudioManager.h"
#include "frame/DM.h"
#include "frame/SceneManager.h"
#include "online/client/ZedovNetwork.h"
#include "online/screens/OnlineFlags.h"
#include "promotion/AdManager.h"
#include "tournament/TournamentSaveData.h"

namespace brisken {
namespace {

constexpr int STATUS_BADGE = 0, COUNTDOWN_BADGE = 1;

}  // namespace

void Scene_EventSelect::OnEnable() {
    const Ref<AudioManager> audio = AudioManager::Instance();
    // The music is changed only when another track or none is playing, so coming back does not
    // restart it.
    if (!audio->IsBgmPlaying(Bgm::MENU)) audio->ChangeMusic(Bgm::MENU);
    OpenLayer();
    AdManager::Instance()->ShowFullScreen(0);
    ShowTournamentData();
    AdManager::Instance()->ShowBanner(AdManager::BANNER_POS::BOTTOM, true);
}

void Scene_EventSelect::OpenLayer() {
    SceneManager::Instance()->AddNowLayerCloseCallBack({this, &Scene_EventSelect::LayerEnd});
}

void Scene_EventSelect::LayerEnd(LayerCloseType) {
    ReturnScene();
}

void Scene_EventSelect::ReturnScene() {
    SceneManager::Instance()->NextScene(SceneType::TITLE, LoadingManager::FADE_TYPE::OUT);
}

bool Scene_EventSelect::IsActive() {
    return SceneManager::Instance()->IsTopLayer({this, &Scene_EventSelect::LayerEnd});
}

// The first matching case wins: taking part, then no tournament to join now (MAX), otherwise one
// is being held. The chosen index picks both the label and the badge, so three days to go writes
// the countdown text at index 1 and hides badge 0.
void Scene_EventSelect::ShowTournamentData() {
    const DateTime now = ZedovNetwork::Instance()->GetClock();
    int shown = STATUS_BADGE;
    std::string label = "開催中";
    if (GameSaveData::IsTournamentPt()) {
        label = "参加中";
    } else if (GameSaveData::CheckNeedTournamentOpponent(now) == GameSaveData::TournamentType::MAX) {
        shown = COUNTDOWN_BADGE;
        label = fmt::format("開催まであと {} 日", GameSaveData::CheckNextTournamentOpenDays(now));
    }
    if (jointText[shown]) jointText[shown]->SetText(label);
    for (int badge = 0; badge < std::ssize(tournamentDataObj); ++badge)
        if (tournamentDataObj[badge]) tournamentDataObj[badge].SetActive(badge == shown);
}

void Scene_EventSelect::ClickEventBtn(int eventNo) {
    if (!TakesPress(IsActive())) return;
    switch (eventNo) {
        case EVENT_TOURNAMENT:
            // Without a sign-up, the game mode is left as it was and only the dialog opens. With
            // one, the mode is stored before the scene change so that it is in place when the next
            // scene starts.
            if (Prefs::GetInt(ZedovNetwork::DEFINE_SIGN_UP) != 0) {
                GameSaveData::SetSelectMainGameMode(GameSaveData::MainGameMode::TOURNAMENT);
                SceneManager::Instance()->NextScene(SceneType::TOURNAMENT, LoadingManager::FADE_TYPE::OUT);
            } else {
                // A message, closed by a tap; the player stays in the menu.
                DM::Instance()->OpenDialog({DM::DIALOG_TEXT = "全国遠征でプロフィールを\n設定してください"});
            }
            break;
        case EVENT_ONLINE:
            Prefs::SetInt(OnlineFlags::DEFINE_OPEN_RANKING, 0);
            GameSaveData::SetSelectMainGameMode(GameSaveData::MainGameMode::NETWORK);
            SceneManager::Instance()->NextScene(SceneType::ONLINE_BATTLE, LoadingManager::FADE_TYPE::OUT);
            break;
        default: break;
    }
    PlayButtonSound();
}

void Scene_EventSelect::ClickReturnBtn() {
    if (!TakesPress(IsActive())) return;
    ReturnScene();
    PlayButtonSound();
}

}  // namespace brisken
