/*
 * Checks the components that move stage objects by themselves: walking between waypoints,
 * spinning, bobbing and starting at a random place. Objects are set up while inactive and then
 * activated, and the tests sample their position or rotation as frames pass. Movement also depends
 * on the static flags of Scene_Challenge: the walker waits for IsGameStart and freezes while
 * IsStageOnceFailed is set, and the spin stops at IsGameEnd. Several tests let more time pass than
 * the movement needs, to show that it has really ended.
 */
#include "challenge/ObjMove.h"

#include "ChallengeKitFixture.h"
#include "challenge/DuckMove.h"
#include "challenge/ObjRandomStartPos.h"
#include "challenge/ObjRotate.h"

namespace brisken {
namespace {

class ObjMoveTest : public ChallengeKitTest {
protected:
    Node Waypoint(Vec3 at) { return root.AddChild("waypoint", DESK + at); }

    // Leaves the object inactive, so the caller can change fields and must activate it. With
    // LOOK_AT_TARGET off it goes straight to each waypoint, which lets the tests compare positions
    // closely.
    Ref<ObjMove> Mover(Node obj, std::vector<Node> waypoints) {
        obj.SetActive(false);
        const auto move = obj.Add<ObjMove>();
        move->moveTarget = std::move(waypoints);
        move->MOVE_SPEED = 2;
        move->LOOK_AT_TARGET = false;
        return move;
    }
};

TEST_F(ObjMoveTest, ItWaitsForPlayThenVisitsEachWaypointOnceAndStopsAtTheLast) {
    Scene_Challenge::IsGameStart = false;
    const std::vector<Node> waypoints{Waypoint({1, 1, 0}), Waypoint({1, 1, 1}), Waypoint({0, 1, 1})};
    const Node box = root.AddChild("box", DESK + Vec3(0, 1, 0));
    const auto move = Mover(box, waypoints);
    box.SetActive(true);
    StepSeconds(1);
    EXPECT_EQ(box.Position(), DESK + Vec3(0, 1, 0));

    Scene_Challenge::IsGameStart = true;
    std::vector<int> visited;
    // 300 frames are five seconds, more than the three legs of length 1 need, so a mover that
    // started over would add to the list.
    for (int frame = 0; frame < 300; ++frame) {
        Step();
        for (int i = 0; i < 3; ++i) {
            const bool near = math::Distance(box.Position(), waypoints[i].Position()) < 0.1f;
            // Records an arrival once, however many frames the box spends near the waypoint;
            // coming back after another waypoint would be recorded again.
            if (near && (visited.empty() || visited.back() != i)) visited.push_back(i);
        }
    }
    EXPECT_EQ(visited, (std::vector<int>{0, 1, 2}));
    EXPECT_FALSE(move->IsMove());
    EXPECT_THAT(box.Position(), IsNear(waypoints[2].Position(), 0.1f));
}

TEST_F(ObjMoveTest, TheGuardsFreezeItAndMoveStopEndsIt) {
    const Node box = root.AddChild("box", DESK + Vec3(0, 1, 0));
    const auto move = Mover(box, {Waypoint({3, 1, 0})});
    move->START_DELAY = 0.5f;
    box.SetActive(true);
    // Just short of the 0.5 s delay; the next wait ends at 0.7 s, when the box must have left.
    StepSeconds(0.45f);
    EXPECT_EQ(box.Position().x, 0);
    StepSeconds(0.25f);
    const float x = box.Position().x;
    EXPECT_GT(x, 0);

    // A failed attempt freezes the mover without ending it. The flag is then lifted, so that the
    // standstill after MoveStop cannot be put down to the freeze.
    Scene_Challenge::IsStageOnceFailed = true;
    StepSeconds(0.5f);
    EXPECT_EQ(box.Position().x, x);
    Scene_Challenge::IsStageOnceFailed = false;
    Step();
    move->MoveStop();
    const float stopped = box.Position().x;
    StepSeconds(0.5f);
    EXPECT_EQ(box.Position().x, stopped);
}

TEST_F(ObjMoveTest, WithNoActiveWaypointARandomMoverWaitsWhereItIsUntilOneAppears) {
    const std::vector<Node> waypoints{Waypoint({1, 1, 0}), Waypoint({-1, 1, 0})};
    // The box stands on the first waypoint, with neither of them active. IsMove must stay true, as
    // the mover is waiting and has not finished.
    const Node box = root.AddChild("box", DESK + Vec3(1, 1, 0));
    const auto move = Mover(box, waypoints);
    move->IS_RANDOM_TARGET = true;
    for (const Node& waypoint : waypoints) waypoint.SetActive(false);
    box.SetActive(true);
    StepSeconds(1);
    EXPECT_TRUE(move->IsMove());
    EXPECT_EQ(box.Position(), DESK + Vec3(1, 1, 0));

    // With one waypoint active the random choice has a single outcome, so the destination can be
    // checked.
    waypoints[1].SetActive(true);
    StepSeconds(1.5f);
    EXPECT_THAT(box.Position(), IsNear(waypoints[1].Position(), 0.1f));

    // An empty list is no fault either: the mover has nowhere to go.
    const Node idle = root.AddChild("idle", DESK + Vec3(0, 1, 1));
    const auto idleMove = Mover(idle, {});
    idleMove->IS_RANDOM_TARGET = true;
    idle.SetActive(true);
    StepSeconds(0.5f);
    EXPECT_EQ(idle.Position(), DESK + Vec3(0, 1, 1));
}

TEST_F(ObjMoveTest, AWalkerThatTopplesStopsForGoodEvenWhenRighted) {
    const auto walker = StageObj("walker", {0, 0, 0});
    // Kinematic keeps gravity and contacts from tilting the walker, so the turn made below is its
    // one cause of toppling.
    walker->node.Get<RigidBody>()->isKinematic = true;
    const auto move = Mover(walker->node, {Waypoint({2, 0.2f, 0}), Waypoint({-2, 0.2f, 0})});
    // A looping mover does not finish by arriving, so when IsMove turns false the fall must be the
    // reason.
    move->IS_LOOP = true;
    Release(walker);
    StepSeconds(0.3f);
    ASSERT_GT(walker->node.Position().x, 0.3f);

    walker->node.SetEuler({0, 0, 60});
    Step(2);
    EXPECT_FALSE(move->IsMove());
    // Upright again, it has a waypoint to go to and no stage flag against it, and still must not
    // take up its walk.
    walker->node.SetEuler({});
    const Vec3 at = walker->node.Position();
    StepSeconds(0.5f);
    EXPECT_EQ(walker->node.Position(), at);
}

TEST_F(ObjMoveTest, ALookingMoverTurnsTowardItsWaypointAndWalksForward) {
    const Node walker = root.AddChild("walker", DESK + Vec3(0, 1, 0));
    const auto move = Mover(walker, {Waypoint({2, 1, 0})});
    move->LOOK_AT_TARGET = true;
    walker.SetActive(true);
    StepSeconds(3);
    // It walks along its own forward while it turns, so it arrives on a curve.
    EXPECT_GT(walker.Forward().x, 0.9f);
    EXPECT_THAT(walker.Position(), IsNear(DESK + Vec3(2, 1, 0), 0.5f));
}

using ObjRotateTest = ChallengeKitTest;

TEST_F(ObjRotateTest, AClockwiseSpinOfSpeedTwoAboutYAloneTurnsSixtyDegreesASecond) {
    const Node fan = root.AddChild("fan", DESK + Vec3(0, 1, 0));
    fan.SetActive(false);
    const auto rotate = fan.Add<ObjRotate>();
    // Freezing x and z leaves the spin about y alone.
    rotate->FREEZE_ROT_IS_X = rotate->FREEZE_ROT_IS_Z = true;
    rotate->ROT_IS_SPEED = 2;
    fan.SetActive(true);
    StepSeconds(1);
    // Clockwise lowers the angle about y: 60 degrees in the second gives -60, which reads as 300.
    EXPECT_THAT(fan.LocalEuler(), IsNear(Vec3(0, 300, 0), 0.5f));

    // Were the spin still running, another second would bring the angle to 240.
    Scene_Challenge::IsGameEnd = true;
    StepSeconds(1);
    EXPECT_THAT(fan.LocalEuler(), IsNear(Vec3(0, 300, 0), 0.5f));
}

TEST_F(ObjRotateTest, AKnockedLooseChildLeavesTheSpin) {
    const Node wheel = root.AddChild("wheel", DESK + Vec3(0, 1, 0));
    wheel.SetActive(false);
    const auto rotate = wheel.Add<ObjRotate>();
    rotate->IS_HIT_BALL = true;
    const Node cup = wheel.AddChild("cup", {0.5f, 0, 0});
    const auto cupBody = cup.Add<RigidBody>();
    cupBody->isKinematic = true;
    wheel.SetActive(true);
    // The cup is at rest and must stay a child through half a second of spinning, so being carried
    // round does not count as being knocked loose.
    rotate->CheckChildRigidObj();
    StepSeconds(0.5f);
    EXPECT_EQ(cup.Parent(), wheel);

    // The velocity stands in for a knock. The cup then goes to the wheel's own parent, which keeps
    // it in the stage but out of the spin.
    cupBody->velocity = {0, 0, 2};
    Step();
    EXPECT_EQ(cup.Parent(), root);
}

using DuckMoveTest = ChallengeKitTest;

TEST_F(DuckMoveTest, ItBobsBetweenItsStartAndDownYBelowAndIsSolidOnlyNearItsParent) {
    const Node hole = root.AddChild("hole", DESK);
    const Node duck = hole.AddChild("duck");
    duck.SetActive(false);
    const auto collider = duck.Add<BoxCollider>(Vec3(0.2f, 0.2f, 0.2f));
    const auto bob = duck.Add<DuckMove>();
    bob->speed = 3;
    duck.SetActive(true);
    // The top is sought from far below, at -10, so it has to be reached by a real sample.
    float lowest = 0, highest = -10;
    bool solidLow = false, solidHigh = false;
    for (int frame = 0; frame < 600; ++frame) {
        Step();
        const float y = duck.LocalPosition().y;
        lowest = std::min(lowest, y);
        // The first two seconds are left out because the duck begins at the top; it has to come
        // back up for this check to pass.
        if (frame > 120) highest = std::max(highest, y);
        // Heights from -0.6 to -0.4 are not judged, which leaves room for the collider to switch
        // somewhere between.
        if (y < -0.6f && collider->IsEnabled()) solidLow = true;
        if (y > -0.4f && collider->IsEnabled()) solidHigh = true;
    }
    EXPECT_NEAR(lowest, -1.5f, 0.1f);
    EXPECT_NEAR(highest, 0, 0.1f);
    EXPECT_FALSE(solidLow);
    EXPECT_TRUE(solidHigh);
}

using ObjRandomStartPosTest = ChallengeKitTest;

TEST_F(ObjRandomStartPosTest, EachObjectStartsWithinHalfTheRangeOfOneOfItsEntries) {
    const Node anchor = root.AddChild("anchor", DESK + Vec3(1, 0, 1));
    int drawn[2] = {};
    for (int i = 0; i < 40; ++i) {
        const Node eraser = root.AddChild("eraser", DESK + Vec3(-1, 0, 0));
        eraser.SetActive(false);
        const auto start = eraser.Add<ObjRandomStartPos>();
        // The first entry is centred on the anchor, with x within 0.2 and z within 0.1 of it. The
        // second has no anchor, so its centre is the object's own start plus centerPos, (-1, 0.5,
        // 0) from the desk, with z within 0.5.
        start->randomPosData = {{.anchor = anchor, .randomRange = {0.4f, 0, 0.2f}},
                                {.centerPos = {0, 0.5f, 0}, .randomRange = {0, 0, 1}}};
        eraser.SetActive(true);
        ++drawn[start->RandomNo()];
        const Vec3 base = start->RandomNo() == 0 ? anchor.Position() : DESK + Vec3(-1, 0.5f, 0);
        const Vec3 offset = eraser.Position() - base;
        // The range is a full width, so an object may lie half of it to either side; the small
        // allowance covers rounding where the range is 0.
        const Vec3 half = start->randomPosData[start->RandomNo()].randomRange / 2.f;
        EXPECT_LE(std::abs(offset.x), half.x + 1e-4f);
        EXPECT_LE(std::abs(offset.y), half.y + 1e-4f);
        EXPECT_LE(std::abs(offset.z), half.z + 1e-4f);
    }
    // Each entry needs at least 6 of the 40 draws. If both are equally likely, chance alone would
    // miss this about once in 700,000 runs.
    EXPECT_GT(drawn[0], 5);
    EXPECT_GT(drawn[1], 5);
}

}  // namespace
}  // namespace brisken
