#pragma once

#include <array>

#include "engine/scene/Templates.h"
#include "frame/LayerClose.h"
#include "frame/LoadingManager.h"
#include "frame/SingletonCustom.h"

namespace brisken {

// The root of the running game: it holds the scene slots, changes between them behind the fade, and keeps the layer
// stack that decides who takes input and the back key.
class SceneManager : public SingletonCustom<SceneManager> {
public:
    enum class SceneType {
        TITLE,
        AREA_SELECT,
        CHALLENGE_SELECT,
        RACKET_SELECT,
        MULTI_MENU,
        DOUBLES_TYPE_SELECT,
        DESK_SELECT,
        CLUB_SELECT,
        MAIN_GAME,
        CHALLENGE,
        ONLINE_BATTLE,
        GACHA,
        TUTORIAL,
        TORMUND,
        EVENT_SELECT,
        TOURNAMENT,
        MINI_GAME,
        MAX,
    };
    using LayerCloseType = brisken::LayerCloseType;
    using LayerClose = brisken::LayerClose;

    static constexpr int SCENE_COUNT = static_cast<int>(SceneType::MAX);
    static constexpr SceneType START_SCENE = SceneType::TITLE;
    static constexpr std::array<const char*, SCENE_COUNT> LOAD_SCENE_NAME{
        "Scene_Title",     "Scene_AreaSelect",        "Scene_ChallengeSelect", "Scene_RacketSelect",
        "Scene_MultiMenu", "Scene_DoublesTypeSelect", "Scene_DeskSelect",      "Scene_ClubSelect",
        "Scene_MainGame",  "Scene_Challenge",         "Scene_OnlineBattle",    "Scene_Gacha",
        "Scene_Tutorial",  "Scene_Tormund",           "Scene_EventSelect",     "Scene_Tournament",
        "Scene_MiniGame",
    };

    Ref<LoadingManager> mLoadingManager;

    // Ignored while a fade runs.
    void NextScene(SceneType scene, LoadingManager::FADE_TYPE type = LoadingManager::FADE_TYPE::OUT,
                   bool nonLoadingScene = false, float loadingDelay = 0);
    bool GetFadeFlg() const { return mLoadingManager->GetFadeFlg(); }

    // The fade calls these two while it covers the screen. MAX stands for the pending slot.
    void DestroyScene(SceneType scene = SceneType::MAX);
    void LoadScene(SceneType scene = SceneType::MAX);

    // Such a slot is destroyed on leaving; the others are only deactivated.
    static bool CheckReloadScene(SceneType type);

    SceneType GetNowScene() const { return mNowScene; }
    SceneType GetPrevScene() const { return mPrevScene; }
    SceneType GetNextScene() const { return mNextScene; }
    bool CheckNowScene(SceneType type) const { return mNowScene == type; }
    bool CheckPrevScene(SceneType type) const { return mPrevScene == type; }
    bool CheckNextScene(SceneType type) const { return mNextScene == type; }
    // Empty until the slot is built.
    Node GetSceneObject(SceneType type) const { return mSceneObject.at(static_cast<int>(type)); }

    void AddNowLayerCloseCallBack(LayerClose callBack) { mLayerCloseList.push_back(std::move(callBack)); }
    LayerClose GetNowLayerCloseCallBack() const;
    // The test that every screen makes before it takes input: IsTopLayer({this, &Screen::LayerEnd}).
    bool IsTopLayer(const LayerClose& handler) const;
    // Pops the top handler, whoever owns it.
    void CloseComplete();
    // Takes the owner's own handler off, wherever it stands: a layer that opened over a popup while the popup was
    // closing stays on top. Nothing goes when the owner has none on the stack.
    void CloseComplete(const LayerClose& owner);
    int LayerCount() const { return static_cast<int>(mLayerCloseList.size()); }

    // What the old slot left showing over itself must not carry into the new one: the change calls these in order
    // before it touches the slots. The game hands them over at start-up, since most belong to the folders above.
    void SetSceneChangeResets(std::vector<Action> resets) { mSceneChangeResets = std::move(resets); }
    const std::vector<Action>& SceneChangeResets() const { return mSceneChangeResets; }
    // One of those resets, the scene manager's own: it empties the layer stack without calling any handler.
    void ClearLayers() { mLayerCloseList.clear(); }

    void OnStart() override;
    void OnUpdate() override;

private:
    SceneType mPrevScene = START_SCENE, mNowScene = START_SCENE, mNextScene = START_SCENE;
    std::array<Node, SCENE_COUNT> mSceneObject;
    std::vector<LayerClose> mLayerCloseList;
    std::vector<Action> mSceneChangeResets;
};

using SceneType = SceneManager::SceneType;

// A button's guard: it gives `isActive` back, and logs which layer is on top when it refuses.
bool TakesPress(bool isActive);

}  // namespace brisken
