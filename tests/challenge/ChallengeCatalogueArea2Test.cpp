#include <algorithm>
#include <cstdlib>
#include <set>

#include "ChallengeArea2Test.h"
#include "ChallengeAreaScreensTest.h"
#include "PassThroughWatch.h"
#include "challenge/BallOperation.h"
#include "challenge/ChallengeBall.h"
#include "challenge/ChallengeHitCheck.h"
#include "challenge/ChallengeObj.h"
#include "challenge/ChallengeStageData.h"
#include "challenge/DisplayStockNum.h"
#include "challenge/DontGoThroughThings.h"
#include "challenge/DuckMove.h"
#include "challenge/InvisibleArea.h"
#include "challenge/ObjEscape.h"
#include "challenge/ObjMove.h"
#include "challenge/ObjMovePath.h"
#include "challenge/PolygonCollider3d.h"
#include "data/GameSaveData.h"
#include "driver/ScreenReader.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/tween/TweenPath.h"
#include "rally/Geometry.h"

namespace brisken {
namespace {

using ChallengeData::ClearType;
using ChallengeData::PlayType;
using ChallengeData::ServeType;

// What each stage is, and a way that clears it from a fresh game, found by FindAWayToClear below: serves aimed one
// after another (those after the clear go unused), or the bot's returns, with the game's numbers drawn from a seed.
struct StageCase {
    const char* name;
    PlayType play;
    ClearType clear;
    ServeType serve;
    std::vector<Aim> aims;  // MYSELF
    int attempt = 0;        // seeds the game and the bot
};

uint64_t AttemptSeed(int stage, int attempt) {
    return 1000 * (stage + 1) + attempt;
}

// The aims of seed 0, as FindAWayToClear draws them.
const std::vector<Aim> FIRST_AIMS{{0.15620327f, 0.00742756948f},   {0.688605905f, 0.0275412574f},
                                  {0.328842759f, 0.0286356509f},   {0.143626213f, 0.027780138f},
                                  {-0.244304657f, 0.00988509506f}, {0.466861129f, -0.00924946368f},
                                  {-0.199720979f, -0.0161972307f}, {1.25367367f, -0.0354629606f}};

const std::vector<StageCase> STAGES{
    {"MachineRally", PlayType::STOCK, ClearType::CONTACT_CHECK, ServeType::MACHINE, {}, 1},
    {"MarkerDominoes", PlayType::STOCK, ClearType::TARGET_FALL, ServeType::MYSELF, FIRST_AIMS, 0},
    {"HitTheRuler", PlayType::LIMIT_TIME, ClearType::CONTACT_CHECK, ServeType::MYSELF, FIRST_AIMS, 0},
    {"SharpenerMole", PlayType::STOCK_AND_LIMIT_TIME, ClearType::TARGET_FALL, ServeType::MACHINE, {}, 4},
    {"RollingMarkers",
     PlayType::STOCK,
     ClearType::TARGET_DROP,
     ServeType::MYSELF,
     {{0.461259246f, 0.0333582386f},
      {-0.38160491f, -0.0225394461f},
      {0.52175343f, -0.00725499913f},
      {-1.07631779f, 0.0114449486f},
      {1.48034489f, 0.0165131502f},
      {-0.490682125f, 0.00800566748f},
      {1.57360327f, 0.0341914818f},
      {-0.847814739f, 0.0157320723f}},
     30},
    {"EraserCastle",
     PlayType::STOCK_AND_LIMIT_TIME,
     ClearType::TARGET_FALL,
     ServeType::MYSELF,
     {{1.25715268f, 0.0357980877f},
      {-0.537664652f, -0.0232474897f},
      {1.02793324f, -0.0348596312f},
      {-1.46657085f, -0.0103912465f},
      {-1.25549865f, 0.0388023034f},
      {0.304166555f, -0.0320422649f},
      {0.095415473f, 0.00867788866f},
      {-0.259816289f, 0.00243171677f}},
     6},
};

// The kit's parts that the brief gives this area, each of which some stage must hold.
template <class T>
bool Holds(Node root) {
    return !root.GetAllInChildren<T>(true).empty();
}

TEST_F(Area2Test, TheCatalogueListsSixBuiltStagesThatTogetherUseTheirShareOfTheKit) {
    StartStage(0);
    const ChallengeStageData& catalogue = *ChallengeStageData::Instance();
    ASSERT_EQ(catalogue.GetStageNum(AREA), static_cast<int>(STAGES.size()));
    std::set<std::string> used;
    std::set<PlayType> plays;
    std::set<ServeType> serves;
    int machineStages = 0;
    for (int no = 0; no < catalogue.GetStageNum(AREA); ++no) {
        const StageCase& row = STAGES[no];
        SCOPED_TRACE(row.name);
        const auto stage = BuildFromCatalogue(no, {row.name, row.play, row.clear, row.serve});
        ASSERT_TRUE(stage);
        const Node root = stage->node;
        EXPECT_GT(stage->clearNeedNum, 0) << "0 would clear at once";
        if (stage->playType != PlayType::STOCK) {
            EXPECT_GT(stage->limitTime, 0);
        }
        if (stage->playType != PlayType::LIMIT_TIME) {
            EXPECT_GT(stage->stockNum, 0);
        }

        // The clear has something to count: targets for the drop and topple, target zones for the contacts.
        const int targets = CountTargets(*stage);
        const int zones = CountTargetZones(*stage);
        EXPECT_GE(row.clear == ClearType::CONTACT_CHECK ? zones : targets,
                  row.clear == ClearType::TARGET_FALL ? 1 : std::min(stage->clearNeedNum, 1));
        if (row.clear == ClearType::TARGET_DROP) {
            EXPECT_GE(targets, stage->clearNeedNum);
        }

        // A two-bounce NG counts only the bounces that a surface adds.
        for (const auto& ng : root.GetAllInChildren<ChallengeCheckNg>(true)) {
            if (ng->IS_BALL_TWO_BOUND) {
                EXPECT_TRUE(Holds<BallOperation>(root));
            }
        }
        // A path follower follows a path of its stage's, by name.
        for (const auto& follower : root.GetAllInChildren<ObjMovePath>(true)) {
            ASSERT_TRUE(follower->movePath);
            EXPECT_FALSE(follower->movePath->name.empty());
        }

        const std::pair<const char*, bool> parts[] = {
            {"ObjMove", Holds<ObjMove>(root)},
            {"ObjMovePath", Holds<ObjMovePath>(root)},
            {"ObjEscape", Holds<ObjEscape>(root)},
            {"DuckMove", Holds<DuckMove>(root)},
            {"InvisibleArea", Holds<InvisibleArea>(root)},
            {"BallOperation", Holds<BallOperation>(root)},
            {"RacketOperation", Holds<RacketOperation>(root)},
            {"PolygonCollider3d", Holds<PolygonCollider3d>(root)},
            {"DontGoThroughThings", Holds<DontGoThroughThings>(root)},
            {"TwoBounceNg", std::ranges::any_of(root.GetAllInChildren<ChallengeCheckNg>(true),
                                                [](const auto& ng) { return ng->IS_BALL_TWO_BOUND; })},
            {"CloneBall", stage->isCreateCloneBall},
        };
        for (const auto& [part, held] : parts) {
            if (held) used.insert(part);
        }
        plays.insert(stage->playType);
        serves.insert(stage->serveType);
        machineStages += stage->serveType == ServeType::MACHINE ? 1 : 0;
        root.Destroy();
        Step();
    }
    EXPECT_EQ(used, (std::set<std::string>{"ObjMove", "ObjMovePath", "ObjEscape", "DuckMove", "InvisibleArea",
                                           "BallOperation", "RacketOperation", "PolygonCollider3d",
                                           "DontGoThroughThings", "TwoBounceNg", "CloneBall"}));
    EXPECT_TRUE(plays.contains(PlayType::STOCK_AND_LIMIT_TIME));
    EXPECT_GE(machineStages, 2);
    EXPECT_TRUE(serves.contains(ServeType::MYSELF));
}

class Area2ClearTest : public Area2Test {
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
                ServeAt(aim.x, aim.drift);
                if ((end = PlayOut(5, [] { return Players().GetBall()->IsStopCheck(); })) != End::NONE) break;
                if ((end = PlayOut(20, [] { return Players().GetBall()->IsServeStandby(); })) != End::NONE) break;
            }
        }
        HandsOff();
        return end == End::NONE ? PlayOut(10) : end;
    }
};

