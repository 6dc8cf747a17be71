/*
 * Runs a simple menu screen that registers a layer on entry and answers its buttons with a change
 * of scene.
 */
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

// Must name the same object and method as OpenLayer, since that pair identifies the layer.
bool NavigationScene::IsActive() {
    return SceneManager::Instance()->IsTopLayer({this, &NavigationScene::LayerEnd});
}

// Does no check of its own: the button tests IsActive first, and LayerEnd comes here directly.
void NavigationScene::ReturnScene() {
    SceneManager::Instance()->NextScene(SceneType::TITLE);
}

void NavigationScene::ClickTitleButton() {
    if (TakesPress(IsActive())) menu::GoTo(SceneType::TITLE);
}

void NavigationScene::ClickRacketSelectButton() {
    if (TakesPress(IsActive())) menu::GoTo(SceneType::RACKET_SELECT);
}

void NavigationScene::ClickStartButton() {
    if (TakesPress(IsActive())) PlayButtonSound();
}

void NavigationScene::ClickReturnButton() {
    if (!TakesPress(IsActive())) return;
    ReturnScene();
    PlayButtonSound();
}

}  // namespace brisken
