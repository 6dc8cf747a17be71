#pragma once

#include "challenge/ChallengeResult.h"
#include "data/GameSaveData.h"
#include "driver/Driver.h"
#include "driver/ScreenReader.h"
#include "engine/scene/Templates.h"
#include "frame/SceneManager.h"

namespace brisken {

inline void EnterChallenge(Driver& driver) {
    driver.DismissPopups();
}

// A stage cleared, as its result shows it, and back to the selection. The result stands in an empty play slot, so that
// any stage of the catalogue can be cleared this way, whether it can be played or not.
inline void ClearThroughTheResult(Driver& driver, int area, int stage) {
    Templates::Register("Scene_Challenge", [](Node) {});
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
