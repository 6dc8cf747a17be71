/*
 * Changes scenes behind the loading fade and routes the back key to the newest open layer.
 * NextScene only records the target and starts the fade; the fade then calls DestroyScene and
 * LoadScene. DestroyScene must come first, because it works on mNowScene, which LoadScene
 * replaces. Slots that CheckReloadScene names are rebuilt on each visit, while the others stay in
 * memory and are switched on again.
 */
#include "frame/SceneManager.h"

#include "data/GameDataParams.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Image.h"
#include "frame/AudioManager.h"
#include "frame/StateBaseClass.h"

namespace brisken {
namespace {

constexpr float LOADING_PICTURE_TIME = 0.5f;

}  // namespace

void SceneManager::OnStart() {
    mLoadingManager->node.SetActive(true);
    NextScene(START_SCENE, LoadingManager::FADE_TYPE::IN_INIT);
}

void SceneManager::OnUpdate() {
    if (!Input::WasBackPressed()) return;
    PlayButtonSound();
    GetNowLayerCloseCallBack()(LayerCloseType::BACK_KEY);
}

void SceneManager::NextScene(SceneType scene, LoadingManager::FADE_TYPE type, bool nonLoadingScene,
                             float loadingDelay) {
    if (GetFadeFlg()) return;
    // The picture time is asked for only when the target slot is empty and has to be built; a kept
    // slot just becomes active again.
    const bool showsPicture = !nonLoadingScene && !GetSceneObject(scene);
    mNextScene = scene;
    mLoadingManager->STATE_FADE(type, true, showsPicture ? LOADING_PICTURE_TIME : 0, loadingDelay);
    StateBaseClass::SetPauseFlg(PAUSE_LEVEL::GAME);
}

bool SceneManager::CheckReloadScene(SceneType type) {
    return type == SceneType::CHALLENGE || type == SceneType::ONLINE_BATTLE || type == SceneType::TUTORIAL;
}

void SceneManager::DestroyScene(SceneType) {
    // On the first change mNowScene is START_SCENE with an empty slot, so there is nothing to take
    // down.
    Node& slot = mSceneObject.at(static_cast<int>(mNowScene));
    if (!slot) return;
    if (CheckReloadScene(mNowScene)) {
        // Emptying the slot along with the destroy makes the next LoadScene build the scene anew.
        std::exchange(slot, {}).Destroy();
        ReleaseUnusedAssets();
    } else {
        slot.SetActive(false);
    }
}

void SceneManager::LoadScene(SceneType scene) {
    const int index = static_cast<int>(scene == SceneType::MAX ? mNextScene : scene);
    for (const Action& reset : mSceneChangeResets) reset();
    // Going from TITLE to GACHA leaves TITLE in mPrevScene and GACHA in both mNowScene and
    // mNextScene.
    mPrevScene = std::exchange(mNowScene, mNextScene);
    Physics::SetGravity(GameDataParams::BASE_GRAVITY);
    AudioManager::Instance()->SeStop();

    Node& slot = mSceneObject.at(index);
    if (slot) {
        slot.SetActive(true);
        return;
    }
    const char* name = LOAD_SCENE_NAME[index];
    slot = Instantiate(name, node);
    // mNowScene is already the scene coming in here, so a reload scene skips this release on entry
    // and gets its own in DestroyScene.
    if (!CheckReloadScene(mNowScene)) ReleaseUnusedAssets();
}

LayerClose SceneManager::GetNowLayerCloseCallBack() const {
    return mLayerCloseList.empty() ? LayerClose() : mLayerCloseList.back();
}

bool SceneManager::IsTopLayer(const LayerClose& handler) const {
    return !mLayerCloseList.empty() && mLayerCloseList.back() == handler;
}

void SceneManager::CloseComplete() {
    if (!mLayerCloseList.empty()) mLayerCloseList.pop_back();
}

void SceneManager::CloseComplete(const LayerClose& owner) {
    for (auto layer = mLayerCloseList.rbegin(); layer != mLayerCloseList.rend(); ++layer) {
        if (*layer != owner) continue;
        // A reverse iterator's base is one element further on, hence the std::next. With A, B, C
        // stacked and B as owner, the expression points at B, and C stays on top.
        mLayerCloseList.erase(std::next(layer).base());
        return;
    }
}

bool TakesPress(bool isActive) {
    if (isActive) return true;
    const Ref<Component> top = SceneManager::Instance()->GetNowLayerCloseCallBack().Id().target;
    Log::Info("IsActive() : " + (top ? top->node.Name() : ""));
    return false;
}

}  // namespace brisken
