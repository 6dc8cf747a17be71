#include <cstdlib>
#include <random>
#include <set>

#include "ChallengeArea5Test.h"
#include "ChallengeAreaScreensTest.h"
#include "PassThroughWatch.h"
#include "challenge/ChallengeBall.h"
#include "challenge/ChallengeHitCheck.h"
#include "challenge/ChallengeObj.h"
#include "challenge/ChallengeStageData.h"
#include "challenge/PolygonCollider3d.h"
#include "challenge/Stage_HelpPrincessByDropPenCase.h"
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

// What each stage is, and a way that clears it from a fresh game, found by FindAWayToClear below: serves aimed one
// after another (those after the clear go unused), or the bot's returns, with the game's numbers drawn from a seed.
// A person's random play waits up to `whim` seconds before each serve.
struct StageCase {
    const char* name;
    PlayType play;
    ClearType clear;
    ServeType serve;
    std::vector<Aim> aims;  // MYSELF
    int attempt = 0;        // seeds the game and the bot
    float whim = 1;
    bool isOutward = false;  // the finder's aims go from the court's edges, flicked out past them
};

uint64_t AttemptSeed(int stage, int attempt) {
    return 5000 + 1000 * stage + attempt;
}

const std::vector<StageCase> STAGES{
    {"JustHundred", PlayType::LIMIT_TIME, ClearType::TARGET_FALL, ServeType::MYSELF, {{-1.3f, 0}, {0, 0}, {1.3f, 0}}},
    {"EdgeBottles", PlayType::STOCK, ClearType::TARGET_DROP, ServeType::MACHINE, {}, 4},
    {"SpongeTray", PlayType::LIMIT_TIME, ClearType::CONTACT_CHECK, ServeType::MACHINE, {}, 5},
    {"ShelfCans",
     PlayType::STOCK_AND_LIMIT_TIME,
     ClearType::TARGET_DROP,
     ServeType::MYSELF,
     {{1.41952538f, 0.0268568918f, 0.715f},
      {-1.53770638f, -0.0270552672f, 0.858f},
      {1.41795325f, 0.0319450349f, 0.424f},
      {-1.44942546f, -0.0279178806f, 0.384f},
      {1.37503493f, 0.0209506918f, 0.892f},
      {-1.22268522f, -0.0342732556f, 0.273f},
      {1.35337663f, 0.0245533027f, 0.792f},
      {-1.52486753f, -0.0255778972f, 0.48f}},
     0,
     1,
     true},
    {"PopUpMoles",
     PlayType::STOCK_AND_LIMIT_TIME,
     ClearType::CONTACT_CHECK,
     ServeType::MYSELF,
     {{-0.885468543f, -0.0138675068f, 1.57f},
      {-1.42180133f, 0.0040561147f, 0.926f},
      {-1.45407379f, -0.0288644321f, 1.08f},
      {0.654285312f, -0.0221535228f, 0.462f},
      {0.603923917f, 0.0123058259f, 0.491f},
      {1.17063391f, -0.0343740098f, 2.53f},
      {1.41123474f, 0.0148417316f, 1.69f},
      {-1.05272841f, -0.033760611f, 1.78f}},
     16,
     3},
    {"PrincessRescue", PlayType::STOCK, ClearType::ENEMY_BATTLE, ServeType::MYSELF, {{0.3f, 0, 5.5f}}, 0, 8},
};

