/*
 * Checks the stages of challenge area 0 in two ways: by building each from the catalogue and
 * looking at its parts, and by playing them with a bot through the fixture's Enter and Play. The
 * played tests cover a known way to clear each stage, the time limit, and a bot that must keep off
 * the advert banner. A disabled test plays at random and prints figures instead of checking them.
 */
#include "ChallengeArea0Test.h"

#include <fmt/core.h>

#include <set>

#include "challenge/ChallengeObj.h"
#include "challenge/ChallengeStageData.h"
#include "challenge/ChallengeSwitch.h"
#include "challenge/CushionArea.h"
#include "challenge/ObjCollision.h"
#include "challenge/ObjContactSound.h"
#include "challenge/ObjRandomStartPos.h"
#include "challenge/ObjRotate.h"
#include "driver/ScreenReader.h"
#include "engine/scene/Templates.h"
#include "platform/Platform.h"
#include "platform/UrlOpener.h"
#include "promotion/AdSpace.h"

namespace brisken {
namespace {

using ChallengeData::ClearType;
using ChallengeData::PlayType;
using ChallengeData::ServeType;

constexpr int STAGE_COUNT = ChallengeData::STAGE_ONESET_NUM;

// What a stage is built from, by kind of part.
struct Parts {
    // A flag says that the part occurs at least once, not how often.
    bool hitCheck = false, hitCheckLit = false, checkNg = false, switchEvent = false, contactSound = false;
    bool rotate = false, randomStart = false, cushion = false, collision = false, rigidGravity = false;
    bool ngObject = false;  // an "Object" whose toppling or drop fails the attempt
    Parts& operator|=(const Parts& other) {
        // Pairs the address of each own flag with the other's value. A flag missing from this list
        // would be lost when the stages are added up, and the kit test would fail on it.
        for (auto [mine, theirs] : {std::pair{&hitCheck, other.hitCheck},
                                    {&hitCheckLit, other.hitCheckLit},
                                    {&checkNg, other.checkNg},
                                    {&switchEvent, other.switchEvent},
                                    {&contactSound, other.contactSound},
                                    {&rotate, other.rotate},
                                    {&randomStart, other.randomStart},
                                    {&cushion, other.cushion},
                                    {&collision, other.collision},
                                    {&rigidGravity, other.rigidGravity},
                                    {&ngObject, other.ngObject}}) {
            *mine = *mine || theirs;
        }
        return *this;
    }
};

Parts PartsOf(Node stage) {
    Parts parts;
    for (const Ref<ChallengeHitCheck>& zone : stage.GetAllInChildren<ChallengeHitCheck>(true)) {
        parts.hitCheck = true;
        // One zone must meet all four conditions by itself; a zone that lights up and another that
        // plays a note do not add up to a lit one.
        parts.hitCheckLit = parts.hitCheckLit || (zone->IS_HIT_CHANGE_COLOR && zone->changeMatColorObj &&
                                                  zone->isPlaySe && zone->seIndex != Se::MAX_NUM);
    }
    parts.checkNg = !stage.GetAllInChildren<ChallengeCheckNg>(true).empty();
    // Needs a switch and an event somewhere in the stage, but does not check that they are joined.
    parts.switchEvent =
        !stage.GetAllInChildren<ChallengeSwitch>(true).empty() && !stage.GetAllInChildren<SwitchEvent>(true).empty();
    parts.contactSound = !stage.GetAllInChildren<ObjContactSound>(true).empty();
    parts.rotate = !stage.GetAllInChildren<ObjRotate>(true).empty();
    parts.randomStart = !stage.GetAllInChildren<ObjRandomStartPos>(true).empty();
    parts.cushion = !stage.GetAllInChildren<CushionArea>(true).empty();
    parts.collision = !stage.GetAllInChildren<ObjCollision>(true).empty();
    parts.rigidGravity = !stage.GetAllInChildren<ObjRigidGravity>(true).empty();
    for (const Ref<ChallengeObj>& obj : stage.GetAllInChildren<ChallengeObj>(true)) {
        // Only bodies tagged TAG_OBJECT count, so a target with either flag set leaves this false.
        parts.ngObject =
            parts.ngObject || (obj->node.Tag() == GameDataParams::TAG_OBJECT && (obj->IS_FALL_NG || obj->IS_DROP_NG));
    }
    return parts;
}

// Each stage is checked by itself inside the loop, while its types and parts are gathered. The
// checks after the loop look at the whole area, so no single stage has to use every part.
TEST_F(ChallengeArea0Test, TheSixStagesBuildFromTheCatalogueAndTogetherUseTheAreasShareOfTheKit) {
    GoTo(SceneType::CHALLENGE_SELECT);  // which loads the catalogue
    const ChallengeStageData& catalogue = *ChallengeStageData::Instance();
    ASSERT_EQ(catalogue.GetStageNum(0), STAGE_COUNT);
    std::set<PlayType> playTypes;
    std::set<ClearType> clearTypes;
    std::set<ServeType> serveTypes;
    Parts used;
    for (int no = 0; no < STAGE_COUNT; ++no) {
        // Names the stage in each failure reported during this round.
        SCOPED_TRACE(catalogue.GetStageResourceName(0, no));
        // Stops the test here, because the next line builds from this template.
        ASSERT_TRUE(catalogue.HasStageTemplate(0, no));
        const Node root = Instantiate(catalogue.GetStageResourceName(0, no), Node());
        const Ref<ChallengeStage> stage = root.GetInChildren<ChallengeStage>(true);
        ASSERT_TRUE(stage);
        EXPECT_FALSE(stage->clearConditions.empty());
        EXPECT_EQ(stage->GetThumbnail(), catalogue.GetThumbnailName(0, no));
        EXPECT_GT(stage->clearNeedNum, 0) << "0 would clear at once";
        EXPECT_NE(stage->clearType, ClearType::ENEMY_BATTLE) << "only a script clears it";
        EXPECT_NE(stage->serveType, ServeType::ENEMY);
        // Holds both ways: a machine-served stage needs a machine in its list, and any other stage
        // must have none.
        EXPECT_EQ(stage->serveType == ServeType::MACHINE, !stage->serveMachineList.empty());
        if (stage->clearType == ClearType::CONTACT_CHECK) {
            EXPECT_GE(std::ssize(stage->hitCheckList), 1);
        } else {
            const auto targets = std::ranges::count_if(stage->objList, [](const Ref<ChallengeObj>& obj) {
                return obj->node.Tag() == GameDataParams::TAG_TARGET;
            });
            // A stage that asks for more targets than it holds could not be cleared: a need of 3
            // with 2 targets fails here.
            EXPECT_GE(targets, stage->clearNeedNum);
        }
        playTypes.insert(stage->playType);
        clearTypes.insert(stage->clearType);
        serveTypes.insert(stage->serveType);
        // Must come before Destroy, since PartsOf searches the live nodes.
        used |= PartsOf(root);
        root.Destroy();
    }
    // Equal sets mean that each listed type occurs in some stage and that no other type occurs at
    // all. A new stage with another type needs these three lines changed.
    EXPECT_EQ(playTypes, (std::set{PlayType::STOCK, PlayType::LIMIT_TIME}));
    EXPECT_EQ(clearTypes, (std::set{ClearType::TARGET_DROP, ClearType::TARGET_FALL, ClearType::CONTACT_CHECK}));
    EXPECT_EQ(serveTypes, (std::set{ServeType::MYSELF, ServeType::MACHINE}));
    EXPECT_TRUE(used.hitCheck && used.hitCheckLit) << "a counting zone that lights up with a note";
    EXPECT_TRUE(used.checkNg);
    EXPECT_TRUE(used.switchEvent);
    EXPECT_TRUE(used.contactSound);
    EXPECT_TRUE(used.rotate);
    EXPECT_TRUE(used.randomStart);
    EXPECT_TRUE(used.cushion);
    EXPECT_TRUE(used.collision && used.rigidGravity);
    EXPECT_TRUE(used.ngObject);
}

// A way through each stage: aimed serves, or the bot's returns of a machine's shots.
struct Way {
    int stageNo;
    BotOptions bot;
};

// Options not named here keep the defaults of BotOptions. Stage 4 is the one entry that does not
// turn returns off; it fixes the seed instead.
const Way CLEARS[] = {
    {0, {.returns = false, .serveXs = {0}, .serveDrift = 0}},
    {1, {.returns = false, .serveXs = {-1.15f, 0, 1.15f}, .serveDrift = 0}},
    {2, {.returns = false, .serveXs = {-0.8f, 0, 0.8f}, .serveDrift = 0}},
    {3, {.returns = false, .serveXs = {1.6f}, .serveDrift = 0.025f}},
    {4, {.seed = 6}},
    {5, {.returns = false, .serveXs = {-1.15f, 1.15f}, .serveDrift = 0}},
};

// GoogleTest finds this by argument lookup, so it has to stay in the namespace of Way. Failures
// then show "stage 3" in place of raw bytes.
void PrintTo(const Way& way, std::ostream* out) {
    *out << "stage " << way.stageNo;
}

// Adds GetParam to the area's fixture, so each Way runs as a test of its own with a fresh SetUp.
class ChallengeArea0ClearTest : public ChallengeArea0Test, public testing::WithParamInterface<Way> {};

TEST_P(ChallengeArea0ClearTest, TheStageClearsByAimedServesOrReturns) {
    const Attempt attempt = Play(GetParam().stageNo, GetParam().bot);
    // The stage is still loaded after Play, so its count can be read for the message.
    EXPECT_EQ(attempt.outcome, Outcome::CLEAR)
        << "cleared " << Stage().GetNowClearNum() << " of " << Stage().clearNeedNum;
    // Clearing is not enough: no body may have been seen inside the desk on the way.
    EXPECT_EQ(attempt.passedThrough, "");
}

INSTANTIATE_TEST_SUITE_P(Area0, ChallengeArea0ClearTest, testing::ValuesIn(CLEARS),
                         [](const testing::TestParamInfo<Way>& info) {
                             // Gives names such as Stage3. GoogleTest wants them unique, so a
                             // stage can stand only once in CLEARS.
                             return fmt::format("Stage{}", info.param.stageNo);
                         });

// The time may run out while the shuttle waits for a serve that the player no longer makes.
TEST_F(ChallengeArea0Test, TheTimeRunsOutOnAShuttleLeftWaitingForItsServe) {
    Enter(1);
    driver->SetBot(
        [bot = std::make_shared<Bot>(BotOptions{.returns = false, .serveXs = {0}, .serveDrift = 0})] { bot->Play(); });
    const Ref<ChallengeBall> ball = ChallengePlayerManager::Instance()->GetBall();
    // The bot has to stay until the shuttle is waiting; taken away sooner, it would leave some
    // other moment of play to be tested.
    driver->WaitUntil([&ball] { return ball->IsStopCheck(); }, 5, "a serve");
    driver->SetBot({});
    // Waits in game seconds, with 5 to spare: a limit of 60 gives up after 65.
    driver->WaitUntil([] { return static_cast<bool>(Scene().resultManager); },
                      static_cast<float>(Stage().limitTime) + 5, "the result");
    EXPECT_TRUE(Scene_Challenge::IsStageFailed);
    EXPECT_FALSE(Scene_Challenge::IsStageClear);
}

// After each serve the stage's camera holds the racket down behind the banner at the foot of the screen, and waits for
// a touch. The bot presses on bare screen, as a person would, and opens no link.
TEST_F(ChallengeArea0Test, TheBotServesAgainWithoutPressingTheBanner) {
    // Entered once just to look at the banner. Play enters again, and Enter then goes back through
    // the selection, so the attempt starts with a full stage.
    Enter(0);
    const std::optional<screen_reader::ButtonView> banner = screen_reader::FindButton("ClickAd");
    ASSERT_TRUE(banner);
    // Makes sure that the banner really lies at the foot of the screen; elsewhere the test would
    // prove nothing about the bot's touches.
    ASSERT_LT(banner->center.y, adspace::BANNER_HEIGHT);
    // The list may already hold links, so only those added after this point are looked at: with 2
    // before, the check starts at the third.
    const size_t linksBefore = Platform::Links().Printed().size();
    // Every serve from this x misses, until the stock of serves is used up.
    const Attempt attempt = Play(0, {.returns = false, .serveXs = {1.6f}, .serveDrift = 0});
    EXPECT_EQ(attempt.outcome, Outcome::FAILED);
    // Shows that the bot went on serving to the last shuttle. One that stopped early would open no
    // link either.
    EXPECT_EQ(ChallengePlayerManager::Instance()->GetStockNum(), 0);
    EXPECT_THAT(std::vector(Platform::Links().Printed().begin() + static_cast<std::ptrdiff_t>(linksBefore),
                            Platform::Links().Printed().end()),
                testing::IsEmpty());
}

// Random play, run by hand for its figures: every serve from a random x of the court with a random flick, and the
// bot's own returns. AREA0_ATTEMPTS attempts (200 by default) of each stage in AREA0_STAGES (all by default).
TEST_F(ChallengeArea0Test, DISABLED_RandomPlay) {
    // Runs only when GoogleTest is told to include disabled tests. Text that is not a number reads
    // as 0 attempts, which leaves just the summary lines.
    const int attempts = std::getenv("AREA0_ATTEMPTS") ? std::atoi(std::getenv("AREA0_ATTEMPTS")) : 200;
    // Each character is one stage, so "135" plays stages 1, 3 and 5.
    const std::string stages = std::getenv("AREA0_STAGES") ? std::getenv("AREA0_STAGES") : "012345";
    for (const char c : stages) {
        const int stageNo = c - '0';
        int clears = 0, fails = 0, hangs = 0, ngs = 0, through = 0;
        for (int i = 0; i < attempts; ++i) {
            // The seed is the attempt's number plus one, so attempt 41 in the output can be played
            // again with seed 42.
            const Attempt attempt = Play(stageNo, {.seed = static_cast<uint64_t>(i + 1), .isAimRandom = true}, 200);
            clears += attempt.outcome == Outcome::CLEAR;
            fails += attempt.outcome == Outcome::FAILED;
            hangs += attempt.outcome == Outcome::HUNG;
            // These attempts are among the failures too, since Play never gives CLEAR after an NG.
            ngs += attempt.isNg;
            if (attempt.outcome == Outcome::HUNG)
                fmt::print("stage {} attempt {} hung: {}\n", stageNo, i, attempt.hangReport);
            if (attempt.outcome == Outcome::CLEAR) fmt::print("stage {} attempt {} cleared\n", stageNo, i);
            if (!attempt.passedThrough.empty()) {
                // Counts attempts, not bodies, and whatever the outcome was: a cleared attempt can
                // add one here as well.
                ++through;
                fmt::print("stage {} attempt {}: {} under the desk top\n", stageNo, i, attempt.passedThrough);
            }
        }
        fmt::print("stage {}: {} attempts, {} clears, {} failures ({} NG), {} hung, {} passed through\n", stageNo,
                   attempts, clears, fails, ngs, hangs, through);
        // A long run then shows each stage's figures as soon as they are ready, even when the
        // output goes to a pipe or a file.
        std::fflush(stdout);
    }
}

}  // namespace
}  // namespace brisken
