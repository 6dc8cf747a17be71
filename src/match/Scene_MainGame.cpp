/*
 * Runs the match while its object is enabled. Each enabling registers the layer, sets the banner
 * and starts the match settings, but the managers are initialised only the first time, before
 * those settings need them. Closing the layer presses pause instead of leaving the match.
 */
#include "match/Scene_MainGame.h"

#include "frame/AudioManager.h"
#include "frame/SceneManager.h"
#include "match/LayoutManager.h"
#include "promotion/AdManager.h"
#include "rally/CAC.h"
#include "rally/MainGameManager.h"
#include "rally/MainRacketManager.h"
#include "rally/field/MainFieldManager.h"

namespace brisken {

void Scene_MainGame::OnEnable() {
    OpenLayer();
    // Two people use the whole screen.
    AdManager::Instance()->ShowBanner(AdManager::BANNER_POS::BOTTOM, !CAC::MGM()->IsTwoPersonMatch());

    if (!isInit) {
        CAC::LM()->Init();
        CAC::MFM()->Init();
        CAC::MRM()->Init();
        CAC::MGM()->Init();
        isInit = true;
    }
    CAC::MGM()->StartSettings();
}

void Scene_MainGame::OnDisable() {
    // When the game shuts down the audio manager may be gone first, so it is looked for before
    // Instance is called.
    if (AudioManager::Exists()) AudioManager::Instance()->SeStop(Se::MAX_GAUGE);
}

void Scene_MainGame::OnUpdate() {
    CAC::MRM()->UpdateMethod();
}

void Scene_MainGame::OpenLayer() {
    SceneManager::Instance()->AddNowLayerCloseCallBack({this, &Scene_MainGame::LayerEnd});
}

void Scene_MainGame::LayerEnd(LayerCloseType) {
    ReturnScene();
}

void Scene_MainGame::ReturnScene() {
    CAC::LM()->ClickPause();
}

bool Scene_MainGame::IsActive() {
    return SceneManager::Instance()->IsTopLayer({this, &Scene_MainGame::LayerEnd});
}

}  // namespace brisken
