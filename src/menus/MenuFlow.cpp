/*
 * Holds the steps that menu screens have in common: entering, changing scene, marking a cell, and
 * passing through the loading panel into a match. It keeps no state and works through the shared
 * managers.
 */
#include "menus/MenuFlow.h"

#include "engine/scene/Templates.h"
#include "frame/AudioManager.h"
#include "promotion/AdManager.h"

namespace brisken::menu {

void Enter() {
    // Coming from another menu, the music is left to play on.
    if (SceneManager::Instance()->CheckPrevScene(SceneType::MAIN_GAME))
        AudioManager::Instance()->ChangeMusic(Bgm::MENU);
    AdManager::Instance()->ShowFullScreen();
    AdManager::Instance()->ShowBanner(AdManager::BANNER_POS::BOTTOM, true);
}

void GoTo(SceneType scene) {
    SceneManager::Instance()->NextScene(scene);
    PlayButtonSound();
}

void MoveOnto(Node marker, Node cell, Vec3 localPosition) {
    marker.SetParent(cell, false);
    marker.SetLocalPosition(localPosition);
    marker.SetLocalScale(math::ONE);
}

void ShowLoadingPanel(Action onStart, bool showBanner) {
    AdManager::Instance()->ShowNativeAd(AdManager::NATIVE_LOADING, true, showBanner);
    AdManager::Instance()->NativeLoadStart(std::move(onStart));
}

bool IsLoadingPanelUp() {
    return AdManager::Instance()->IsShowNativeAd(AdManager::NATIVE_LOADING);
}

void LeaveLoadingPanel(Node screen, SceneType scene) {
    GoTo(scene);
    screen.SetActive(false);
    const Ref<SceneManager> scenes = SceneManager::Instance();
    // The blank page hangs on the scene manager's node, not on the screen just hidden, and removes
    // itself after the fade time.
    Instantiate(BLANK_PAGE, scenes->node).DestroyAfter(scenes->mLoadingManager->FADE_TIME);
}

}  // namespace brisken::menu
