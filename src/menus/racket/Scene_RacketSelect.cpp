/*
 * Runs the racket screen around the choice itself: entry, the grid, the ways out, help and points.
 * OnEnable resets the turns and stored rackets on each entry; OnStart then fills the grid once. On
 * the first entry the reset therefore finds no cells, and OnStart places the frame afterwards. The
 * choices live in GameSaveData, where the preview and the checks before leaving read them back.
 * Most button handlers first pass IsActive to TakesPress, so they are refused while help or
 * another layer is on top.
 */
#include "menus/racket/Scene_RacketSelect.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "frame/AudioManager.h"
#include "frame/DM.h"
#include "frame/PlacementExtensions.h"
#include "frame/scroll/ScrollManager.h"
#include "frame/widgets/UiButtonController.h"
#include "frame/widgets/UiSpriteController.h"
#include "match/PointGetProduction.h"
#include "menus/HavePointDisplay.h"
#include "menus/HelpPanel.h"
#include "menus/MenuFlow.h"
#include "menus/multi/Scene_MultiMenu.h"
#include "menus/racket/PleaseChoiceRacket.h"
#include "menus/racket/RacketSelectButton.h"
#include "platform/Platform.h"
#include "promotion/AdManager.h"
#include "promotion/HouseAdManager.h"
#include "rally/racket/RacketListManager.h"
#include "rally/racket/RacketScript.h"

