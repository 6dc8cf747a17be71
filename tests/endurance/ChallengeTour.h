#pragma once

#include "challenge/ChallengeResult.h"
#include "challenge/templates/ChallengeSelectTemplates.h"
#include "data/GameSaveData.h"
#include "driver/Driver.h"
#include "driver/ScreenReader.h"
#include "frame/SceneManager.h"

namespace brisken {

// The selection's slot is not listed yet.
inline void EnterChallenge(Driver& driver) {
    Templates::Register("Scene_ChallengeSelect", BuildChallengeSelect);
    driver.DismissPopups();
}

// A stage cleared, as its result shows it, and back to the selection. The stages cannot be played yet.
inline void ClearThroughTheResult(Driver& driver, int area, int stage) {
    GameSaveData::SetSelectChallengeAreaNo(area);
    GameSaveData::SetSelectChallengeStageNo(stage);
    SceneManager::Instance()->NextScene(SceneType::CHALLENGE);
    driver.Run("until scene CHALLENGE");
    const Node slot = SceneManager::Instance()->GetSceneObject(SceneType::CHALLENGE);
    Instantiate(ChallengeResult::TEMPLATE, slot).Get<ChallengeResult>()->ShowResult(true);
    // The reward's dialog, and the prompts that a result may bring, which are closed without paying anything.
    const auto hasLeft = [] { return SceneManager::Instance()->CheckNextScene(SceneType::CHALLENGE_SELECT); };
    for (int tries = 0; tries < 8 && !hasLeft(); ++tries) {
        driver.Run("wait 1.5");
        if (hasLeft()) break;
        if (screen_reader::FindButton("ClickClose")) {
            driver.Run("tap ClickClose");
        } else {
            driver.Run(screen_reader::ShowsText("1000Pを獲得しました") ? "tap 375 800" : "back");
        }
    }
    driver.Run("until scene CHALLENGE_SELECT");
}

}  // namespace brisken