// Finds the rows' ways to a clear: BRISKEN_FIND_CLEAR=STAGE tries seeds with random aims until one clears, or only
// BRISKEN_FIND_SEED.
TEST_F(Area2ClearTest, FindAWayToClear) {
    if (!std::getenv("BRISKEN_FIND_CLEAR")) GTEST_SKIP() << "BRISKEN_FIND_CLEAR names no stage";
    FindAWayToClear(AimAnywhere,
                    [this](int no, const std::vector<Aim>& aims, int seed) { return PlayAttempt(no, aims, seed); });
}

TEST_F(Area2ClearTest, EveryStageCanBeClearedByTouch) {
    for (int no = 0; no < static_cast<int>(STAGES.size()); ++no) {
        SCOPED_TRACE(STAGES[no].name);
        EXPECT_EQ(PlayToClear(no), End::CLEAR) << Stage().GetNowClearNum() << " of " << Stage().clearNeedNum;
    }
}

// A racket left where it stands sends every serve back the same way: that alone must not clear a machine stage. Its
// serves are counted down on the HUD, whose marks stand for the shuttles still to come after the one in play.
TEST_F(Area2Test, AMachineStageLeftAloneIsNotClearedAndCountsItsShuttlesDown) {
    for (int no = 0; no < static_cast<int>(STAGES.size()); ++no) {
        if (STAGES[no].serve != ServeType::MACHINE) continue;
        SCOPED_TRACE(STAGES[no].name);
        if (no == 0) {
            StartStage(no);
        } else {
            GameSaveData::SetSelectChallengeStageNo(no);
            Retry();
        }
        HandsOff();
        std::vector<int> shown;
        int wrongFrames = 0;
        watcher = [&] {
            const auto& marks = Players().displayStockNum->stockMarkList;
            const int lit = static_cast<int>(
                std::count_if(marks.begin(), marks.end(), [](Node mark) { return mark.IsActiveSelf(); }));
            if (shown.empty() || shown.back() != lit) shown.push_back(lit);
            wrongFrames += lit == std::max(Players().GetStockNum() - 1, 0) ? 0 : 1;
        };
        const End end = PlayOut(180);
        watcher = {};
        EXPECT_EQ(wrongFrames, 0);
        EXPECT_GE(shown.size(), 2u) << "the marks never changed";
        EXPECT_TRUE(std::is_sorted(shown.rbegin(), shown.rend())) << "the marks went up again";
        EXPECT_NE(end, End::NONE);
        EXPECT_NE(end, End::CLEAR) << Stage().GetNowClearNum() << " of " << Stage().clearNeedNum;
    }
}

