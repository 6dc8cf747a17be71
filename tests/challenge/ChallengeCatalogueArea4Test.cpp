#include <cstdlib>

#include "ChallengeArea4Test.h"
#include "ChallengeAreaScreensTest.h"
#include "PassThroughWatch.h"
#include "challenge/ChallengeBall.h"
#include "challenge/ChallengeHitCheck.h"
#include "challenge/ChallengeObj.h"
#include "challenge/ChallengeStageData.h"
#include "challenge/PolygonCollider3d.h"
#include "challenge/Stage_GetPointOneHundredFifty.h"
#include "challenge/Stage_MatchColorToTrafficLight.h"
#include "challenge/Stage_PutOnTheUnderlay.h"
#include "challenge/Stage_Returned.h"
#include "challenge/Stage_TakeLemonOutOfTheBox.h"
#include "challenge/Stage_ThroughAllRings.h"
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

// Which script a stage carries.
enum class Script { POINTS, UNDERLAY, TRAFFIC_LIGHTS, LEMON, RINGS, RETURNED };

// What each stage is, and a way that clears it from a fresh game, found by FindAWayToClear below: serves aimed one
// after another (those after the clear go unused), or the bot's returns, with the game's numbers drawn from a seed.
struct StageCase {
    const char* name;
    Script script;
    PlayType play;
    ClearType clear;
    ServeType serve;
    std::vector<Aim> aims;  // MYSELF
    int attempt = 0;        // seeds the game and the bot
};

uint64_t AttemptSeed(int stage, int attempt) {
    return 4000 * (stage + 1) + attempt;
}

// Aimed at the things themselves, as a player would.
const std::vector<StageCase> STAGES{
    {"RestOnTheUnderlay", Script::UNDERLAY, PlayType::STOCK, ClearType::ENEMY_BATTLE, ServeType::MYSELF, {{0.5f, 0}}},
    {"HundredFiftyPoints",
     Script::POINTS,
     PlayType::STOCK,
     ClearType::TARGET_FALL,
     ServeType::MYSELF,
     {{-0.76f, 0}, {0.76f, 0}, {0, 0}, {-1.14f, 0}}},
    {"TrafficLights",
     Script::TRAFFIC_LIGHTS,
     PlayType::STOCK,
     ClearType::ENEMY_BATTLE,
     ServeType::MYSELF,
     {{-1.15f, 0}, {1.15f, 0}}},
    {"ThroughTheRings",
     Script::RINGS,
     PlayType::STOCK,
     ClearType::CONTACT_CHECK,
     ServeType::MYSELF,
     {{-1.1f, 0}, {0, 0}, {1.1f, 0}}},
    {"LemonInTheBox",
     Script::LEMON,
     PlayType::STOCK,
     ClearType::ENEMY_BATTLE,
     ServeType::MYSELF,
     {{-0.35f, 0}, {0.35f, 0}}},
    {"FollowingTarget", Script::RETURNED, PlayType::STOCK, ClearType::CONTACT_CHECK, ServeType::MACHINE, {}, 46},
};

template <class T>
bool Holds(Node root) {
    return !root.GetAllInChildren<T>(true).empty();
}

bool HoldsScript(Node root, Script script) {
    switch (script) {
        case Script::POINTS: return Holds<Stage_GetPointOneHundredFifty>(root);
        case Script::UNDERLAY: return Holds<Stage_PutOnTheUnderlay>(root);
        case Script::TRAFFIC_LIGHTS: return Holds<Stage_MatchColorToTrafficLight>(root);
        case Script::LEMON: return Holds<Stage_TakeLemonOutOfTheBox>(root);
        case Script::RINGS: return Holds<Stage_ThroughAllRings>(root);
        case Script::RETURNED: return Holds<Stage_Returned>(root);
    }
    return false;
}

// What the scripts need of their stages' data, beside what every stage needs.
void ExpectScriptData(const ChallengeStage& stage, Script script) {
    const Node root = stage.node;
    switch (script) {
        case Script::POINTS:
            EXPECT_EQ(stage.clearNeedNum, 15) << "150 points";
            EXPECT_EQ(stage.limitTime, 0) << "the time would take the points' line";
            break;
        case Script::UNDERLAY: {
            const auto underlay = root.GetInChildren<Stage_PutOnTheUnderlay>(true);
            ASSERT_TRUE(underlay->underLayRigid);
            EXPECT_TRUE(
                std::ranges::any_of(stage.objList, [&](const auto& obj) { return obj->node == underlay->node; }));
            break;
        }
        case Script::TRAFFIC_LIGHTS: {
            const auto lights = root.GetAllInChildren<Stage_MatchColorToTrafficLight>(true);
            const auto judges = std::ranges::count_if(lights, [](const auto& light) { return light->isJudgeObj; });
            EXPECT_EQ(judges, 1);
            // A panel needs a turn for each shuttle, so the stock covers every panel that starts wrong.
            const auto wrong = std::ranges::count_if(lights, [](const auto& light) { return !light->isCorrect; });
            EXPECT_GE(wrong, 1) << "it would clear at once";
            EXPECT_GE(stage.stockNum, wrong);
            EXPECT_LT(stage.stockNum, ChallengeData::ENDLESS_STOCK_NUM);
            break;
        }
        case Script::LEMON: {
            const auto box = root.GetInChildren<Stage_TakeLemonOutOfTheBox>(true);
            ASSERT_TRUE(box->clearHitCheck);
            ASSERT_TRUE(box->ngObject);
            EXPECT_TRUE(box->clearHitCheck->IS_TARGET_CHECK);
            break;
        }
        case Script::RINGS: {
            const auto rings = root.GetInChildren<Stage_ThroughAllRings>(true);
            EXPECT_EQ(static_cast<int>(rings->rings.size()), stage.clearNeedNum);
            for (const auto& ring : rings->rings) {
                EXPECT_EQ(ring.challengeHitCheck->node.Tag(), GameDataParams::TAG_TARGET);
                EXPECT_TRUE(std::ranges::count(stage.hitCheckList, ring.challengeHitCheck));
                EXPECT_FALSE(ring.hitCheckColliders.empty());
            }
            break;
        }
        case Script::RETURNED: EXPECT_TRUE(root.GetInChildren<Stage_Returned>(true)->node.Get<RigidBody>()); break;
    }
}

