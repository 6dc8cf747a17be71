/*
 * Brings a stage to the start of play: the selection is stored, the scene entered, and the fade,
 * the conditions and the start are awaited in turn, the conditions being tapped away a second
 * after they show.
 */
#include "ChallengeArea3Test.h"

#include "data/GameSaveData.h"

namespace brisken {

void Area3Test::StartStage(int stage) {
    GameSaveData::SetSelectChallengeAreaNo(AREA);
    GameSaveData::SetSelectChallengeStageNo(stage);
    GoTo(SceneType::CHALLENGE);
    driver->WaitUntil([] { return !SceneManager::Instance()->GetFadeFlg(); });
    driver->WaitUntil([] { return FindByType<Scene_Challenge>()->clearConditionsDialog.IsActiveSelf(); }, 2,
                      "the conditions");
    StepSeconds(1);
    driver->Tap("ClickClearConditionsDialog");
    driver->WaitUntil([] { return Scene_Challenge::IsGameStart; }, 3, "play");
}

}  // namespace brisken
