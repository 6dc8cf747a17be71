#include "menus/MenuFlow.h"

#include "data/GameDataParams.h"
#include "engine/core/Log.h"
#include "frame/AudioManager.h"
#include "promotion/AdManager.h"

namespace brisken::menu {

void PlayMusic() {
    AudioManager::Instance()->BgmPlay(Bgm::MENU, true, 0, GameDataParams::BGM_VOLUME);
}

void Enter(LayerClose layerEnd) {
    if (SceneManager::Instance()->CheckPrevScene(SceneType::MAIN_GAME)) {
        AudioManager::Instance()->BgmStop();
        PlayMusic();
    }
    SceneManager::Instance()->AddNowLayerCloseCallBack(std::move(layerEnd));
    AdManager::Instance()->ShowFullScreen();
    AdManager::Instance()->ShowBanner(AdManager::BANNER_POS::BOTTOM, true);
}

void GoTo(SceneType scene) {
    SceneManager::Instance()->NextScene(scene);
    PlayButtonSound();
}

void LogRefusedPress() {
    Log::Info("IsActive() : layer " + std::to_string(SceneManager::Instance()->LayerCount()));
}

void ShowLoadingPanel(Action onStart, bool showBanner) {
    AdManager::Instance()->ShowNativeAd(AdManager::NATIVE_LOADING, true, showBanner);
    AdManager::Instance()->NativeLoadStart(std::move(onStart));
}

bool IsLoadingPanelUp() {
    return AdManager::Instance()->IsShowNativeAd(AdManager::NATIVE_LOADING);
}

}  // namespace brisken::menu
