#pragma once

#include <string>
#include <vector>

#include "engine/scene/Templates.h"
#include "frame/LayerClose.h"
#include "frame/StateBaseClass.h"

namespace brisken {

class ChallengeResult;
class Text;

// The root of a challenge stage's slot, built anew for every attempt. Its flags are the shared state of the attempt:
// stage objects, zones and scripts read them and may set the clear and NG flags.
class Scene_Challenge : public StateBaseClass {
public:
    static inline bool IsGameStart = false;
    static inline bool IsGameEnd = false;
    static inline bool IsStageClear = false;
    static inline bool IsStageFailed = false;      // by stock or time
    static inline bool IsStageOnceFailed = false;  // an NG
    static inline bool IsGameRetry = false;

    static constexpr float END_WAIT_TIME = 1;  // of rest before a clear or a failure is final

    // With isStartInc, play must also have started; in any case no end condition has arisen yet.
    static bool IsDuringGame(bool _isStartInc) {
        if (_isStartInc && !IsGameStart) return false;
        return !(IsGameEnd || IsStageClear || IsStageFailed || IsStageOnceFailed);
    }

    Node uiAnchor;  // where the start production and the result are made
    Ref<Text> clearConditionsText;
    Node clearConditionsDialog;
    float clearConditionsDialogFadeTime = 1;
    Template startProdutionPref;
    Node startProdution;
    Template resultManagerPref;  // the registered ChallengeResult::TEMPLATE when not set
    Ref<ChallengeResult> resultManager;
    std::vector<Node> invisibleScreenShotObj;  // hidden while a screenshot is taken

    void OpenLayer();
    void LayerEnd(LayerCloseType closeType);
    bool IsActive() const;
    void ShowResult(bool _clear);

    void ClickClearConditionsDialog();
    void ClickPauseBtn();
    void ClickRetryBtn();
    void ClickScreenShotBtn();
    void ScreenShotBeforeAfter(bool _before);
    void CloseScreenShotDialog();

    // What the pause shows of the stage.
    std::string GetClearConditions() const;

    // A play slot exists. A stage built outside one, for a thumbnail or a preview, leaves the flags alone.
    static bool IsLive() { return static_cast<bool>(current); }

protected:
    void Init() override;
    void Resume() override;

private:
    void CreateStageInit();
    void CreateStage();
    void StartDescriptionInit();
    void StartDescription();
    void StartProductionInit();
    void StartProduction();
    void CheckGameEndInit();
    void CheckGameEnd();
    void GameEndWait();
    void StageClear();
    void StageFailed();
    void StepPlay();

    Routine CloseClearConditionsDialog();
    Routine ReturnToSelection();

    static inline Ref<Scene_Challenge> current;  // empty once its slot is destroyed
    bool hasStage = false;
};

}  // namespace brisken