TEST_F(Area5Test, TheCatalogueListsSixBuiltStagesOfEveryKind) {
    StartStage(0);
    const ChallengeStageData& catalogue = *ChallengeStageData::Instance();
    ASSERT_EQ(catalogue.GetStageNum(AREA), static_cast<int>(STAGES.size()));
    std::set<PlayType> plays;
    std::set<ClearType> clears;
    std::set<ServeType> serves;
    for (int no = 0; no < catalogue.GetStageNum(AREA); ++no) {
        const StageCase& row = STAGES[no];
        SCOPED_TRACE(row.name);
        const auto stage = BuildFromCatalogue(no, {row.name, row.play, row.clear, row.serve});
        ASSERT_TRUE(stage);
        const Node root = stage->node;
        if (stage->playType != PlayType::STOCK) {
            EXPECT_GT(stage->limitTime, 0);
        }
        if (stage->playType != PlayType::LIMIT_TIME) {
            EXPECT_GT(stage->stockNum, 0);
            EXPECT_LT(stage->stockNum, ChallengeData::ENDLESS_STOCK_NUM);
        }
        if (row.clear == ClearType::ENEMY_BATTLE) {
            // Only its script clears it, and the princess's NG zone and the stock fail it.
            EXPECT_TRUE(root.GetInChildren<Stage_HelpPrincessByDropPenCase>(true));
            EXPECT_FALSE(root.GetAllInChildren<ChallengeCheckNg>(true).empty());
        } else {
            EXPECT_GT(stage->clearNeedNum, 0) << "0 would clear at once";
            const int targets = CountTargets(*stage);
            const int zones = CountTargetZones(*stage);
            EXPECT_GT(row.clear == ClearType::CONTACT_CHECK ? zones : targets, 0);
            if (row.clear == ClearType::TARGET_DROP) {
                EXPECT_GE(targets, stage->clearNeedNum);
            }
        }
        plays.insert(stage->playType);
        clears.insert(stage->clearType);
        serves.insert(stage->serveType);
        root.Destroy();
        Step();
    }
    EXPECT_EQ(plays.size(), 3u);
    EXPECT_EQ(clears.size(), 4u);
    EXPECT_EQ(serves, (std::set<ServeType>{ServeType::MYSELF, ServeType::MACHINE}));
}

class Area5ClearTest : public Area5Test {
protected:
    // In a fresh game, into the stage and on to its end with the row's serves, or with the bot's returns, the game's
    // numbers drawn from the row's seed.
    End PlayToClear(int no) { return PlayAttempt(no, STAGES[no].aims, STAGES[no].attempt); }

    End PlayAttempt(int no, const std::vector<Aim>& aims, int seed) {
        StartFresh(no, AttemptSeed(no, seed));
        End end = End::NONE;
        if (STAGES[no].serve == ServeType::MACHINE) {
            ReturnWithBot(seed + 1);
            end = PlayOut(120);
        } else {
            for (const Aim& aim : aims) {
                if ((end = PlayOut(aim.wait)) != End::NONE) break;
                ServeAt(aim.x, aim.drift);
                if ((end = PlayOut(5, [] { return Players().GetBall()->IsStopCheck(); })) != End::NONE) break;
                HandsOff();  // so that the next serve waits for its aim
                if ((end = PlayOut(20, [] { return Players().GetBall()->IsServeStandby(); })) != End::NONE) break;
            }
        }
        HandsOff();
        return end == End::NONE ? PlayOut(30) : end;
    }
};

// Finds the rows' ways to a clear: BRISKEN_FIND_CLEAR=STAGE tries seeds with random aims until one clears, or only
// BRISKEN_FIND_SEED.
TEST_F(Area5ClearTest, FindAWayToClear) {
    if (!std::getenv("BRISKEN_FIND_CLEAR")) GTEST_SKIP() << "BRISKEN_FIND_CLEAR names no stage";
    const auto draw = [](std::mt19937& whim, int no) {
        std::uniform_real_distribution<float> across(-1.6f, 1.6f), drift(-0.04f, 0.04f), wait(0, STAGES[no].whim);
        std::uniform_real_distribution<float> edge(1.2f, 1.6f), outward(0.015f, 0.035f);
        std::vector<Aim> aims;
        for (int serve = 0; serve < 8; ++serve) {
            if (STAGES[no].isOutward) {
                const float side = serve % 2 ? -1 : 1;
                aims.push_back({side * edge(whim), side * outward(whim), wait(whim)});
            } else {
                aims.push_back({across(whim), drift(whim), wait(whim)});
            }
        }
        return aims;
    };
    FindAWayToClear(draw,
                    [this](int no, const std::vector<Aim>& aims, int seed) { return PlayAttempt(no, aims, seed); });
}

TEST_F(Area5ClearTest, EveryStageCanBeClearedByTouch) {
    for (int no = 0; no < static_cast<int>(STAGES.size()); ++no) {
        SCOPED_TRACE(STAGES[no].name);
        EXPECT_EQ(PlayToClear(no), End::CLEAR) << Stage().GetNowClearNum() << " of " << Stage().clearNeedNum;
    }
}

}  // namespace
}  // namespace brisken

