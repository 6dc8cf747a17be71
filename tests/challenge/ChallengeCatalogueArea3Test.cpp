#include <array>

#include "ChallengeArea3Test.h"
#include "ChallengeAreaScreensTest.h"
#include "PassThroughWatch.h"
#include "challenge/ChallengeBall.h"
#include "challenge/ChallengeHitCheck.h"
#include "challenge/ChallengeObj.h"
#include "challenge/ChallengeStageData.h"
#include "challenge/PolygonCollider3d.h"
#include "challenge/Stage_DontHitWubbetAndDropGlueSticks.h"
#include "challenge/Stage_DropEmptyCans.h"
#include "challenge/Stage_DropSoccerBallOnTheTree.h"
#include "challenge/Stage_ReclectFallGlueStick.h"
#include "challenge/Stage_RollingPinponDrop.h"
#include "challenge/Stage_StruckOut.h"
#include "data/GameSaveData.h"
#include "driver/ScreenReader.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "rally/Geometry.h"

namespace brisken {
namespace {

using ChallengeData::ClearType;
using ChallengeData::PlayType;
using ChallengeData::ServeType;

// What each stage is, the script that it carries, and serves that clear it from a fresh game, aimed one after
// another (those after the clear go unused).
struct StageCase {
    const char* name;
    PlayType play;
    ClearType clear;
    bool (*holdsScript)(Node root);
    std::vector<Aim> aims;
};

template <class T>
bool Holds(Node root) {
    return !root.GetAllInChildren<T>(true).empty();
}

const std::vector<StageCase> STAGES{
    {"SoccerBallTree", PlayType::STOCK, ClearType::TARGET_DROP, Holds<Stage_DropSoccerBallOnTheTree>, {{1.5f, 0}}},
    {"EmptyCans", PlayType::STOCK, ClearType::TARGET_FALL, Holds<Stage_DropEmptyCans>, {{-1.3f, 0}, {0, 0}, {1.3f, 0}}},
    {"NumberPanels",
     PlayType::STOCK,
     ClearType::TARGET_FALL,
     Holds<Stage_StruckOut>,
     {{0.5f, 0}, {0.5f, 0}, {0, 0}, {1, 0}, {-0.5f, 0}, {-1, 0}, {1.5f, 0}}},
    {"GuardedGlueSticks",
     PlayType::STOCK,
     ClearType::TARGET_FALL,
     Holds<Stage_DontHitWubbetAndDropGlueSticks>,
     {{-1.3f, 0}, {-0.75f, 0}, {0.7f, 0}, {1.3f, 0}}},
    {"TurningTable",
     PlayType::STOCK,
     ClearType::TARGET_FALL,
     Holds<Stage_RollingPinponDrop>,
     {{-0.4f, 0}, {0.4f, 0}, {0, 0}, {-0.4f, 0}, {0.4f, 0}, {0, 0}}},
    {"WallBounce",
     PlayType::STOCK,
     ClearType::TARGET_FALL,
     Holds<Stage_ReclectFallGlueStick>,
     {{-0.75f, 0}, {0.6f, 0}}},
};

uint64_t AttemptSeed(int stage, int attempt) {
    return 3000 * (stage + 1) + attempt;
}

TEST_F(Area3Test, TheCatalogueListsSixStagesEachWithItsScriptAndRulesThatCanBeMet) {
    StartStage(0);
    const ChallengeStageData& catalogue = *ChallengeStageData::Instance();
    ASSERT_EQ(catalogue.GetStageNum(AREA), static_cast<int>(STAGES.size()));
    for (int no = 0; no < catalogue.GetStageNum(AREA); ++no) {
        const StageCase& row = STAGES[no];
        SCOPED_TRACE(row.name);
        const auto stage = BuildFromCatalogue(no, {row.name, row.play, row.clear, ServeType::MYSELF});
        ASSERT_TRUE(stage);
        const Node root = stage->node;
        EXPECT_TRUE(row.holdsScript(root));
        EXPECT_FALSE(catalogue.GetThumbnail(AREA, no).empty()) << "no picture for the selection";
        EXPECT_GT(stage->stockNum, 0);
        // Enough targets to reach the count, and no more serves than the count asks to spare.
        EXPECT_GE(CountTargets(*stage), stage->clearNeedNum);
        EXPECT_GT(stage->clearNeedNum, 0) << "0 would clear at once";
        EXPECT_GE(stage->stockNum, stage->clearNeedNum == 1 ? 1 : 2);
        root.Destroy();
        Step();
    }
}

class Area3ClearTest : public Area3Test {
protected:
    // In a fresh game, into the stage and on to its end with the row's serves.
    End PlayToClear(int no) { return PlayAttempt(no, STAGES[no].aims); }