TEST_F(Area4Test, TheCatalogueListsSixBuiltStagesEachWithItsScriptAndTheDataThatTheScriptNeeds) {
    StartStage(0);
    const ChallengeStageData& catalogue = *ChallengeStageData::Instance();
    ASSERT_EQ(catalogue.GetStageNum(AREA), static_cast<int>(STAGES.size()));
    for (int no = 0; no < catalogue.GetStageNum(AREA); ++no) {
        const StageCase& row = STAGES[no];
        SCOPED_TRACE(row.name);
        const auto stage = BuildFromCatalogue(no, {row.name, row.play, row.clear, row.serve});
        ASSERT_TRUE(stage);
        const Node root = stage->node;
        EXPECT_GT(stage->clearNeedNum, 0) << "0 would clear at once";
        EXPECT_GT(stage->stockNum, 0);
        for (const Script other : {Script::POINTS, Script::UNDERLAY, Script::TRAFFIC_LIGHTS, Script::LEMON,
                                   Script::RINGS, Script::RETURNED}) {
            EXPECT_EQ(HoldsScript(root, other), other == row.script);
        }
        ExpectScriptData(*stage, row.script);
        root.Destroy();
        Step();
    }
}

class Area4ClearTest : public Area4Test {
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
                if ((end = ServeOnce(aim.x, aim.drift)) != End::NONE) break;
            }
        }
        HandsOff();
        return end == End::NONE ? PlayOut(10) : end;
    }
};

// Finds the rows' ways to a clear: BRISKEN_FIND_CLEAR=STAGE tries seeds with random aims until one clears, or only
// BRISKEN_FIND_SEED.
TEST_F(Area4ClearTest, EveryStageCanBeClearedByTouch) {
    for (int no = 0; no < static_cast<int>(STAGES.size()); ++no) {
        SCOPED_TRACE(STAGES[no].name);
        EXPECT_EQ(PlayToClear(no), End::CLEAR) << Stage().GetNowClearNum() << " of " << Stage().clearNeedNum;
    }
}

TEST_F(Area4ClearTest, FindAWayToClear) {
    if (!std::getenv("BRISKEN_FIND_CLEAR")) GTEST_SKIP() << "BRISKEN_FIND_CLEAR names no stage";
    FindAWayToClear(AimAnywhere,
                    [this](int no, const std::vector<Aim>& aims, int seed) { return PlayAttempt(no, aims, seed); });
}

// On every shape of screen the conditions can be read and every watched thing and every thing that a script moves or
// counts is in view when play starts. With BRISKEN_SHOT_DIR set it also leaves pictures of each stage's start and end
// there, to be looked at.
class Area4ScreensTest : public AreaScreensTest<Area4ClearTest> {
protected:
    static std::vector<Node> Seen() {
        std::vector<Node> seen;
        for (const auto& obj : Stage().objList) seen.push_back(obj->node);
        for (const auto& light : Stage().node.GetAllInChildren<Stage_MatchColorToTrafficLight>())
            seen.push_back(light->node);
        for (const auto& zone : Stage().hitCheckList) seen.push_back(zone->node);
        for (const auto& target : Stage().node.GetAllInChildren<Stage_Returned>()) seen.push_back(target->node);
        return seen;
    }
};

TEST_P(Area4ScreensTest, TheConditionsShowAndEveryThingIsInView) {
    LookAtEveryStage(STAGES, Seen);
}

INSTANTIATE_TEST_SUITE_P(Screens, Area4ScreensTest, SCREEN_SIZES, ScreenSizeName);

// Random play: serves aimed anywhere across the court with any drift, or the bot's returns for the machine. Every
// attempt must end, and nothing may go through the desk, the net or a polygon collider. BRISKEN_ATTEMPTS sets the
// number of attempts a stage (200 for the measurement); BRISKEN_STAGE picks one stage.
TEST_F(Area4Test, RandomPlayEndsEveryAttemptAndPassesThroughNothing) {
    PassThroughWatch watch;
    std::vector<RandomStage> stages;
    for (const StageCase& row : STAGES) stages.push_back({row.name, row.serve});
    PlayEveryStageRandomly(stages, {.attempts = 3, .whimSeed = 4000, .attemptSeed = AttemptSeed}, watch);
}

}  // namespace
}  // namespace brisken
