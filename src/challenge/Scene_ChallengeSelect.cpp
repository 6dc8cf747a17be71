/*
 * Shows the challenge areas as a looping set of pages and starts the stage that is pressed. The
 * scroll manager's anchor number is the area number throughout: it picks the page, decides which
 * arrows show and is saved as the chosen area. As pages are reused, CallBackScroll fills each one
 * again for the area it now stands for. Most presses go through TakesInput, which refuses them
 * while another layer is on top or an unlock is playing.
 */
#include "challenge/Scene_ChallengeSelect.h"

#include "challenge/ChallengeData.h"
#include "challenge/ChallengeSelectAreaBase.h"
#include "challenge/ChallengeStageData.h"
#include "data/GameSaveData.h"
#include "engine/core/Time.h"
#include "engine/effects/ParticleSystem.h"
#include "frame/AudioManager.h"
#include "frame/DM.h"
#include "frame/SceneManager.h"
#include "frame/scroll/ScrollManager.h"
#include "match/PointGetManager.h"
#include "menus/HavePointDisplay.h"
#include "promotion/AdManager.h"
#include "promotion/HouseAdManager.h"

namespace brisken {
namespace {

int AreaNum() {
    // Without stage data there are no areas, which leaves a single page and no arrows.
    return ChallengeStageData::Exists() ? ChallengeStageData::Instance()->GetAreaNum() : 0;
}

}  // namespace

// The list is built once: the slot is kept, and so are its pages and where it stands.
void Scene_ChallengeSelect::OnCreate() {
    waitTime = WAIT_TIME;
    const int areas = AreaNum();
    std::vector<Vec3> anchors;
    // The bound is inclusive, so there is one page more than there are areas: with 3 areas and an
    // interval of 600 the anchors stand at 0, -600, -1200 and -1800.
    for (int page = 0; page <= areas; ++page) anchors.emplace_back(-scrollManager->repeatInterval * page, 0, 0);
    scrollManager->SetAutoScrollAnchor(anchors);
    scrollManager->SetCallBackReplaceRepeatObj({this, &Scene_ChallengeSelect::CallBackScroll});
    scrollManager->InitData();
    const auto& pages = scrollManager->GetRepeatObj();
    // Slot 1 is the centre page, as in CenterPage, and slot 2 the one after it. Slot 0 is not
    // filled, as no area comes before the first.
    pages[1].Get<ChallengeSelectAreaBase>()->InitArea(0);
    pages[2].Get<ChallengeSelectAreaBase>()->InitArea(1);
}

void Scene_ChallengeSelect::Resume() {
    const Ref<AudioManager> audio = AudioManager::Instance();
    // Only a return from a stage changes the music; coming from elsewhere leaves it playing.
    if (SceneManager::Instance()->CheckPrevScene(SceneType::CHALLENGE)) {
        audio->BgmStop();
        audio->PlayMusic(Bgm::MENU);
    }
    SceneManager::Instance()->AddNowLayerCloseCallBack({this, &Scene_ChallengeSelect::LayerEnd});
    AdManager::Instance()->ShowFullScreen(0);
    AdManager::Instance()->ShowBanner(AdManager::BANNER_POS::BOTTOM, true);
    UpdatePointDisplay();
}

void Scene_ChallengeSelect::OnUpdate() {
    if (waitTime > 0) waitTime -= Time::Delta();
    const bool isDialogUp = DM::Instance()->IsUp() || PointGetManager::Instance()->IsOpenDialog();
    // Scrolling is locked during an unlock because CenterPage would otherwise become another page
    // in the middle of the animation.
    scrollManager->SetDisableFlg(CenterPage()->IsPlayingUnlockAnim() || isDialogUp);
    const int page = scrollManager->GetNowAnchorNo();
    leftArrow.SetActive(page > 0);
    // Still shown on the last area, since the extra page follows it.
    rightArrow.SetActive(page < AreaNum());
    debugAreaOpenButton.SetActive(ChallengeData::DEBUG);
}

Ref<ChallengeSelectAreaBase> Scene_ChallengeSelect::CenterPage() const {
    return scrollManager->GetRepeatObj()[1].Get<ChallengeSelectAreaBase>();
}

bool Scene_ChallengeSelect::IsActive() {
    return SceneManager::Instance()->IsTopLayer({this, &Scene_ChallengeSelect::LayerEnd});
}

bool Scene_ChallengeSelect::TakesInput() {
    return TakesPress(IsActive()) && !CenterPage()->IsPlayingUnlockAnim();
}

// The back key waits for an unlock as the buttons do.
void Scene_ChallengeSelect::LayerEnd(LayerCloseType) {
    if (TakesInput()) ReturnScene();
}

void Scene_ChallengeSelect::ReturnScene() {
    SceneManager::Instance()->NextScene(SceneType::TITLE);
}

void Scene_ChallengeSelect::ClickTitleButton() {
    if (!TakesInput()) return;
    ReturnScene();
    PlayButtonSound();
}

void Scene_ChallengeSelect::ClickReturnButton() {
    ClickTitleButton();
}

void Scene_ChallengeSelect::ClickRightArrow() {
    TurnPage(1);
}

void Scene_ChallengeSelect::ClickLeftArrow() {
    TurnPage(-1);
}

void Scene_ChallengeSelect::TurnPage(int step) {
    if (!TakesInput()) return;
    // The target is not clamped here; OnUpdate keeps it in range by hiding the arrow at either
    // end.
    scrollManager->ForcingMove(scrollManager->GetNowAnchorNo() + step);
    PlayButtonSound();
}

// A stage without its template leads nowhere.
void Scene_ChallengeSelect::ClickStageButton(int _no) {
    // waitTime holds back the stage buttons alone; the arrows and the title button answer before
    // it has run out.
    if (waitTime > 0 || !TakesInput() || scrollManager->IsButtonInvalid()) return;
    const int area = scrollManager->GetNowAnchorNo();
    if (!ChallengeStageData::Instance()->HasStageTemplate(area, _no)) return;
    // The choice travels through the save data and not as an argument of NextScene, so it is
    // written before the change.
    GameSaveData::SetSelectChallengeAreaNo(area);
    GameSaveData::SetSelectChallengeStageNo(_no);
    SceneManager::Instance()->NextScene(SceneType::CHALLENGE, LoadingManager::FADE_TYPE::OUT);
    PlayButtonSound();
}

void Scene_ChallengeSelect::CallBackScroll(Node _page, int _no) {
    // The scroll can ask for a page before the first or after the last; such a page keeps what it
    // had. A number equal to AreaNum() is the extra page and is let through.
    if (_no < 0 || _no > AreaNum()) return;
    _page.Get<ChallengeSelectAreaBase>()->InitArea(_no);
    ShowCollabo(_no, _page);
}

void Scene_ChallengeSelect::ShowCollabo(int _no, Node _page) {
    // Buttons and area numbers are matched by index, so the shorter list sets the end.
    for (int i = 0; i < std::ssize(mCollaboAppButton) && i < std::ssize(mCollaboAreaNo); ++i) {
        const Node button = mCollaboAppButton[i];
        // There is one button for each listed area, and it moves to whichever page now shows that
        // area.
        if (mCollaboAreaNo[i] == _no) {
            button.SetParent(_page, false);
            button.SetLocalPosition({});
            button.SetActive(true);
            return;
        }
        // The page may still carry a button from the area it showed before.
        if (button.Parent() == _page) button.SetActive(false);
    }
}

void Scene_ChallengeSelect::ClickCollaboAppButton(int _no) {
    // Does not ask TakesInput, so this button also works while an unlock is playing.
    if (!TakesPress(IsActive())) return;
    // A number outside the table falls back to row 0 instead of reading past its end.
    const int row = _no >= 0 && _no < std::ssize(COLLABO_APP_ROWS) ? COLLABO_APP_ROWS[_no] : 0;
    HouseAdManager::Instance()->OpenRecommendAppStore(static_cast<HouseAdManager::HouseAdType>(row));
    PlayButtonSound();
}

// Each flag is saved as it is written, and the selection is built again to show them.
void Scene_ChallengeSelect::DebugAreaOpen() {
    if (!TakesInput()) return;
    for (int area = 0; area < AreaNum(); ++area) {
        for (int stage = 0; stage < ChallengeData::STAGE_ONESET_NUM; ++stage) {
            GameSaveData::SetChallengeClearData(area, stage, true, true);
        }
    }
    SceneManager::Instance()->NextScene(SceneType::CHALLENGE_SELECT, LoadingManager::FADE_TYPE::OUT, false, 0);
    PlayButtonSound();
}

void Scene_ChallengeSelect::UpdatePointDisplay() {
    pointDisplay->UpdateDisplay();
}

void Scene_ChallengeSelect::PlayUnlockEffect() {
    unlockEffect->Play();
}

}  // namespace brisken
