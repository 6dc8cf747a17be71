#pragma once

#include <array>
#include <string>

#include "frame/SceneManager.h"
#include "frame/SingletonCustom.h"
#include "match/AreaCaption.h"

namespace brisken {

class GameSetBoard;
class ScoreSprite;
class Sprite;

// The pause screen of the match and of the challenge stages.
class PauseManager : public SingletonCustom<PauseManager> {
public:
    Node rootPause;
    Node singleAnchor, multiAnchor, networkAnchor, challengeAnchor;
    AreaCaption areaCaption;
    Ref<Sprite> suspendButton;
    Ref<Text> suspendFont;
    std::array<Ref<ScoreSprite>, 2> arraySinglePoint, arrayMultiPoint;
    Ref<GameSetBoard> gameSetBoard;
    // The bottom row with a retry button, and the one for a match that cannot be retried.
    Node rowWithRetry, rowWithoutRetry;
    Ref<Text> clearConditionsText;

    // Set by the challenge scene: what the current stage asks of the player.
    Delegate<std::string()> getClearConditions;

    void OpenPause();
    void ClosePause();
    void SceneReset();
    void LayerEnd(LayerCloseType closeType);
    bool IsActive();

    void ClickCloseButton();
    void ClickSoundButton();
    void ClickHelpButton();
    void ClickRetryButton();
    void ClickChallengeButton();
    void ClickTitleButton();
    void ClickInterruptionButton();

private:
    void HideParts();
    void ShowMatch();
    void ShowRow(bool canRetry);
    void QuitMatch();
    void SuspendRun();
    void LeaveFor(SceneType scene);
};

}  // namespace brisken
