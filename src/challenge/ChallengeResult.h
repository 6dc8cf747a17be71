#pragma once

#include <array>
#include <vector>

#include "frame/BehaviourBase.h"
#include "frame/SceneManager.h"

namespace brisken {

class ParticleSystem;
class UiSpriteController;

// What a stage ends with: cleared or failed, the area's reward, and the ways on. Showing a clear is what stores it
// and pays the area's reward, once.
class ChallengeResult : public BehaviourBase {
public:
    static constexpr const char* TEMPLATE = "UI/ChallengeResult";
    static constexpr int AREA_CLEAR_REWARD_POINT = 1000;
    static constexpr float CLEAR_APPEAR_TIME = 0.75f, FAILURE_APPEAR_TIME = 1;
    static constexpr float CLEAR_SPIN = -1800, FAILURE_SPIN = -1080;  // degrees: five turns and three
    static constexpr float REWARD_DIALOG_DELAY = 0.5f;                // after the mark has come
    static constexpr float REVIEW_DELAY = 1.5f;
    static constexpr float CHARACTER_OFFSET_X = 100;  // she slides in from there
    static constexpr float CHARACTER_MOVE_TIME = 1;

    float DIRECTION_WAIT = 0.25f;
    float RESULT_MARK_APPEAR_TIME = CLEAR_APPEAR_TIME;
    Ref<UiSpriteController> resultMark;  // its picture's name has "0", and the failure's "1" in its place
    std::array<Ref<ParticleSystem>, 2> resultMarkEffect;  // clear, failure
    Node retryBtn, screenShotBtn;
    Node characterAnchor;  // her scale is its local x scale

    void ShowResult(bool _clear);
    void SetInvisibleScreenShotObj(const std::vector<Node>& objs);
    bool IsClear() const { return isClear; }
    bool IsGotAreaClearReward() const { return isGotAreaClearReward; }

    bool IsActive();
    void LayerEnd(LayerCloseType closeType);

    void ClickChallengeBtn();
    void ClickNextBtn();
    void ClickRetryBtn();
    void ClickTitleBtn();
    void ClickTwitterBtn();
    void ClickLineBtn();
    void ClickScreenShotBtn();

    void OpenAreaClearRewardDialog();
    void GotAreaClearReward();
    void ScreenShotBeforeAfter(bool _before);

    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

private:
    bool TakesInput();
    void GoTo(SceneType scene);
    void StoreClear(int area, int stage);
    void PlayClearEffect();
    void UpdateMarkSpin();
    void UpdateNativeAd();

    bool isShown = false;
    bool isClear = false;
    bool isGotAreaClearReward = false;  // the reward's dialog is due or open; every button waits for it
    float spinWait = 0;
    float resultMarkRotTime = 0;
    float spinBase = 0;
    bool isSpinning = false;
    std::vector<Node> invisibleScreenShotObj;
};

}  // namespace brisken
