#pragma once

#include "challenge/ChallengeResult.h"
#include "challenge/ChallengeStageData.h"
#include "challenge/templates/ChallengeSelectTemplates.h"
#include "data/GameSaveData.h"
#include "menus/MenuTest.h"

namespace brisken {

// The selection in its slot, with the stages that exist. The play slot stands empty, so that a result can be shown
// over it for any stage of the catalogue.
class ChallengeTest : public MenuTest {
protected:
    void BeforeStart() override {
        MenuTest::BeforeStart();
        Templates::Register("Scene_Challenge", [](Node) {});
    }

    // With the stages of an area cleared, before the game reads them.
    static void SetClears(int area, std::initializer_list<int> stages) {
        for (int stage : stages) GameSaveData::SetChallengeClearData(area, stage, true, false);
    }

    void EnterSelection() {
        GoTo(SceneType::CHALLENGE_SELECT);
        driver->WaitUntil([] { return !SceneManager::Instance()->GetFadeFlg(); });
    }

    // A stage's end: the result over the stage's slot, which stands empty.
    Ref<ChallengeResult> ShowResult(int area, int stage, bool clear) {
        GameSaveData::SetSelectChallengeAreaNo(area);
        GameSaveData::SetSelectChallengeStageNo(stage);
        GoTo(SceneType::CHALLENGE);
        driver->WaitUntil([] { return !SceneManager::Instance()->GetFadeFlg(); });
        const Node root =
            Instantiate(ChallengeResult::TEMPLATE, SceneManager::Instance()->GetSceneObject(SceneType::CHALLENGE));
        const auto result = root.Get<ChallengeResult>();
        result->ShowResult(clear);
        return result;
    }
};

}  // namespace brisken
