#pragma once

#include <string>

#include "challenge/Scene_ChallengeTest.h"

namespace brisken {

// The first area's stages, played in the real slot as the selection leads there.
class ChallengeArea0Test : public GameTest {
protected:
    enum class Outcome { CLEAR, FAILED, HUNG };
    struct Attempt {
        Outcome outcome = Outcome::HUNG;
        bool isNg = false;
        std::string passedThrough;  // the first object found under the desk top within the desk's outline
        std::string hangReport;
        int frames = 0;
    };

    void SetUp() override;
    // From entering the stage to its result, with the bot playing; HUNG when no result shows within `seconds`.
    Attempt Play(int stageNo, const BotOptions& options, float seconds = 120);
    void Enter(int stageNo);

    static Scene_Challenge& Scene() { return *FindByType<Scene_Challenge>(); }
    static ChallengeStage& Stage() { return *ChallengeStageManager::Instance()->GetStage(); }
};

}  // namespace brisken