namespace brisken {
namespace {

constexpr int PRINCESS_STAGE = 5;

// The princess's rules by touch: the pen case struck too early comes down on her, and too late on a zombie.
TEST_F(Area5ClearTest, ThePenCaseDownOnThePrincessHastensTheZombiesAndTheFirstToReachHerFails) {
    float slowest = 0, fastest = 0;
    watcher = [&] {
        const auto script = FindByType<Stage_HelpPrincessByDropPenCase>();
        if (!script || !Scene_Challenge::IsDuringGame(true)) return;
        const float speed = math::Length(script->zombiesClass[0].zombieRigid->velocity);
        (script->princessClass.isHit ? fastest : slowest) = std::max(speed, 0.f);
    };
    EXPECT_EQ(PlayAttempt(PRINCESS_STAGE, {{0.3f, 0, 3}}, 0), End::NG);
    const auto script = FindByType<Stage_HelpPrincessByDropPenCase>();
    EXPECT_TRUE(script->princessClass.isHit);
    EXPECT_FALSE(script->clearCollider->IsEnabled());
    EXPECT_GT(slowest, 0.1f);
    EXPECT_NEAR(fastest, 3 * slowest, 0.01f);
}

TEST_F(Area5ClearTest, APenCaseDownOnAZombieNeverOpensItsCatcher) {
    // The zombies stay stuck under it, and the attempt ends with the serves left.
    EXPECT_EQ(PlayAttempt(PRINCESS_STAGE, {{0.3f, 0, 7}, {-1.5f, 0}, {-1.5f, 0}}, 0), End::FAILURE);
    const auto script = FindByType<Stage_HelpPrincessByDropPenCase>();
    EXPECT_TRUE(script->pencaseRigid->isKinematic);
    EXPECT_FALSE(script->clearCollider->IsEnabled());
    EXPECT_FALSE(script->princessClass.isHit);
    EXPECT_EQ(script->clearCheckNum, 0);
}

// On every shape of screen the conditions can be read and every watched thing is in view when play starts. With
// BRISKEN_SHOT_DIR set it also leaves pictures of each stage's start and end there, to be looked at.
class Area5ScreensTest : public AreaScreensTest<Area5ClearTest> {
protected:
    static std::vector<Node> Things() {
        std::vector<Node> things;
        for (const auto& obj : Stage().objList) things.push_back(obj->node);
        for (const auto& script : FindAllByType<Stage_HelpPrincessByDropPenCase>()) {
            things.push_back(script->node);
            things.push_back(script->princessObj);
            things.insert(things.end(), script->zombieObj.begin(), script->zombieObj.end());
        }
        return things;
    }
};

TEST_P(Area5ScreensTest, TheConditionsShowAndEveryThingIsInView) {
    LookAtEveryStage(STAGES, Things);
}

INSTANTIATE_TEST_SUITE_P(Screens, Area5ScreensTest, SCREEN_SIZES, ScreenSizeName);

// Random play: serves aimed anywhere across the court with any drift after a whim's wait, or the bot's returns for
// the machines. Every attempt must end, and nothing may go through the desk, the net or a polygon collider.
// BRISKEN_ATTEMPTS sets the number of attempts a stage (200 for the measurement); BRISKEN_STAGE picks one stage.
TEST_F(Area5Test, RandomPlayEndsEveryAttemptAndPassesThroughNothing) {
    PassThroughWatch watch;
    watch.moreBodies = [](std::vector<std::pair<Node, bool>>& bodies) {
        for (const auto& script : FindAllByType<Stage_HelpPrincessByDropPenCase>()) {
            bodies.emplace_back(script->node, false);
            bodies.emplace_back(script->princessObj, false);
            for (const Node& zombie : script->zombieObj) bodies.emplace_back(zombie, false);
        }
    };
    std::vector<RandomStage> stages;
    for (const StageCase& row : STAGES) stages.push_back({row.name, row.serve, row.whim});
    PlayEveryStageRandomly(stages, {.attempts = 2, .whimSeed = 5000, .attemptSeed = AttemptSeed, .waits = true}, watch);
}

}  // namespace
}  // namespace brisken
