/*
 * Checks objects that travel along a tween path and a mouse that flees from the shuttle. A
 * follower is built inactive, given its settings and then activated; from there the stage flags
 * IsGameStart and IsGameEnd, the pause level and contacts decide whether it moves. The escape test
 * joins two components: ObjEscape switches the ObjMove off while the mouse flees and back on
 * afterwards.
 */
#include "challenge/ObjMovePath.h"

#include "ChallengeKitFixture.h"
#include "challenge/ObjEscape.h"
#include "challenge/ObjMove.h"
#include "engine/tween/TweenPath.h"
#include "frame/StateBaseClass.h"

namespace brisken {
namespace {

class ObjMovePathTest : public ChallengeKitTest {
protected:
    // A path named "Loop" of three nodes round an anchor on the desk, and a follower at its start.
    Ref<ObjMovePath> Follower() {
        const Node anchor = root.AddChild("path", DESK + Vec3(0, 0.5f, 0));
        const auto path = anchor.Add<TweenPath>();
        path->name = "Loop";
        path->nodes = {{-1, 0, 0}, {1, 0, 0}, {1, 0, 1}};
        // Starts on the path's first node, as the anchor's x of 0 plus the node's -1 gives -1. The
        // follower is returned inactive so that a test can set more fields before activating it.
        const Node tram = root.AddChild("tram", DESK + Vec3(-1, 0.5f, 0));
        tram.SetActive(false);
        const auto follow = tram.Add<ObjMovePath>();
        follow->movePath = path;
        follow->MOVE_TIME = 2;
        follow->easeType = Ease::linear;
        return follow;
    }
};

TEST_F(ObjMovePathTest, ItWaitsForPlayAndItsDelayThenFollowsTheNamedPathFromItsAnchor) {
    Scene_Challenge::IsGameStart = false;
    const auto follow = Follower();
    follow->START_DERAY = 0.5f;
    follow->LOOK_AT_TARGET = true;
    follow->node.SetActive(true);
    StepSeconds(1);
    EXPECT_FALSE(follow->IsMoveStart());

    // The delay counts from the start of play and not from activation, which was a second ago. At
    // 0.4 s it still waits; at 2.7 s the 0.5 s delay and 2 s of travel are over, and it stands at
    // the anchor plus the last node, (1, 0, 1).
    Scene_Challenge::IsGameStart = true;
    StepSeconds(0.4f);
    EXPECT_FALSE(follow->IsMoveStart());
    StepSeconds(2.3f);
    EXPECT_TRUE(follow->IsMoveStart());
    EXPECT_THAT(follow->node.Position(), IsNear(DESK + Vec3(1, 0.5f, 1), 1e-3f));
    // The path is a curve through its nodes, so it comes into the last one nearly along +z.
    EXPECT_THAT(follow->node.Forward(), IsNear(math::FORWARD, 0.1f));
}

TEST_F(ObjMovePathTest, APauseLastsItsTimeOnTheGameClockAndTheEndOfTheAttemptStopsIt) {
    const auto follow = Follower();
    follow->node.SetActive(true);
    StepSeconds(0.5f);
    follow->MovePause(1);
    const Vec3 paused = follow->node.Position();

    // Half a second of it passes with the game stopped.
    StateBaseClass::SetPauseFlg(PAUSE_LEVEL::GAME);
    // This half second must not count toward the pause. The 0.9 s after it leave 0.1 s to go, so
    // the follower is still in place, and the next 0.2 s carry it past the end. Were the stopped
    // time counted, it would have moved on before the first check.
    StepSeconds(0.5f);
    StateBaseClass::SetPauseFlg(PAUSE_LEVEL::NONE);
    StepSeconds(0.9f);
    EXPECT_EQ(follow->node.Position(), paused);
    StepSeconds(0.2f);
    EXPECT_FALSE(follow->IsTweenPause());
    EXPECT_NE(follow->node.Position(), paused);

    // The end of the attempt stops the tween for good, unlike a pause, so the position is compared
    // exactly half a second later.
    Scene_Challenge::IsGameEnd = true;
    Step();
    const Vec3 stopped = follow->node.Position();
    StepSeconds(0.5f);
    EXPECT_TRUE(follow->IsTweenStop());
    EXPECT_EQ(follow->node.Position(), stopped);
}

TEST_F(ObjMovePathTest, AHitBeforeTheStartKeepsAHitStopPathFromEverStarting) {
    Scene_Challenge::IsGameStart = false;
    const auto follow = Follower();
    follow->HIT_STOP = follow->IS_CHECK_BALL = true;
    follow->node.Add<BoxCollider>(Vec3(0.3f, 0.3f, 0.3f));
    follow->node.SetActive(true);
    // The shuttle reaches the follower while play has not begun. The hit must be remembered, since
    // nothing touches the follower after IsGameStart is set.
    shuttle->node.SetPosition(follow->node.Position() + Vec3(0, 0, -0.5f));
    shuttle->rigid->velocity = {0, 0, 4};
    StepSeconds(0.3f);

    Scene_Challenge::IsGameStart = true;
    StepSeconds(1);
    EXPECT_FALSE(follow->IsMoveStart());
    EXPECT_EQ(follow->node.Position(), DESK + Vec3(-1, 0.5f, 0));
}

TEST_F(ObjMovePathTest, AFollowerOfAPathThatIsNotLiveStaysPut) {
    const auto follow = Follower();
    // Disabled before the follower is activated, so there is no live path when it looks for one.
    follow->movePath->SetEnabled(false);
    follow->node.SetActive(true);
    StepSeconds(1);
    EXPECT_EQ(follow->node.Position(), DESK + Vec3(-1, 0.5f, 0));
}

using ObjEscapeTest = ChallengeKitTest;

TEST_F(ObjEscapeTest, AMouseFleesFromTheShuttleWithItsMoverOffAndWalksOnWhenItIsGone) {
    const Node mouse = root.AddChild("mouse", DESK + Vec3(0, 0.1f, 0));
    mouse.SetActive(false);
    const auto walk = mouse.Add<ObjMove>();
    walk->moveTarget = {root.AddChild("hole", DESK + Vec3(0, 0.1f, -1.8f))};
    // Kept tiny so that walking toward the hole, which lies the same way as the flight, cannot
    // account for the distance checked below.
    walk->MOVE_SPEED = 0.01f;
    const Node sensor = mouse.AddChild("sensor");
    sensor.Add<BoxCollider>(Vec3(0.8f, 0.8f, 0.8f));
    const auto escape = sensor.Add<ObjEscape>();
    escape->EscapeObject = mouse;
    escape->IS_BALL_CHECK = true;
    escape->objMove = walk;
    escape->TURN_SPEED = 1;
    mouse.SetActive(true);
    Step();
    // The collider was added solid; ObjEscape is expected to turn it into a trigger, so that the
    // shuttle can enter it.
    EXPECT_TRUE(sensor.Get<BoxCollider>()->isTrigger);

    // The shuttle rests just in front of it, toward +z.
    shuttle->node.SetPosition(DESK + Vec3(0, 0.1f, 0.3f));
    Step(3);
    EXPECT_TRUE(escape->IsEscape());
    EXPECT_FALSE(walk->IsEnabled());
    // The shuttle leaves at once, yet the flight goes on for a time. The mouse has to cover more
    // than 0.3 toward -z and turn to face that way.
    shuttle->node.SetPosition(DESK + Vec3(0, 3, 0));
    StepSeconds(0.5f);
    EXPECT_LT(mouse.Position().z - DESK.z, -0.3f);
    EXPECT_THAT(mouse.Forward(), IsNear(-math::FORWARD, 0.05f));

    // By 1.1 s after the shuttle left, the flight is over and the mover has control again.
    StepSeconds(0.6f);
    EXPECT_FALSE(escape->IsEscape());
    EXPECT_TRUE(walk->IsEnabled());
}

}  // namespace
}  // namespace brisken
