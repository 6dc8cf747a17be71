/*
 * Starts the tutorial each time its root is enabled: it registers the layer's close callback,
 * hides the bottom banner, sees to the music and the game mode, and last of all starts the
 * TutorialManager.
 */
#include "practice/tutorial/Scene_Tutorial.h"

#include "data/GameSaveData.h"
#include "frame/AudioManager.h"
#include "frame/SceneManager.h"
#include "practice/tutorial/TutorialManager.h"
#include "promotion/AdManager.h"

namespace brisken {

void Scene_Tutorial::OnEnable() {
    OpenLayer();
    AdManager::Instance()->ShowBanner(AdManager::BANNER_POS::BOTTOM, false);
    const auto audio = AudioManager::Instance();
    // Music that is already playing goes on without starting again.
    if (!audio->IsBgmPlaying(Bgm::MAIN_GAME)) audio->ChangeMusic(Bgm::MAIN_GAME);
    // Set before Init, so that anything which asks for the mode from there on finds the tutorial.
    GameSaveData::SetSelectMainGameMode(GameSaveData::MainGameMode::TUTORIAL);
    TutorialManager::Instance()->Init();
}

void Scene_Tutorial::OpenLayer() {
    SceneManager::Instance()->AddNowLayerCloseCallBack({this, &Scene_Tutorial::LayerEnd});
}

}  // namespace brisken
