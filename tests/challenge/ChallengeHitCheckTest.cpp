/*
 * Puts a shuttle, cans and blocks into zones on the desk and checks what a contact does to the
 * count, the zone's looks and parent, and the failure flag. Bodies are placed by position, then
 * frames are stepped so that physics and the zone can notice them. The shuttle's state plays the
 * serve cycle: one frame in the serve standby state is enough to tell a zone that a new shuttle
 * has come. The later tests use a zone that fails the stage instead of counting, and read the
 * static flag that the fixture clears before each test.
 */
#include "challenge/ChallengeHitCheck.h"

#include "ChallengeKitFixture.h"
#include "engine/render/MeshRenderer.h"

namespace brisken {
namespace {

using State = ChallengeBall::State;

class ChallengeHitCheckTest : public ChallengeKitTest {
protected:
    // Offset from the middle of the desk top. A box 0.6 high centred here reaches from 0 to 0.6
    // above the top, so it stands exactly on the desk.
    static constexpr Vec3 AT{0, 0.3f, 0};

    // The component goes onto a node that is already active, so a test has to set the zone's rules
    // before its next Step.
    Ref<ChallengeHitCheck> CountingZone(bool trigger = true) {
        return Zone("zone", AT, {0.6f, 0.6f, 0.6f}, trigger).Add<ChallengeHitCheck>();
    }
    // Puts the body into the zone and, a few frames later, out again.
    void PassThrough(Node body) {
        // A jump rather than a flight, so the result does not depend on speed or gravity. Three
        // frames inside leave time for the entry to be reported.
        body.SetPosition(DESK + AT);
        Step(3);
        // 2.3 above the desk is well clear of the zone's upper face at 0.6. Without this exit the
        // next call would not be a new entry.
        body.SetPosition(DESK + AT + Vec3(0, 2, 0));
        Step(3);
    }
    Node Can(std::string_view name) {
        // Starts 2 up and 1 to the side, outside the zone, so that building a can never counts by
        // itself.
        const Node can = root.AddChild(name, DESK + Vec3(0, 2, 1));
        can.SetTag(GameDataParams::TAG_TARGET);
        can.Add<BoxCollider>(Vec3(0.1f, 0.1f, 0.1f));
        // Kinematic, so the can stays where PassThrough puts it instead of falling through the
        // zone between two calls.
        can.Add<RigidBody>()->isKinematic = true;
        return can;
    }
};

TEST_F(ChallengeHitCheckTest, AShuttleBouncingThroughCountsOncePerShuttleWhenAskedAndEachTimeOtherwise) {
    struct Case {
        bool onceAtStock;
        // The count expected after three bounces of the first shuttle.
        int firstShuttle;
    };
    for (const Case& c : {Case{true, 1}, Case{false, 3}}) {
        const auto zone = CountingZone();
        zone->IS_MOMENT = zone->IS_BALL_CHECK = true;
        zone->IS_ONCE_ONLY_AT_STOCK = c.onceAtStock;
        InFlight();
        for (int bounce = 0; bounce < 3; ++bounce) PassThrough(shuttle->node);
        EXPECT_EQ(zone->GetHitCnt(), c.firstShuttle) << c.onceAtStock;

        // Standby has to last a frame for the zone to see the change of shuttle. The next pass
        // then adds exactly one in both cases: 1 becomes 2, and 3 becomes 4.
        ServeSetUp();
        Step();
        InFlight();
        PassThrough(shuttle->node);
        EXPECT_EQ(zone->GetHitCnt(), c.firstShuttle + 1) << c.onceAtStock;
        // The next case builds its own zone in the same spot, so this one has to be gone first.
        zone->node.Destroy();
        Step();
    }
}

TEST_F(ChallengeHitCheckTest, TheCanCountedLastCountsAgainOnlyAfterAnotherHasCounted) {
    const auto zone = CountingZone();
    zone->IS_MOMENT = zone->IS_TARGET_CHECK = zone->IS_ONLY_ONE_CHECK = true;
    const Node first = Can("first"), second = Can("second");
    PassThrough(first);
    PassThrough(first);
    EXPECT_EQ(zone->GetHitCnt(), 1);
    // The count goes 1, 1, 2, 3: the first can's repeat is ignored, the second can counts, and
    // that makes the first can eligible again.
    PassThrough(second);
    PassThrough(first);
    EXPECT_EQ(zone->GetHitCnt(), 3);
    EXPECT_EQ(zone->CheckObj(), first);

    // The zone watches targets only.
    zone->IS_TARGET_CHECK = false;
    // The second can would be eligible here, since the first counted last. The count staying at 3
    // is therefore due to the cleared target flag and not to the repeat rule.
    PassThrough(second);
    EXPECT_EQ(zone->GetHitCnt(), 3);
}

TEST_F(ChallengeHitCheckTest, ACountedContactAddsRecoloursAndSoundsAndTheNextShuttleStartsTheZoneAfresh) {
    const Node zoneNode = Zone("zone", AT, {0.6f, 0.6f, 0.6f}, true);
    // The node sleeps until its face, colours and rules are filled in, so the zone does not run
    // with half of its set-up.
    zoneNode.SetActive(false);
    const auto face = AddMesh(zoneNode, nullptr, {.color = colors::BLACK});
    const auto zone = zoneNode.Add<ChallengeHitCheck>();
    zone->IS_MOMENT = zone->IS_BALL_CHECK = true;
    zone->IS_HIT_CHANGE_COLOR = true;
    zone->CHANGE_COLOR = colors::WHITE;
    zone->changeMatColorObj = face;
    // One contact adds this number instead of 1, which is why a single pass below gives 5.
    zone->hitCntAddNum = 5;
    zone->isPlaySe = true;
    zone->seIndex = Se::SE_PIANO_MI;
    zone->IS_RESET_ONE_STOCK = true;
    zoneNode.SetActive(true);

    InFlight();
    PassThrough(shuttle->node);
    EXPECT_EQ(zone->GetHitCnt(), 5);
    EXPECT_EQ(face->material.color, colors::WHITE);
    EXPECT_TRUE(audio->IsSePlaying(Se::SE_PIANO_MI));

    ServeSetUp();
    // A single frame of standby must both clear the count and bring back the black that the face
    // had before the hit.
    Step();
    EXPECT_EQ(zone->GetHitCnt(), 0);
    EXPECT_EQ(face->material.color, colors::BLACK);
}

TEST_F(ChallengeHitCheckTest, AContactNgZoneFailsAndAVanishingZoneHidesItself) {
    const auto zone = CountingZone();
    zone->IS_MOMENT = zone->IS_BALL_CHECK = true;
    zone->IS_CONTACT_NG = zone->IS_HIT_INVISIBLE = true;
    // No InFlight call is needed, as the fixture leaves the shuttle in that state. The contact is
    // still counted although it also fails the stage and hides the zone.
    PassThrough(shuttle->node);
    EXPECT_EQ(zone->GetHitCnt(), 1);
    EXPECT_TRUE(Scene_Challenge::IsStageOnceFailed);
    EXPECT_FALSE(zone->node.IsActive());
}

TEST_F(ChallengeHitCheckTest, InStayModeTheShuttleCountsOnlyAtRestAndAgainEveryFrame) {
    const auto zone = CountingZone();
    // IS_MOMENT stays unset, which selects the stay mode: being inside is not enough, the shuttle
    // must also be in its STOP state.
    zone->IS_BALL_CHECK = true;
    InFlight();
    PassThrough(shuttle->node);
    EXPECT_EQ(zone->GetHitCnt(), 0);

    shuttle->node.SetPosition(DESK + AT);
    shuttle->SetState(State::STOP);
    Step(10);
    // Ten frames at one count a frame, with one frame of grace for the contact to be noticed.
    EXPECT_GE(zone->GetHitCnt(), 9);

    // Once the attempt has ended the latch no longer reopens.
    Scene_Challenge::IsStageClear = true;
    const int count = zone->GetHitCnt();
    Step(10);
    // One more count is tolerated because the latch may already have been open when the flag was
    // set.
    EXPECT_LE(zone->GetHitCnt(), count + 1);
}

TEST_F(ChallengeHitCheckTest, AnEntryGivesTheZoneABodyAndHangsItUnderItsNewParent) {
    const auto zone = CountingZone();
    const Node hook = root.AddChild("hook", DESK + Vec3(0, 1, 0));
    zone->IS_MOMENT = zone->IS_BALL_CHECK = zone->changeParentSwitch = true;
    zone->parentObj = hook;
    // Zone gives the node a collider only, so the rigid body found afterwards must have come from
    // this entry.
    PassThrough(shuttle->node);
    EXPECT_EQ(zone->node.Parent(), hook);
    EXPECT_TRUE(zone->node.Get<RigidBody>());
}

TEST_F(ChallengeHitCheckTest, InStayModeASlidingCanDoesNotCountAndCountsOnceItRestsInside) {
    if (!IsStageLookupBuilt()) GTEST_SKIP() << "the stage does not yet say which listed object a contact is";
    // The zone spans x from 0.5 to 1.5, so the can released at 0 has to slide into it.
    const auto zone = Zone("zone", {1, 0.2f, 0}, {1, 0.4f, 1}, true).Add<ChallengeHitCheck>();
    zone->IS_OBJ_CHECK = true;
    const auto can = StageObj("can", {0, 0, 0}, {0.2f, 0.3f, 0.2f}, GameDataParams::TAG_OBJECT);
    Release(can);
    can->Rigid()->velocity = {3, 0, 0};
    Step(10);
    EXPECT_TRUE(can->IsStopCheck());
    EXPECT_EQ(zone->GetHitCnt(), 0);
    StepSeconds(3);
    // These two guards make sure that the can has stopped, and stopped inside, before the count is
    // judged.
    ASSERT_TRUE(can->IsStop());
    ASSERT_LT(math::Distance(can->node.Position(), zone->node.Position()), 0.5f);
    EXPECT_GE(zone->GetHitCnt(), 1);
}

using ChallengeCheckNgTest = ChallengeHitCheckTest;

// The suite name is an alias of the counting fixture, so the same helpers serve the failure zone.
// Only the second half, with the shuttle in STOP inside the zone, may raise the flag.
TEST_F(ChallengeCheckNgTest, AShuttleRestingOnAStopZoneFailsAndOneFlyingThroughDoesNot) {
    const auto ng = Zone("ng", AT, {0.6f, 0.6f, 0.6f}, true).Add<ChallengeCheckNg>();
    ng->IS_BALL_CHECK = ng->IS_STOP = true;
    InFlight();
    PassThrough(shuttle->node);
    EXPECT_FALSE(Scene_Challenge::IsStageOnceFailed);

    shuttle->node.SetPosition(DESK + AT);
    shuttle->SetState(State::STOP);
    Step(2);
    EXPECT_TRUE(Scene_Challenge::IsStageOnceFailed);
}

TEST_F(ChallengeCheckNgTest, AWatchedObjectComingToRestOnAStopZoneFails) {
    if (!IsStageLookupBuilt()) GTEST_SKIP() << "the stage does not yet say which listed object a contact is";
    const auto ng = Zone("ng", {0, 0.2f, 0}, {1, 0.4f, 1}, true).Add<ChallengeCheckNg>();
    ng->IS_TARGET_CHECK = ng->IS_STOP = true;
    const auto can = StageObj("can", {0, 1, 0});
    Release(can);
    // The can is dropped from 1 above the desk. These frames show that no failure comes before it
    // has settled.
    Step(20);
    EXPECT_FALSE(Scene_Challenge::IsStageOnceFailed);
    StepSeconds(2);
    EXPECT_TRUE(can->IsStop());
    EXPECT_TRUE(Scene_Challenge::IsStageOnceFailed);
}

TEST_F(ChallengeCheckNgTest, AContactZoneIsLiveBeforePlayAndSeesOnlyWhatItWatches) {
    Scene_Challenge::IsGameStart = false;
    // Solid this time, so that the block lands on it. Only objects are watched, which is why the
    // shuttle's pass leaves the flag alone.
    const auto ng = Zone("ng", AT, {0.6f, 0.6f, 0.6f}, false).Add<ChallengeCheckNg>();
    ng->IS_OBJ_CHECK = ng->IS_CONTACT = true;
    PassThrough(shuttle->node);
    EXPECT_FALSE(Scene_Challenge::IsStageOnceFailed);

    // The block starts 1 above the zone's centre. With half heights of 0.3 and 0.1 it falls 0.6
    // before it touches.
    const Node block = root.AddChild("block", DESK + AT + Vec3(0, 1, 0));
    block.SetTag(GameDataParams::TAG_OBJECT);
    block.Add<BoxCollider>(Vec3(0.2f, 0.2f, 0.2f));
    block.Add<RigidBody>();
    StepSeconds(1.5f);
    EXPECT_TRUE(Scene_Challenge::IsStageOnceFailed);

    // A zone that hears solid contacts only ignores the same block entering as a trigger would.
    Scene_Challenge::IsStageOnceFailed = false;
    ng->IS_TRIGGER = ng->IS_COLLISION = false;
    Step(5);
    EXPECT_FALSE(Scene_Challenge::IsStageOnceFailed);
}

}  // namespace
}  // namespace brisken
