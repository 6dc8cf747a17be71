/*
 * Registers LayerEnd for the current layer, so closing it and pressing the button share one way to
 * the title, refused during a fade or beneath another layer.
 */
#include "frame/ComingSoon.h"

#include "frame/AudioManager.h"
#include "frame/SceneManager.h"

namespace brisken {

void ComingSoon::OnEnable() {
    SceneManager::Instance()->AddNowLayerCloseCallBack({this, &ComingSoon::LayerEnd});
}

void ComingSoon::ClickReturnButton() {
    const Ref<SceneManager> scenes = SceneManager::Instance();
    if (scenes->GetFadeFlg() || !scenes->IsTopLayer({this, &ComingSoon::LayerEnd})) return;
    PlayButtonSound();
    scenes->NextScene(SceneType::TITLE);
}

}  // namespace brisken
