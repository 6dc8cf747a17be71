#pragma once

#include <vector>

#include "challenge/ChallengeBall.h"
#include "challenge/ChallengeData.h"
#include "challenge/ChallengeHitCheck.h"
#include "challenge/ChallengePlayerManager.h"
#include "challenge/ChallengeRacket.h"
#include "challenge/ChallengeStage.h"
#include "challenge/ChallengeStageManager.h"
#include "challenge/Scene_Challenge.h"
#include "driver/Bot.h"
#include "support/EngineTest.h"
#include "support/GameTest.h"

namespace brisken {

// The rules of a small stage on the bare desk: a target box beyond the net, a "Target" zone whose count a test
// raises as a contact would, and the serve machines of a MACHINE stage.
struct TestStage {
    ChallengeData::PlayType playType = ChallengeData::PlayType::STOCK;
    ChallengeData::ClearType clearType = ChallengeData::ClearType::CONTACT_CHECK;
    ChallengeData::ServeType serveType = ChallengeData::ServeType::MYSELF;
    int stockNum = 3;
    int limitTime = 0;
    int clearNeedNum = 1;
    bool isJustSameClearNum = false;
    bool isStopNotWaitClear = false;
    bool isCreateCloneBall = false;
    float stopTimeLimit = 1;
    std::vector<Vec3> machines;  // in the field, each aiming at one point of the near court
    std::string clearConditions = "的の箱を机から落とそう！";
};

void BuildTestStage(Node root, const TestStage& rules);

// The play slot, built from its template with a stage of the test's.
class ChallengeSceneTest : public GameTest {
protected:
    void SetUp() override;

    // Into the slot, as the selection would lead there, and on until the conditions show or play starts.
    void Enter(const TestStage& rules);
    void TapConditionsAway();
    void StartPlay(const TestStage& rules) {
        Enter(rules);
        TapConditionsAway();
        driver->WaitUntil([] { return Scene_Challenge::IsGameStart; }, 3, "play");
    }
    void LetBotPlay(BotOptions options) {
        driver->SetBot([bot = std::make_shared<Bot>(options)] { bot->Play(); });
    }
    // As a contact with the stage's zone would count.
    static void CountContact() { Field().GetStage()->hitCheckList.front()->hitCnt += 1; }

    static Scene_Challenge& Scene() { return *FindByType<Scene_Challenge>(); }
    static ChallengeStageManager& Field() { return *ChallengeStageManager::Instance(); }
    static ChallengePlayerManager& Players() { return *ChallengePlayerManager::Instance(); }
    static ChallengeBall& Shuttle() { return *Players().GetBall(); }
    static ChallengeRacket& Player() { return *Players().GetRacket(0); }
    static bool HasEnded() { return static_cast<bool>(Scene().resultManager); }

    TestStage stage;
};

}  // namespace brisken