// On every shape of screen the conditions can be read and every watched thing is in view when play starts. With
// BRISKEN_SHOT_DIR set it also leaves pictures of each stage's start and end there, to be looked at.
using Area2ScreensTest = AreaScreensTest<Area2ClearTest>;

TEST_P(Area2ScreensTest, TheConditionsShowAndEveryThingIsInView) {
    LookAtEveryStage(STAGES);
}

INSTANTIATE_TEST_SUITE_P(Screens, Area2ScreensTest, SCREEN_SIZES, ScreenSizeName);

// Random play: serves aimed anywhere across the court with any drift, or the bot's returns for the machines. Every
// attempt must end, and nothing may go through the desk or a polygon collider. BRISKEN_ATTEMPTS sets the number of
// attempts a stage (200 for the measurement); BRISKEN_STAGE picks one stage.
TEST_F(Area2Test, RandomPlayEndsEveryAttemptAndPassesThroughNothing) {
    PassThroughWatch watch;
    watch.watchesCloneBall = true;
    std::vector<RandomStage> stages;
    for (const StageCase& row : STAGES) stages.push_back({row.name, row.serve});
    PlayEveryStageRandomly(stages, {.attempts = 3, .whimSeed = 1000, .attemptSeed = AttemptSeed}, watch);
}

}  // namespace
}  // namespace brisken
