/*
 * Runs the two-page set-up of a local match: entry, paging, titles and the start. OnEnable picks
 * the page from the previous scene and the desk flag, and OpenOnPage places it without animation.
 * The table page hands its choice to ClickTableSelectButton, which stores it and raises the
 * loading panel. StartCallBack then leaves for the match. pageType decides where going back leads.
 */
#include "menus/multi/Scene_MultiMenu.h"

#include "data/GameSaveData.h"
#include "data/PrefsAccess.h"
#include "engine/core/Random.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Sprite.h"
#include "frame/AudioManager.h"
#include "frame/PlacementExtensions.h"
#include "frame/widgets/ObjectStress.h"
#include "menus/MenuFlow.h"
#include "menus/multi/CourtSelectManager.h"
#include "rally/field/StageListManager.h"

namespace brisken {
namespace {

// Shared by the scroll and the title's spin, so that both end together.
constexpr float PAGE_TIME = 0.3f;

}  // namespace

bool Scene_MultiMenu::IsDeskSelectFlg() {
    return Prefs::GetFlag(PREF_IS_DESK_SELECT);
}

void Scene_MultiMenu::SetDeskSelectFlg(bool value) {
    Prefs::SetInt(PREF_IS_DESK_SELECT, value);
}

void Scene_MultiMenu::OnEnable() {
    OpenLayer();
    menu::Enter();
    isEndScene = false;
    touchBlockObj.SetActive(false);
    cpuStrengthDialog.SetActive(false);  // the back key leaves the screen with it open

    const bool isFromRackets = SceneManager::Instance()->CheckPrevScene(SceneType::RACKET_SELECT);
    if (isFromRackets && IsDeskSelectFlg()) {
        OpenOnPage(PageType::DESK_SELECT);
        // A starting value only: ClickTableSelectButton overwrites it when the match starts.
        GameSaveData::SetSelectDeskNo(0);
        courtSelectManager->Init();
    } else {
        OpenOnPage(PageType::GAME_SELECT);
        racketSelectButton.GetInChildren<ObjectStress>()->ResetScale();
        // Coming back from the rackets keeps the rules as they stand. From elsewhere they are
        // loaded from the preferences again.
        if (!isFromRackets) Init_GameSelect();
    }
}

void Scene_MultiMenu::OnDisable() {
    // A tween still running would go on moving what OpenOnPage places directly at the next entry.
    Tween::Stop(scrollObj);
    Tween::Stop(pageTitleSprite->node);
}

void Scene_MultiMenu::OpenOnPage(PageType page) {
    pageType = page;
    const bool isRules = page == PageType::GAME_SELECT;
    racketSelectButton.SetActive(isRules);
    titleButton.SetActive(isRules);
    backButton.SetActive(!isRules);
    courtDecisionButton.SetActive(!isRules);
    SetLocalPositionY(scrollObj, ScrollPositionOf(page));
    // A spin stopped halfway leaves the title tilted, so the angle is reset.
    pageTitleSprite->node.SetLocalEuler(math::ZERO);
    StartRoutine(ChangePageTitle(page, 0));
}

float Scene_MultiMenu::ScrollPositionOf(PageType page) const {
    // The pages hang under the scrolled object, so it moves by the opposite of the page's offset:
    // a page at y = -900 needs 900.
    return -pageObj[static_cast<int>(page)].LocalPosition().y;
}

void Scene_MultiMenu::ChangePage(PageType page) {
    pageType = page;
    Tween::MoveTo(scrollObj,
                  {Y = ScrollPositionOf(page), IS_LOCAL = true, TIME = PAGE_TIME, EASE_TYPE = Ease::easeOutQuad});
    if (page != PageType::GAME_SELECT) return;
    titleButton.SetActive(false);
    backButton.SetActive(true);
}

void Scene_MultiMenu::RotPageTitleText(PageType page) {
    Tween::RotateBy(pageTitleSprite->node, {X = -720.f, TIME = PAGE_TIME, EASE_TYPE = Ease::linear});
    // The spin is linear over two full turns, so after half the time, 0.15 s, the title has made
    // exactly one turn and the picture changes while it is mid-spin.
    StartRoutine(ChangePageTitle(page, PAGE_TIME / 2));
}

Routine Scene_MultiMenu::ChangePageTitle(PageType page, float delay) {
    co_await Seconds(delay);
    pageTitleSprite->SetPicture(page == PageType::GAME_SELECT ? "game_select" : "desk_select");
}

void Scene_MultiMenu::OpenLayer() {
    SceneManager::Instance()->AddNowLayerCloseCallBack({this, &Scene_MultiMenu::LayerEnd});
}

bool Scene_MultiMenu::IsActive() {
    // Must match the pair given in OpenLayer, or the screen would not recognise its own layer.
    return SceneManager::Instance()->IsTopLayer({this, &Scene_MultiMenu::LayerEnd});
}

void Scene_MultiMenu::LayerEnd(LayerCloseType) {
    // A close request is ignored once the loading panel is up, so it cannot compete with the
    // start.
    if (!menu::IsLoadingPanelUp()) ReturnScene();
}

void Scene_MultiMenu::ReturnScene() {
    // Goes one step back: from the table to the rackets, from the rules to the title.
    SceneManager::Instance()->NextScene(pageType == PageType::DESK_SELECT ? SceneType::RACKET_SELECT
                                                                          : SceneType::TITLE);
    ChangePage(pageType);
    RotPageTitleText(pageType);
}

void Scene_MultiMenu::ClickTableSelectButton(int no) {
    if (!TakesPress(IsActive()) || isEndScene) return;
    const int stageNum = StageListManager::Instance()->GetStageNum();
    Prefs::SetInt(PREF_SETTING_COURT, no);
    // The preference keeps the tile and the save keeps the stage. With 12 stages, tile 12 is the
    // random one: 12 is stored so that it is marked again next time, while the match gets a drawn
    // stage.
    GameSaveData::SetSelectDeskNo(no < stageNum ? no : Random::Range(0, stageNum));
    menu::ShowLoadingPanel({this, &Scene_MultiMenu::StartCallBack}, true);
    // Blocks a second start, here and in CourtSelectManager, which reads this flag too.
    isEndScene = true;
    touchBlockObj.SetActive(true);
    PlayButtonSound();
}

void Scene_MultiMenu::StartCallBack() {
    menu::LeaveLoadingPanel(node, SceneType::MAIN_GAME);
}

void Scene_MultiMenu::ClickTitleButton() {
    if (TakesPress(IsActive())) menu::GoTo(SceneType::TITLE);
}

void Scene_MultiMenu::ClickRacketSelectButton() {
    if (TakesPress(IsActive())) menu::GoTo(SceneType::RACKET_SELECT);
}

void Scene_MultiMenu::ClickReturnButton() {
    if (!TakesPress(IsActive()) || isEndScene) return;
    ReturnScene();
    PlayButtonSound();
}

void Scene_MultiMenu::ClickStartButton() {
    if (TakesPress(IsActive())) PlayButtonSound();
}

}  // namespace brisken
