#pragma once

#include "engine/scene/Component.h"
#include "frame/LayerClose.h"

namespace brisken {

class UiSpriteController;

// The fade of a scene change. It tells the scene manager when to tear down and when to build, on the unscaled clock.
class LoadingManager : public Component {
public:
    enum class FADE_TYPE { NONE, IN, IN_INIT, OUT, OUT_INIT, OUT_IMMEDIATE, IN_IMMEDIATE };

    static constexpr const char* DATA_SCENE = "Scene_AsyncLoadData";

    float FADE_TIME = 0.3f;
    Ref<UiSpriteController> mFade;
    Node mLoading;
    Node mLoadingText;

    // With loadingFlg the fade is a scene change; loadingTime is how long it shows the loading picture.
    void STATE_FADE(FADE_TYPE type, bool loadingFlg = false, float loadingTime = 0, float loadingDelay = 0);
    // Stops where it is.
    void STATE_PAUSE();
    bool GetFadeFlg() const { return mFadeFlg; }

    void OpenLayer();
    void LayerEnd(LayerCloseType) {}
    bool IsActive();

    void OnUpdate() override;

private:
    void StartCovering(bool immediate);
    void StepCovering();
    void StartUncovering(bool immediate);
    void StepUncovering();
    void SetCoverAlpha(float alpha);
    Routine LoadDataScene();

    float LOADING_TIME = 0;
    FADE_TYPE mFadeType = FADE_TYPE::NONE;
    bool mLoadingFlg = false;
    bool mFadeFlg = false;
    float mIntervalTime = 0;
    float mLoadingTime = 0;
    bool isLoadAsyncLoadData = false;
    bool isCompletedAsyncLoadData = false;
};

}  // namespace brisken
