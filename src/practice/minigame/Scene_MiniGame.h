#pragma once

#include "frame/LayerClose.h"
#include "frame/StateBaseClass.h"
#include "practice/MiniGameCoolDown.h"

namespace brisken {

class MiniGameManager;
class MiniGameResult;
class Text;

// The roulette's screen: the start dialog with its cool-down, one spin, and the result.
class Scene_MiniGame : public StateBaseClass {
public:
    bool isCanReturn = true;  // by the back key
    Node startDialog, startCharaAnchor;
    Node timeCheckDialog;  // covers the start button during the cool-down
    Ref<Text> timeText;
    Ref<MiniGameResult> miniGameResult;
    Ref<MiniGameManager> miniGameManager;

    static bool CheckTime() { return MiniGameCoolDown::HasPassed(); }
    static DateTime GetSaveTime() { return MiniGameCoolDown::LastStart(); }

    void ClickStartButton();
    void ClickReturnBtn();
    void ClickDebugButton();
    void ClickDebugRetryButton();

    void ResetScene();
    void ReturnScene();
    void OpenLayer();
    void LayerEnd(LayerCloseType closeType);
    bool IsActive();
    bool IsBtnActive() { return IsActive(); }

protected:
    void Resume() override;

private:
    void StateStartDialogInit();
    void StateStartDialog();
    void StateStartInit();
    void StateStart();
    void StateEndCheckInit();
    void StateEndCheck();
    void StateResultInit();
    void StateResult() {}

    float updateCount = 0;  // until the countdown is written again
};

}  // namespace brisken
