/*
 * Lets the player pick a starting area, page through the courses and start the run. OnEnable opens
 * the layer and fills the buttons, and OnStart marks the saved area. Most presses pass through
 * IsOpen, which needs this layer on top and no start under way. A start goes through the loading
 * panel, which calls StartCallBack to leave the scene.
 */
#include "menus/area/Scene_AreaSelect.h"

#include <fmt/core.h>

#include "data/GameSaveData.h"
#include "engine/ui/Text.h"
#include "frame/AudioManager.h"
#include "frame/DM.h"
#include "frame/scroll/ScrollManager.h"
#include "menus/HelpPanel.h"
#include "menus/MenuFlow.h"
#include "menus/area/AreaSelectButton.h"

namespace brisken {

void Scene_AreaSelect::OnEnable() {
    OpenLayer();
    // The layer must be open by now, because ClickHelpButton ignores the press unless this screen
    // is on top.
    if (HelpPanel::TakeFirstVisit(DEFINE_FIRST_HELP_AREASELECT)) ClickHelpButton();
    menu::Enter();
    isEndScene = false;
    touchBlockObj.SetActive(false);
    for (int course = 0; course < std::ssize(selectBtnList); ++course) selectBtnList[course]->SetData(course);
}

void Scene_AreaSelect::OnStart() {
    const int saved = GameSaveData::GetSelectArea();
    // The saved area must fall on an existing button. With three buttons, area 12 gives course 2
    // and is kept, while area 17 gives course 3 and falls back to area 1.
    SelectArea(saved / AREAS_A_COURSE < std::ssize(selectBtnList) ? saved : 1);
}

void Scene_AreaSelect::OnUpdate() {
    scrollManager->SetDisableFlg(isEndScene || help->IsCovering());
    if (nowPageNo != scrollManager->GetNowAnchorNo()) {
        nowPageNo = scrollManager->GetNowAnchorNo();
        nowPageText->SetText(std::to_string(nowPageNo + 1));
    }
    const bool isAtRest = !scrollManager->IsScrollFlg();
    // Arrows appear only at rest, and only towards the other of pages 0 and 1, so an arrow press
    // asks TurnPage for one of those two.
    leftArrow.SetActive(isAtRest && nowPageNo == 1);
    rightArrow.SetActive(isAtRest && nowPageNo == 0);
}

void Scene_AreaSelect::OpenLayer() {
    SceneManager::Instance()->AddNowLayerCloseCallBack({this, &Scene_AreaSelect::LayerEnd});
}

bool Scene_AreaSelect::IsActive() {
    // Must name the same object and method as OpenLayer, since that pair is what identifies the
    // layer.
    return SceneManager::Instance()->IsTopLayer({this, &Scene_AreaSelect::LayerEnd});
}

bool Scene_AreaSelect::IsOpen() {
    return TakesPress(IsActive()) && !isEndScene;
}

void Scene_AreaSelect::LayerEnd(LayerCloseType) {
    // Closing the layer takes the help away first, and leaves the screen only when no help is
    // shown. It does nothing while the loading panel is up.
    if (help->IsShown()) {
        help->CloseHelp();
    } else if (!menu::IsLoadingPanelUp()) {
        ReturnScene();
    }
}

void Scene_AreaSelect::ReturnScene() {
    SceneManager::Instance()->NextScene(SceneType::RACKET_SELECT);
}

void Scene_AreaSelect::SelectArea(int area) {
    const Ref<AreaSelectButton> button = selectBtnList.at(area / AREAS_A_COURSE);
    // A locked course returns before the save, so the stored area and the frame stay as they were.
    if (!button->IsUnlock()) {
        DM::Instance()->OpenDialog({DM::DIALOG_TEXT = fmt::format("エリア{}まで到達すると\n解放されます", area)});
        return;
    }
    GameSaveData::SetSelectArea(area);
    menu::MoveOnto(selectFrameAnchor, button->node.Child(0));
}

void Scene_AreaSelect::ClickAreaButton(int area) {
    if (!IsOpen() || scrollManager->IsButtonInvalid()) return;
    SelectArea(area);
    PlayButtonSound();
}

void Scene_AreaSelect::ClickDecisionButton() {
    if (!IsOpen()) return;
    GameSaveData::SetVideoContinue(0);
    menu::ShowLoadingPanel({this, &Scene_AreaSelect::StartCallBack}, false);
    // From here IsOpen fails, so a second press cannot start the run again.
    isEndScene = true;
    touchBlockObj.SetActive(true);
    PlayButtonSound();
}

void Scene_AreaSelect::StartCallBack() {
    menu::LeaveLoadingPanel(node, GameSaveData::GetTutorial() ? SceneType::TUTORIAL : SceneType::MAIN_GAME);
}

void Scene_AreaSelect::ClickTitleButton() {
    if (IsOpen()) menu::GoTo(SceneType::TITLE);
}

void Scene_AreaSelect::ClickRacketSelectButton() {
    if (IsOpen()) menu::GoTo(SceneType::RACKET_SELECT);
}

void Scene_AreaSelect::ClickReturnButton() {
    if (!IsOpen()) return;
    ReturnScene();
    PlayButtonSound();
}

void Scene_AreaSelect::ClickRightArrow() {
    TurnPage(1);
}

void Scene_AreaSelect::ClickLeftArrow() {
    TurnPage(-1);
}

void Scene_AreaSelect::TurnPage(int step) {
    if (!IsOpen()) return;
    scrollManager->ForcingMove(scrollManager->GetNowAnchorNo() + step);
    PlayButtonSound();
}

void Scene_AreaSelect::ClickLockButton(int) {
    if (IsOpen()) PlayButtonSound();
}

void Scene_AreaSelect::ClickStartButton() {
    if (IsOpen()) PlayButtonSound();
}

void Scene_AreaSelect::ClickHelpButton() {
    // IsOpen would not do here: OnEnable calls this before it clears isEndScene, which may still
    // be set from the last start.
    if (!TakesPress(IsActive())) return;
    help->Open();
    PlayButtonSound();
}

void Scene_AreaSelect::ClickCloseHelpButton() {
    PlayButtonSound();
    help->CloseHelp();
}

void Scene_AreaSelect::DebugAreaOpen() {
    GameSaveData::SetHighestReachingArea(100);
    // The buttons work out their locks in OnEnable, so the scene is entered again to apply the new
    // reach.
    SceneManager::Instance()->NextScene(SceneType::AREA_SELECT);
}

}  // namespace brisken
