/*
 * Checks the shuttle's states in a running challenge scene and the timing of the call-out that
 * StartProduction animates. The shuttle tests set up `stage` before StartPlay, use a bot that
 * returns nothing, and wait for the states in turn: standby, flight, then rest or drop. The
 * call-out test starts no play; it builds the template under a node of its own and samples the
 * words over time.
 */
#include "challenge/Scene_ChallengeTest.h"
#include "challenge/StartProduction.h"
#include "challenge/templates/ChallengeTemplates.h"
#include "data/GameDataParams.h"
#include "engine/physics/RigidBody.h"

namespace brisken {
namespace {

class ShuttleTest : public ChallengeSceneTest {};

// The copy only pushes things: the rules, the zones and the next serve see the shuttle alone.
TEST_F(ShuttleTest, EveryServeAfterTheFirstLeavesACopyWhereTheShuttleLay) {
    stage.isCreateCloneBall = true;
    StartPlay(stage);
    LetBotPlay({.returns = false});
    driver->WaitUntil([] { return Shuttle().IsStopCheck(); }, 6, "a serve");
    driver->WaitUntil([] { return Shuttle().IsStop() || Shuttle().IsDrop(); }, 6, "rest");
    // Has to be read before the next standby, which takes the shuttle away from where it lay.
    const Vec3 lay = Shuttle().node.Position();
    driver->WaitUntil([] { return Shuttle().IsServeStandby(); }, 1, "the next serve");
    Step();

    const Node copy = Shuttle().GetCloneBall();
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy.Tag(), GameDataParams::TAG_BALL_CLONE);
    EXPECT_EQ(copy.GetLayer(), GameDataParams::LAYER_BALL_CLONE);
    EXPECT_FALSE(copy.Get<ChallengeBall>());
    ASSERT_TRUE(copy.Get<RigidBody>());
    EXPECT_TRUE(copy.Get<RigidBody>()->IsSleeping());
    EXPECT_THAT(copy.Position(), IsNear(lay, 0.2f)) << "it may roll on a little after it counts as resting";
    EXPECT_THAT(Shuttle().node.Position(), testing::Not(IsNear(lay, 1)));
}

// A serve counts as in flight until it rests, and the flight timer ends a shot that stays in the air.
TEST_F(ShuttleTest, AFlightEndsWhenTheShuttleLiesStillOrItsTimeIsUp) {
    stage.stopTimeLimit = 0.5f;
    StartPlay(stage);
    EXPECT_TRUE(Shuttle().IsServeStandby());
    EXPECT_FALSE(Shuttle().IsShowForecastDropPosMark());
    LetBotPlay({.returns = false});
    driver->WaitUntil([] { return Shuttle().IsStopCheck(); }, 6, "a serve");
    EXPECT_TRUE(Shuttle().IsShowForecastDropPosMark());
    // Just short of the 0.5 s limit. The 0.1 s allowed next goes past it, so a stop in that window
    // is the timer's.
    StepSeconds(0.45f);
    EXPECT_TRUE(Shuttle().IsStopCheck());
    driver->WaitUntil([] { return Shuttle().IsStop(); }, 0.1f, "the timer");
    EXPECT_TRUE(Shuttle().IsDirectStop());

    // Takes back the mark of the timer's stop, so that the upward speed given next can count as a
    // new flight.
    Shuttle().SetIsDirectStop(false);
    Shuttle().Rigid()->velocity = {0, 3, 0};
    Step();
    EXPECT_TRUE(Shuttle().IsStopCheck()) << "knocked on again, it flies once more";
}

// The words pop up 0.05 s apart and are gone after a second, unless the call-out is left before.
TEST_F(ShuttleTest, TheCallOutPopsItsWordsInTurnAndHidesThemAfterASecond) {
    const Node root = Node::Create("Test");
    const Node made = Instantiate(BuildChallengeStartProduction, root);
    const StartProduction& production = *made.Get<StartProduction>();
    ASSERT_GE(production.text.size(), 5u);
    Step();
    StepSeconds(0.1f);
    EXPECT_GT(production.text[0].LocalScale().x, 0);
    EXPECT_EQ(production.text[5].LocalScale().x, 0) << "the last one waits a quarter of a second";
    // About 0.75 s in: the words have all reached full size and are not yet hidden. The 0.3 s
    // after that passes the full second.
    StepSeconds(0.65f);
    for (const Node& word : production.text) EXPECT_NEAR(word.LocalScale().x, 1, 1e-4f);
    StepSeconds(0.3f);
    for (const Node& word : production.text) EXPECT_FALSE(word.IsActiveSelf());

    const Node left = Instantiate(BuildChallengeStartProduction, root);
    Step();
    left.SetActive(false);
    // Longer than the second after which the words would be hidden, so a hide still pending from
    // before the call-out was left would show up as words switched off.
    StepSeconds(1.5f);
    left.SetActive(true);
    for (const Node& word : left.Get<StartProduction>()->text) EXPECT_TRUE(word.IsActiveSelf());
}

}  // namespace
}  // namespace brisken
