/*
 * Pushes, spins, tips and hits watched objects on the desk, then reads whether each one rests, has
 * fallen or has dropped, and whether the stage's once-failed flag was raised. StageObj builds an
 * object asleep and lists it with the stage, and Release wakes it, so rules set between the two
 * hold from its first frame. Where one test runs several cases, the static flag is cleared and the
 * old object destroyed by hand, since the fixture does that only between tests.
 */
#include "challenge/ChallengeObj.h"

#include "ChallengeKitFixture.h"
#include "frame/PlacementExtensions.h"

namespace brisken {
namespace {

using ChallengeObjTest = ChallengeKitTest;
using State = ChallengeBall::State;

// The drop itself is noticed in all three cases. The failure needs both a floor that is a trigger
// and the object's own drop rule.
TEST_F(ChallengeObjTest, AnObjectPushedOffTheDeskDropsAndOnlyAFloorTriggerRaisesTheDropNg) {
    struct Case {
        bool floorIsTrigger, dropNg, failed;
    };
    for (const Case& c : {Case{true, true, true}, Case{true, false, false}, Case{false, true, false}}) {
        Scene_Challenge::IsStageOnceFailed = false;
        floorTrigger->isTrigger = c.floorIsTrigger;
        // The can's centre is at 1.85 and its half width is 0.1, so its edge is at 1.95, just
        // inside the desk's edge at 2. It rests fully supported until it is pushed.
        const auto can = StageObj("can", {DESK_HALF - 0.15f, 0, 0});
        can->IS_DROP_NG = c.dropNg;
        Release(can);
        StepSeconds(0.5f);
        // Rest is required first, so that the fall seen later comes from the push and not from the
        // set-up.
        ASSERT_TRUE(can->IsStop());
        EXPECT_FALSE(can->IsFall());

        can->Rigid()->velocity = {3, 0, 0};
        StepSeconds(2);
        EXPECT_TRUE(can->IsDrop()) << c.floorIsTrigger;
        EXPECT_TRUE(can->IsFall());
        EXPECT_EQ(Scene_Challenge::IsStageOnceFailed, c.failed) << c.floorIsTrigger << c.dropNg;
        can->node.Destroy();
        Step();
    }
}

TEST_F(ChallengeObjTest, ARockingObjectIsForcedToRestAfterFourSecondsOfFlightUntilTheNextServe) {
    const auto top = StageObj("top", {0, 0.5f, 0});
    // Without gravity, and without angular drag below, the top spins on for ever, so only the
    // timer can bring it to rest. The tests call Rigid() only after Release; before that they take
    // the body from the node.
    top->node.Get<RigidBody>()->useGravity = false;
    Release(top);
    top->Rigid()->angularVelocity = {0, 3, 0};
    top->Rigid()->angularDrag = 0;

    // While the shuttle waits to be served the timer does not run.
    shuttle->SetState(State::STANDBY);
    // Five seconds is longer than the four-second limit, so a timer running in standby would
    // already have stopped the top.
    StepSeconds(5);
    EXPECT_TRUE(top->IsStopCheck());

    InFlight();
    // 3.9 seconds and then 0.2 more bracket the limit: still moving just before four seconds,
    // forced to rest at 4.1.
    StepSeconds(3.9f);
    EXPECT_TRUE(top->IsStopCheck());
    StepSeconds(0.2f);
    EXPECT_TRUE(top->IsStop());
    EXPECT_TRUE(top->IsDirectStop());

    // The forced rest outlasts the end of the flight. Only the serve standby state takes it back
    // and starts the check again.
    shuttle->SetState(State::STOP);
    StepSeconds(2);
    EXPECT_TRUE(top->IsStop());
    ServeSetUp();
    Step(2);
    EXPECT_TRUE(top->IsStopCheck());
    EXPECT_FALSE(top->IsDirectStop());
}

TEST_F(ChallengeObjTest, AKinematicObjectRestsFromItsFirstFrameUntilItIsFreedAndMoves) {
    const auto block = StageObj("block", {0, 1, 0});
    // The block hangs 1 above the desk, so it can count as resting only because it is kinematic.
    // Once freed it falls, is under check again within three frames, and settles on the desk.
    block->node.Get<RigidBody>()->isKinematic = true;
    Release(block);
    Step();
    EXPECT_TRUE(block->IsStop());
    StepSeconds(1);
    EXPECT_TRUE(block->IsStop());

    block->Rigid()->isKinematic = false;
    Step(3);
    EXPECT_TRUE(block->IsStopCheck());
    StepSeconds(2);
    EXPECT_TRUE(block->IsStop());
}

TEST_F(ChallengeObjTest, FortyFiveDegreesEitherWayAboutXOrZIsAFall) {
    const auto eraser = StageObj("eraser", {0, 0, 0});
    Release(eraser);
    struct Case {
        Vec3 angles;
        bool fallen;
    };
    // The limit itself counts as a fall. Angles wrap, so 315.1 means -44.9 and stands, while 315
    // means -45 and has fallen. A turn about Y never matters.
    for (const Case& c :
         {Case{{45, 0, 0}, true}, Case{{44.9f, 0, 0}, false}, Case{{-45, 0, 0}, true}, Case{{0, 0, 315.1f}, false},
          Case{{0, 0, 315}, true}, Case{{0, 90, 0}, false}, Case{{0, 0, 180}, true}}) {
        // No frame is stepped between turning and asking, so the answer has to come from the
        // current pose.
        eraser->node.SetEuler(c.angles);
        EXPECT_EQ(eraser->IsFall(), c.fallen) << c.angles.x << " " << c.angles.y << " " << c.angles.z;
    }
    // The object's own limits replace the 45 degrees: a tilt of 60 is now below 80.
    eraser->FALL_CHECK_ROT = {80, 0, 80};
    eraser->node.SetEuler({60, 0, 0});
    EXPECT_FALSE(eraser->IsFall());
}

TEST_F(ChallengeObjTest, ToppingAnNgObjectFailsUnlessTheStageIsClearedAndTheRuleEndsThere) {
    struct Case {
        bool invalidAfterClear, cleared, failed;
    };
    for (const Case& c :
         {Case{false, false, true}, Case{false, true, true}, Case{true, false, true}, Case{true, true, false}}) {
        Scene_Challenge::IsStageOnceFailed = false;
        Scene_Challenge::IsStageClear = c.cleared;
        // Narrow and tall, 0.1 by 0.8, so that a push at the top tips it over.
        const auto vase = StageObj("vase", {0, 0, 0}, {0.1f, 0.8f, 0.1f}, GameDataParams::TAG_OBJECT);
        vase->IS_FALL_NG = true;
        vase->IS_NG_INVALID_AFTER_CLEAR = c.invalidAfterClear;
        Release(vase);
        StepSeconds(0.5f);
        // Standing upright must not fail the stage, or the check after the push would prove
        // nothing.
        ASSERT_FALSE(Scene_Challenge::IsStageOnceFailed);

        // The impulse acts at the top edge, 0.4 above the centre, which turns the vase instead of
        // merely sliding it.
        vase->Rigid()->AddForceAtPosition({2, 0, 0}, vase->node.Position() + Vec3(0, 0.4f, 0), ForceMode::Impulse);
        StepSeconds(2);
        EXPECT_TRUE(vase->IsFall());
        EXPECT_EQ(Scene_Challenge::IsStageOnceFailed, c.failed) << c.invalidAfterClear << c.cleared;
        vase->node.Destroy();
        Step();
    }
}

TEST_F(ChallengeObjTest, TheShuttlesTouchIsRecordedOrFailsAndAnotherObjectsHitFailsWhenAsked) {
    const auto pencil = StageObj("pencil", {-1, 0, 0});
    const auto glass = StageObj("glass", {1, 0, 0});
    glass->IS_BALL_HIT_NG = true;
    Release(pencil);
    Release(glass);
    StepSeconds(0.5f);

    shuttle->node.SetPosition(pencil->node.Position() + Vec3(0, 0, -0.5f));
    // The shuttle has no gravity here, so it flies straight along z and covers the 0.35 between
    // the two surfaces well within 0.3 seconds.
    shuttle->rigid->velocity = {0, 0, 5};
    StepSeconds(0.3f);
    EXPECT_TRUE(pencil->IsBallHit());
    EXPECT_FALSE(Scene_Challenge::IsStageOnceFailed);
    pencil->ResetBallHit();
    EXPECT_FALSE(pencil->IsBallHit());

    shuttle->node.SetPosition(glass->node.Position() + Vec3(0, 0, -0.5f));
    shuttle->rigid->velocity = {0, 0, 5};
    StepSeconds(0.3f);
    // With the rule set, the touch raises the failure and is not recorded as a hit.
    EXPECT_FALSE(glass->IsBallHit());
    EXPECT_TRUE(Scene_Challenge::IsStageOnceFailed);

    Scene_Challenge::IsStageOnceFailed = false;
    pencil->IS_OBJ_HIT_NG = true;
    // The glass starts 0.6 to the left and slides right. The rule sits on the pencil, the object
    // being struck.
    glass->node.SetPosition(pencil->node.Position() + Vec3(-0.6f, 0, 0));
    glass->Rigid()->velocity = {3, 0, 0};
    StepSeconds(0.5f);
    EXPECT_TRUE(Scene_Challenge::IsStageOnceFailed);
}

TEST_F(ChallengeObjTest, ALowCentreOfMassKeepsATippedTowerStanding) {
    // The tower is 0.2 wide with its centre 0.4 up, so it tips beyond about 14 degrees and a lean
    // of 20 brings it down. The anchor lowers the centre of mass to 0.02 above the base, where the
    // tipping angle is nearly 79 degrees, and the tower rights itself.
    for (const bool weighted : {false, true}) {
        const auto tower = StageObj("tower", {0, 0, 0}, {0.2f, 0.8f, 0.2f});
        if (weighted) tower->centerOfMassAnchor = tower->node.AddChild("weight", {0, -0.38f, 0});
        Release(tower);
        tower->node.SetEuler({0, 0, 20});
        StepSeconds(3);
        EXPECT_EQ(tower->IsFall(), !weighted) << weighted;
        tower->node.Destroy();
        Step();
    }
}

TEST_F(ChallengeObjTest, AnObjectHeldUntilPlayStartsFallsOnceItDoes) {
    Scene_Challenge::IsGameStart = false;
    const auto lid = StageObj("lid", {0, 1, 0});
    lid->IS_MOVING_ONCE_GAME_START = true;
    Release(lid);
    StepSeconds(1);
    // The box is 0.4 high and its underside starts 1 above the desk, so its centre is held at 1.2.
    // After the fall the centre lies at half the height, 0.2.
    EXPECT_NEAR(lid->node.Position().y, DESK.y + 1.2f, 1e-4);
    EXPECT_TRUE(lid->IsStop());

    Scene_Challenge::IsGameStart = true;
    StepSeconds(2);
    EXPECT_TRUE(lid->IsMovingOnceGameStart());
    EXPECT_NEAR(lid->node.Position().y, DESK.y + 0.2f, 0.01);
}

}  // namespace
}  // namespace brisken