namespace brisken {
namespace {

using GameSaveData::CheckSelectGameMode;
using GameSaveData::MainGameMode;

constexpr float REFRESH_INTERVAL = 1;
constexpr Color NO_VIDEO_TINT{0.39f, 0.39f, 0.47f, 0.5f};

}  // namespace

void Scene_RacketSelect::OnEnable() {
    SceneManager::Instance()->AddNowLayerCloseCallBack({this, &Scene_RacketSelect::LayerEnd});
    Reset();
    // Starts with a full interval, so the first update refreshes the points at once and not a
    // second later.
    intervalTime = REFRESH_INTERVAL;
    // ClickHelpButton works only if IsActive holds, so LayerEnd must already be registered as the
    // top layer.
    if (HelpPanel::TakeFirstVisit(DEFINE_FIRST_HELP_RACKETSELECT)) ClickHelpButton();
    menu::Enter();
    ShowLeaveButtons();
}

void Scene_RacketSelect::OnStart() {
    FillGrid();
    MoveFrameTo(GameSaveData::GetSelectRacketNo(IsCpuBattle() ? OWN_CHOICE : 0));
}

void Scene_RacketSelect::OnUpdate() {
    scrollManager->SetDisableFlg(!IsActive());
    // Against the CPU everyone counts as decided from the start, so this button stays hidden. In
    // the multi mode the table button takes its place once all have confirmed.
    decisionButton->node.SetActive(!IsAllPlayerDecision());
    if (CheckSelectGameMode(MainGameMode::MULTI)) tableSelectButton.SetActive(IsAllPlayerDecision());

    intervalTime += Time::Delta();
    if (intervalTime < REFRESH_INTERVAL) return;
    intervalTime = 0;
    RefreshPoints();
}

void Scene_RacketSelect::Reset() {
    const bool isCpuBattle = IsCpuBattle();
    // Capped because the per-member arrays have just MAX_PLAYER_NUM entries.
    memberNum = std::min(GameSaveData::GetMemberNum(), GameDataParams::MAX_PLAYER_NUM);
    nowPlayerNo = 0;
    SetLocalPositionY(buttonScrollAnchor, singleButtonMoveAnchor.LocalPosition().y);
    // Against the CPU all entries become true: no confirmation is awaited, and the stored racket
    // counts as already picked.
    isDecisionPlayer.fill(isCpuBattle);
    isSelectRacketPen.fill(isCpuBattle);
    selectClubFrame.SetActive(isCpuBattle);

    if (isCpuBattle) {
        // Copies the player's stored choice into member 0's slot, which PreviewStored(0) reads
        // below.
        GameSaveData::SetSelectRacketNo(GameSaveData::GetSelectRacketNo(),
                                        RACKET_COLOR_TYPE(GameSaveData::GetSelectRacketColor()), 0);
    } else {
        SetDecisionEnabled(false);
        // Two people both start from racket 0 in its first colour, with the decision button dimmed
        // until one is tapped.
        for (int no = 0; no < memberNum; ++no) GameSaveData::SetSelectRacketNo(0, RACKET_COLOR_TYPE::COLOR_0, no);
    }
    PreviewStored(0);
    ResetPlayerMarks();
    pleaseChoiceClub->node.SetActive(!isCpuBattle);
    pleaseChoiceClub->SetPlayer(0);

    // Brings locks up to date on a later entry, for example after a racket was won elsewhere. On
    // the first entry the list is empty.
    for (const Ref<RacketSelectButton>& button : selectButton) {
        const int racketNo = button->RacketNo();
        button->SetUnlockData(GameSaveData::IsUnlockRacket(racketNo),
                              GameSaveData::GetUnlockRacketOtherColorNum(racketNo));
    }
}

void Scene_RacketSelect::ResetPlayerMarks() {
    for (int no = 0; no < std::ssize(playerMark); ++no) {
        const bool isPerson = no < GameSaveData::GetPlayerNum();
        const std::string name = playerMark[no]->TextureName();
        // A name that already has the right variant contains nothing to replace and stays as it
        // is, so repeated resets do no harm.
        playerMark[no]->SetTextureName(isPerson ? strings::Replace(name, "cpu", "player")
                                                : strings::Replace(name, "player", "cpu"));
        playerMark[no]->node.SetActive(false);
    }
    for (const Ref<UiButtonController>& button : playerButton) {
        button->SetColorA(0.5f);
        button->node.SetActive(false);
    }
}

void Scene_RacketSelect::ShowLeaveButtons() {
    const bool isSingle = CheckSelectGameMode(MainGameMode::SINGLE);
    // In other modes the buttons keep the state they have.
    if (!isSingle && !CheckSelectGameMode(MainGameMode::MULTI)) return;
    titleButton.SetActive(isSingle);
    areaSelectButton.SetActive(isSingle);
    backButton.SetActive(!isSingle);
    tableSelectButton.SetActive(false);
    scrollManager->ShowScrollBar(true);
}

void Scene_RacketSelect::FillGrid() {
    const Ref<RacketListManager> catalogue = RacketListManager::Instance();
    for (int no = 0; no < std::ssize(gridCells); ++no) {
        // Turns a place in the grid into a racket number. The select order needs at least as many
        // entries as there are cells.
        const int racketNo = catalogue->GetSelectOrder()[no];
        gridCells[no]->SetData(
            no, racketNo, catalogue->GetRacketScript(racketNo), catalogue->GetMeshFilter(racketNo),
            catalogue->GetMeshRenderer(racketNo)->material, {this, &Scene_RacketSelect::ClickRacketSelectButton},
            GameSaveData::IsUnlockRacket(racketNo), GameSaveData::GetUnlockRacketOtherColorNum(racketNo));
    }
    // Handed over last: blank cells all report racket 0, and ButtonOf would find the wrong one.
    selectButton = gridCells;
}

bool Scene_RacketSelect::IsActive() {
    // The delegate must match the one OnEnable registered, as it identifies this screen's layer.
    return SceneManager::Instance()->IsTopLayer({this, &Scene_RacketSelect::LayerEnd}) && !help->IsShown();
}

void Scene_RacketSelect::LayerEnd(LayerCloseType) {
    // A request to close takes away the help first; only the next one leaves the screen. Nothing
    // happens while the loading panel is up.
    if (help->IsShown()) {
        help->CloseHelp();
    } else if (!menu::IsLoadingPanelUp()) {
        ReturnScene();
    }
}

void Scene_RacketSelect::ReturnScene() {
    if (CheckSelectGameMode(MainGameMode::SINGLE)) {
        SceneManager::Instance()->NextScene(SceneType::TITLE);
    } else if (CheckSelectGameMode(MainGameMode::MULTI)) {
        Scene_MultiMenu::SetDeskSelectFlg(false);
        SceneManager::Instance()->NextScene(SceneType::MULTI_MENU);
    }
}

void Scene_RacketSelect::ClickTitleButton() {
    if (TakesPress(IsActive())) menu::GoTo(SceneType::TITLE);
}

void Scene_RacketSelect::ClickReturnButton() {
    if (!TakesPress(IsActive())) return;
    Scene_MultiMenu::SetDeskSelectFlg(false);
    menu::GoTo(SceneType::MULTI_MENU);
}

void Scene_RacketSelect::ClickAreaSelectButton() {
    // The order matters: AcceptsStoredRacket opens a dialog when it refuses, so it is asked only
    // after the press is taken.
    if (TakesPress(IsActive()) && AcceptsStoredRacket(OWN_CHOICE)) menu::GoTo(SceneType::AREA_SELECT);
}

void Scene_RacketSelect::ClickTableSelectButton() {
    if (!TakesPress(IsActive())) return;
    if (IsCpuBattle()) {
        if (!AcceptsStoredRacket(0)) return;
        // The CPU is member 1 and gets one random racket to suit its strength, drawn only when the
        // player's own racket has been accepted.
        const auto [racketNo, color] = GameDataParams::GetRandomCpuClub(1, GameSaveData::GetCpuStrength()).front();
        GameSaveData::SetSelectRacketNo(racketNo, RACKET_COLOR_TYPE(color), 1);
    }
    Scene_MultiMenu::SetDeskSelectFlg(true);
    menu::GoTo(SceneType::MULTI_MENU);
}

void Scene_RacketSelect::ClickStartButton() {
    if (!TakesPress(IsActive()) || !AcceptsStoredRacket(OWN_CHOICE)) return;
    // The scene change waits for the panel's callback, StartCallBack, which then switches this
    // screen off.
    menu::ShowLoadingPanel({this, &Scene_RacketSelect::StartCallBack}, true);
    PlayButtonSound();
}

void Scene_RacketSelect::StartCallBack() {
    menu::GoTo(SceneType::MAIN_GAME);
    node.SetActive(false);
}

void Scene_RacketSelect::ClickPointGetButton() {
    if (SceneManager::Instance()->GetFadeFlg()) return;
    if (AdManager::Instance()->IsCanPlayVideoAds()) {
        DM::Instance()->OpenDialog(
            {DM::DIALOG_TEXT = fmt::format("動画を見て{}Pを\n獲得しますか？", GameDataParams::VIDEO_AD_POINT),
             DM::CALL_BACK = {{this, &Scene_RacketSelect::PlayVideoAd}, {}}});
    }
    PlayButtonSound();
}

void Scene_RacketSelect::PlayVideoAd() {
    AudioManager::Instance()->BgmStop();
    AdManager::Instance()->PlayVideoAds({this, &Scene_RacketSelect::CompleteVideoAd});
}

void Scene_RacketSelect::CompleteVideoAd(bool success) {
    if (success) {
        GameSaveData::AddHavePoint(GameDataParams::VIDEO_AD_POINT);
        PointGetProduction::Instance()->Play(GameDataParams::VIDEO_AD_POINT);
    }
    // The music stopped by PlayVideoAd comes back whether or not the video was completed, provided
    // sound is on.
    if (AudioManager::Instance()->IsSound()) AudioManager::Instance()->PlayMusic(Bgm::MENU);
    RefreshPoints();
}

void Scene_RacketSelect::RefreshPoints() {
    havePointDisplay->UpdateDisplay();
    // The tint only shows whether a video is available. The button can still be pressed, so
    // ClickPointGetButton checks again.
    const Color tint = AdManager::Instance()->IsCanPlayVideoAds() ? colors::WHITE : NO_VIDEO_TINT;
    pointGetButton->SetColor(tint);
    pointGetButton->SetColorA(tint.a);
}

void Scene_RacketSelect::ClickHelpButton() {
    if (!TakesPress(IsActive())) return;
    help->Open();
    PlayButtonSound();
}

void Scene_RacketSelect::ClickCloseHelpButton() {
    // No IsActive test here, since IsActive is false as long as the help is shown.
    PlayButtonSound();
    help->CloseHelp();
}

void Scene_RacketSelect::ClickAbilityHelpButton() {
    if (TakesPress(IsActive())) PlayButtonSound();
}

void Scene_RacketSelect::ShowCollaboObj(int racketNo) {
    // The two lists are matched by index, so each racket number needs an object at the same place
    // in collaboObj.
    for (size_t i = 0; i < collaboNoList.size(); ++i) collaboObj[i].SetActive(collaboNoList[i] == racketNo);
}

void Scene_RacketSelect::ClickCollabo(int no) {
    if (TakesPress(IsActive()) && no == 0)
        Platform::OpenUrl(HouseAdManager::Instance()->GetAppUrl(HouseAdManager::HouseAdType::YARVIK));
}

void Scene_RacketSelect::DebugRacketOpen() {
    using enum GameSaveData::RACKET_COLOR_TYPE;
    for (int no = 0; no < RacketListManager::Instance()->GetRacketNum(); ++no) {
        for (const RACKET_COLOR_TYPE color : {COLOR_0, COLOR_1, COLOR_2})
            GameSaveData::SetUnlockRacket(no, true, true, color);
    }
    // Loads the screen again so that the cells are rebuilt with the new locks.
    SceneManager::Instance()->NextScene(SceneType::RACKET_SELECT);
}

}  // namespace brisken