    End PlayAttempt(int no, const std::vector<Aim>& aims) {
        StartFresh(no, AttemptSeed(no, 0));
        End end = End::NONE;
        for (const Aim& aim : aims) {
            ServeAt(aim.x, aim.drift);
            if ((end = PlayOut(5, [] { return Players().GetBall()->IsStopCheck(); })) != End::NONE) break;
            if ((end = PlayOut(20, [] { return Players().GetBall()->IsServeStandby(); })) != End::NONE) break;
        }
        HandsOff();
        return end == End::NONE ? PlayOut(10) : end;
    }
};

TEST_F(Area3ClearTest, EveryStageCanBeClearedByTouch) {
    for (int no = 0; no < static_cast<int>(STAGES.size()); ++no) {
        SCOPED_TRACE(STAGES[no].name);
        EXPECT_EQ(PlayToClear(no), End::CLEAR) << Stage().GetNowClearNum() << " of " << Stage().clearNeedNum;
    }
}

// The rules that the scripts add, met by touch: a serve into the figure fails, and so does a stick toppled by a
// shuttle that has not come off a book, also after an earlier shuttle did.
TEST_F(Area3ClearTest, TheFigureAndASticksFallBeforeTheBookIsHitFailTheStage) {
    struct Case {
        int stage;
        std::vector<Aim> aims;
        int counted;  // before the end
    };
    const Case cases[] = {
        {3, {{-1.25f, 0}, {0, 0}}, 1},
        {5, {{-0.4f, 0}}, 1},
        {5, {{-0.65f, 0}, {0.45f, 0}}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << STAGES[c.stage].name << " with " << c.aims.size() << " serves");
        EXPECT_EQ(PlayAttempt(c.stage, c.aims), End::NG);
        EXPECT_EQ(Stage().GetNowClearNum(), c.counted);
    }
}

// On every shape of screen the conditions can be read and every watched thing is in view when play starts. With
// BRISKEN_SHOT_DIR set it also leaves pictures of each stage's start and end there, to be looked at.
using Area3ScreensTest = AreaScreensTest<Area3ClearTest>;

TEST_P(Area3ScreensTest, TheConditionsShowAndEveryThingIsInView) {
    LookAtEveryStage(STAGES);
}

INSTANTIATE_TEST_SUITE_P(Screens, Area3ScreensTest, SCREEN_SIZES, ScreenSizeName);

// Random play: serves aimed anywhere across the court with any drift. Every attempt must end, and nothing may go
// through the desk, the net, a wall or a polygon collider. BRISKEN_ATTEMPTS sets the number of attempts a stage
// (200 for the measurement); BRISKEN_STAGE picks one stage.
TEST_F(Area3Test, RandomPlayEndsEveryAttemptAndPassesThroughNothing) {
    PassThroughWatch watch;
    watch.watchesBoxWalls = true;
    std::vector<RandomStage> stages;
    for (const StageCase& row : STAGES) stages.push_back({row.name});
    PlayEveryStageRandomly(stages, {.attempts = 3, .whimSeed = 3000, .attemptSeed = AttemptSeed}, watch);
}

}  // namespace
}  // namespace brisken
