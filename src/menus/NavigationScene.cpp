#include "menus/NavigationScene.h"

#include "frame/AudioManager.h"
#include "menus/MenuFlow.h"

namespace brisken {

void NavigationScene::OnEnable() {
    OpenLayer();
    menu::Enter();
}

void NavigationScene::OpenLayer() {
    SceneManager::Instance()->AddNowLayerCloseCallBack({this, &NavigationScene::LayerEnd});
}

bool NavigationScene::IsActive() {
    return SceneManager::Instance()->IsTopLayer({this, &NavigationScene::LayerEnd});
}

void NavigationScene::ReturnScene() {
    SceneManager::Instance()->NextScene(SceneType::TITLE);
}

void NavigationScene::ClickTitleButton() {
    if (IsActive()) menu::GoTo(SceneType::TITLE);
}

void NavigationScene::ClickRacketSelectButton() {
    if (IsActive()) menu::GoTo(SceneType::RACKET_SELECT);
}

void NavigationScene::ClickStartButton() {
    if (IsActive()) PlayButtonSound();
}

void NavigationScene::ClickReturnButton() {
    if (!IsActive()) return;
    ReturnScene();
    PlayButtonSound();
}

void Scene_DeskSelect::ClickLockButton(int) {
    if (IsActive()) PlayButtonSound();
}

}  // namespace brisken
