#pragma once

#include "engine/core/DateTime.h"
#include "frame/LayerClose.h"
#include "frame/StateBaseClass.h"

namespace brisken {

class MiniGameManager;
class MiniGameResult;
class Text;

// The roulette's screen: the start dialog with its cool-down, one spin, and the result.
class Scene_MiniGame : public StateBaseClass {
public:
    static constexpr char PREF_MINIGAME_SAVE_TIME[] = "PREF_MINIGAME_SAVE_TIME";
    static constexpr double PREF_MINIGAME_TIME_SPAN = 18000;  // seconds between two plays, by the device's clock

    bool isCanReturn = true;  // by the back key
    Node startDialog, startCharaAnchor;
    Node timeCheckDialog;  // covers the start button during the cool-down
    Ref<Text> timeText;
    Ref<MiniGameResult> miniGameResult;
    Ref<MiniGameManager> miniGameManager;

    // The cool-down is over.
    static bool CheckTime();
    // The last start press; long ago for a player who has never played.
    static DateTime GetSaveTime();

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
