/*
 * Runs a fade as a state machine: cover the screen, tear down the old scene, wait, build the next
 * one and uncover it. OnUpdate picks the step from mFadeType, and the steps move that state on; a
 * positive mIntervalTime holds them all back. Without mLoadingFlg the same fade runs but no scene
 * is destroyed or built. The fade puts its own layer on the scene manager's stack at the start and
 * closes it at the end.
 */
#include "frame/LoadingManager.h"

#include "engine/core/Time.h"
#include "frame/SceneManager.h"
#include "frame/StateBaseClass.h"
#include "frame/effects/MainColorSetting.h"
#include "frame/widgets/UiSpriteController.h"

namespace brisken {
namespace {

constexpr float UNCOVER_DELAY = 0.1f;  // lets the new slot settle before it is seen
constexpr float DATA_SCENE_SETTLE_TIME = 0.25f;

}  // namespace

void LoadingManager::STATE_FADE(FADE_TYPE type, bool loadingFlg, float loadingTime, float loadingDelay) {
    // OUT and IN first pass through their INIT states, which reset the timer and the cover; the
    // immediate types are kept as they are.
    mFadeType = type == FADE_TYPE::OUT ? FADE_TYPE::OUT_INIT : type == FADE_TYPE::IN ? FADE_TYPE::IN_INIT : type;
    LOADING_TIME = loadingTime;
    mFadeFlg = true;
    mLoadingFlg = loadingFlg;
    mIntervalTime = loadingDelay;
    OpenLayer();
}

void LoadingManager::STATE_PAUSE() {
    mFadeType = FADE_TYPE::NONE;
    mFadeFlg = false;
}

void LoadingManager::OpenLayer() {
    // LayerEnd does nothing when called; it serves as the mark by which IsActive recognises the
    // fade's layer.
    SceneManager::Instance()->AddNowLayerCloseCallBack({this, &LoadingManager::LayerEnd});
}

bool LoadingManager::IsActive() {
    return SceneManager::Instance()->IsTopLayer({this, &LoadingManager::LayerEnd});
}

void LoadingManager::OnUpdate() {
    // The update that uses up the wait also returns, so the next step comes one update later.
    if (mIntervalTime > 0) {
        mIntervalTime -= Time::UnscaledDelta();
        return;
    }
    switch (mFadeType) {
        case FADE_TYPE::OUT_INIT: StartCovering(false); break;
        case FADE_TYPE::OUT_IMMEDIATE: StartCovering(true); break;
        case FADE_TYPE::OUT: StepCovering(); break;
        case FADE_TYPE::IN_INIT: StartUncovering(false); break;
        case FADE_TYPE::IN_IMMEDIATE: StartUncovering(true); break;
        case FADE_TYPE::IN: StepUncovering(); break;
        case FADE_TYPE::NONE: break;
    }
}

void LoadingManager::StartCovering(bool immediate) {
    // Starting at FADE_TIME still passes the <= test once, so even an immediate cover takes one
    // more update before the teardown.
    mLoadingTime = immediate ? FADE_TIME : 0;
    SetCoverAlpha(immediate ? 1 : 0);
    mFade->node.SetActive(true);
    mFadeType = FADE_TYPE::OUT;
}

void LoadingManager::StepCovering() {
    if (mLoadingTime <= FADE_TIME) {
        mLoadingTime += Time::UnscaledDelta();
        SetCoverAlpha(mLoadingTime / FADE_TIME);
        return;
    }

    SetCoverAlpha(1);
    const Ref<SceneManager> scenes = SceneManager::Instance();
    if (mLoadingFlg) {
        if (LOADING_TIME > 0) {
            // Holds back the uncovering while the loading picture shows.
            mIntervalTime = LOADING_TIME;
            mLoading.SetActive(true);
        }
        scenes->DestroyScene();
    }
    // For CHALLENGE_SELECT the state stays OUT, and the screen covered, until LoadDataScene has
    // finished.
    if (isCompletedAsyncLoadData || !scenes->CheckNextScene(SceneType::CHALLENGE_SELECT))
        mFadeType = FADE_TYPE::IN_INIT;
    // exchange returns the old flag, so the data scene is loaded only once, at the first full
    // cover.
    if (!std::exchange(isLoadAsyncLoadData, true)) StartRoutine(LoadDataScene());
}

void LoadingManager::StartUncovering(bool immediate) {
    // Set first: should the new slot fail while it is built, the fade still ends instead of building it for ever.
    mFadeType = FADE_TYPE::IN;
    mIntervalTime = UNCOVER_DELAY;
    mLoadingTime = immediate ? FADE_TIME : 0;
    mLoading.SetActive(false);
    SetCoverAlpha(immediate ? 0 : 1);
    mFade->node.SetActive(true);

    if (mLoadingFlg) {
        // Runs in the same update that sets the cover, before any uncovering step; the pause is
        // lifted only after the build.
        SceneManager::Instance()->LoadScene();
        StateBaseClass::SetPauseFlg(PAUSE_LEVEL::NONE);
    }
}

void LoadingManager::StepUncovering() {
    if (mLoadingTime <= FADE_TIME) {
        mLoadingTime += Time::UnscaledDelta();
        SetCoverAlpha(1 - mLoadingTime / FADE_TIME);
        return;
    }

    SetCoverAlpha(0);
    mFade->node.SetActive(false);
    // Stopping comes before CloseComplete, so a fade started from there would not be cancelled
    // here. CloseComplete is not told which layer to close, hence the check that the fade's own is
    // on top.
    STATE_PAUSE();
    if (IsActive()) SceneManager::Instance()->CloseComplete();
}

void LoadingManager::SetCoverAlpha(float alpha) {
    // The last step overshoots: 0.32 of 0.3 seconds gives 1.07, which is cut to 1.
    mFade->SetColor(MainColorSetting::MainColor().WithAlpha(math::Clamp01(alpha)));
}

Routine LoadingManager::LoadDataScene() {
    Scenes::LoadAdditive(DATA_SCENE);
    co_await Until([] { return Scenes::IsLoaded(DATA_SCENE); });
    co_await RealSeconds(DATA_SCENE_SETTLE_TIME);
    // Set only after the settling time, as StepCovering may move on as soon as it sees this.
    isCompletedAsyncLoadData = true;
}

}  // namespace brisken
