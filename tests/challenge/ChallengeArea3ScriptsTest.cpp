/*
 * Checks stage scripts one at a time on small rigs of bodies, zones and sticks. A rig is built on
 * inactive nodes, so that a script's fields are filled before it first runs, and is then switched
 * on. From there the tests write hit counts, speeds or angles by hand, or let bodies collide, step
 * a known number of frames and compare the motion or flags with numbers worked out from the
 * script's settings.
 */
#include <cmath>

#include "ChallengeKitFixture.h"
#include "challenge/ChallengeHitCheck.h"
#include "challenge/Stage_DontHitWubbetAndDropGlueSticks.h"
#include "challenge/Stage_DropEmptyCans.h"
#include "challenge/Stage_DropSoccerBallOnTheTree.h"
#include "challenge/Stage_ReclectFallGlueStick.h"
#include "challenge/Stage_RollingPinponDrop.h"
#include "challenge/Stage_StruckOut.h"

namespace brisken {
namespace {

// The third area's stage scripts on the bare desk, each with a thing or two of its own.
class Area3ScriptsTest : public ChallengeKitTest {
protected:
    // A body hanging in the air, away from everything, that turns and moves only as it is told.
    Ref<RigidBody> Floating(std::string_view name, Vec3 at, float mass = 1) {
        const Node thing = root.AddChild(name, DESK + at);
        // Stays inactive until the test has added its zone or script and switches it on.
        thing.SetActive(false);
        thing.Add<BoxCollider>(Vec3(0.2f, 0.4f, 0.2f));
        const auto body = thing.Add<RigidBody>();
        body->mass = mass;
        body->useGravity = false;
        // With no drag a spin lasts from frame to frame, so that a change in Spin is the script's
        // doing.
        body->angularDrag = 0;
        return body;
    }
    static Ref<ChallengeHitCheck> Zone(const Ref<RigidBody>& body) {
        const auto zone = body->node.Add<ChallengeHitCheck>();
        zone->IS_MOMENT = zone->IS_BALL_CHECK = true;
        return zone;
    }
    static float Spin(const Ref<RigidBody>& body) { return math::Length(body->angularVelocity); }
};

// The script is expected to answer a change in the count, once a frame, however large the change
// is. The two sticks get the same first counts and differ only in whether they turn.
TEST_F(Area3ScriptsTest, AGlueStickSpinsOnceForEachFrameInWhichItsZoneCountedAndNeverWhenStill) {
    constexpr float FALL_POWER = 1.5f;
    const auto turning = Floating("turning", {-1, 1, 0}), still = Floating("still", {1, 1, 0});
    const auto turningZone = Zone(turning), stillZone = Zone(still);
    turningZone->hitCnt = stillZone->hitCnt = 4;  // before the start: already answered
    const auto script = root.AddChild("script").Add<Stage_DontHitWubbetAndDropGlueSticks>();
    for (const auto& [body, zone] : {std::pair{turning, turningZone}, std::pair{still, stillZone}}) {
        script->glueSticks.push_back(
            {.rigid = body, .challengeHitCheck = zone, .velPower = 5, .fallPower = FALL_POWER});
    }
    turning->node.SetActive(true);
    still->node.SetActive(true);
    Step();
    EXPECT_EQ(turning->CenterOfMass(), Stage_DontHitWubbetAndDropGlueSticks::GlueStick::CENTER_OF_MASS);
    turning->angularVelocity = {0, 0, 1};
    Step(3);
    EXPECT_NEAR(Spin(turning), 1, 1e-4f) << "counts from before the start";

    // Two counts in one frame, then one in each of two frames.
    turningZone->hitCnt += 2;
    stillZone->hitCnt += 2;
    Step(2);
    // Two counts in one frame give one kick: 1 + 1.5 = 2.5. Answering each count would give 4.
    EXPECT_NEAR(Spin(turning), 1 + FALL_POWER, 1e-3f);
    for (int frame = 0; frame < 2; ++frame) {
        turningZone->hitCnt += 1;
        Step();
    }
    // Two more frames with a count each bring two more kicks: 1 + 3 * 1.5 = 5.5.
    EXPECT_NEAR(Spin(turning), 1 + 3 * FALL_POWER, 1e-3f);
    EXPECT_EQ(turning->angularVelocity.x, 0) << "on the way it already turned";
    EXPECT_EQ(Spin(still), 0);
    // The push of the stick's settings plays no part.
    EXPECT_EQ(turning->velocity, math::ZERO);

    // The still stick's hits were answered while it stood: a later turn gets no spin they left behind.
    still->angularVelocity = {1, 0, 0};
    // The zone counted 2 while the stick stood. Had the script saved them up, the spin would now
    // rise above the 1 set here.
    Step(2);
    EXPECT_NEAR(Spin(still), 1, 1e-4f);
}

// Blows act as impulses, so the same settings change a body's motion in inverse proportion to its
// mass.
TEST_F(Area3ScriptsTest, ACanIsPushedAndSpunOnItsWayByBlowsThatAHeavierCanFeelsLess) {
    constexpr float VEL_POWER = 2, FALL_POWER = 0.05f;
    const auto light = Floating("light", {-1, 1, 0}, 1), heavy = Floating("heavy", {1, 1, 0}, 2);
    const auto script = root.AddChild("script").Add<Stage_DropEmptyCans>();
    std::vector<Ref<ChallengeHitCheck>> zones;
    for (const auto& can : {light, heavy}) {
        zones.push_back(Zone(can));
        script->emptyCans.push_back(
            {.rigid = can, .challengeHitCheck = zones.back(), .velPower = VEL_POWER, .fallPower = FALL_POWER});
        can->node.SetActive(true);
    }
    Step();
    // Both cans need a way and a spin of their own first, since the blow is expected along them.
    for (const auto& can : {light, heavy}) {
        can->velocity = {0, 0, 1};
        can->angularVelocity = {1, 0, 0};
    }
    Step(2);
    EXPECT_NEAR(light->velocity.z, 1, 1e-4f) << "nothing without a hit";

    for (const auto& zone : zones) zone->hitCnt += 1;
    Step(2);
    // The push of 2 is divided by the mass: the light can goes from 1 to 3, the heavy one from 1
    // to 2.
    EXPECT_THAT(light->velocity, IsNear(Vec3(0, 0, 1 + VEL_POWER), 1e-3f));
    EXPECT_THAT(heavy->velocity, IsNear(Vec3(0, 0, 1 + VEL_POWER / 2), 1e-3f));
    // The 1 taken off is the spin set above, which leaves what the blow added.
    const float lightKick = Spin(light) - 1, heavyKick = Spin(heavy) - 1;
    EXPECT_GT(lightKick, 0);
    EXPECT_NEAR(lightKick, 2 * heavyKick, 1e-3f) << "the same shape with twice the mass has twice the inertia";
    EXPECT_EQ(light->angularVelocity.y, 0);
    EXPECT_EQ(light->angularVelocity.z, 0);
}

TEST_F(Area3ScriptsTest, AStickDownBeforeTheWallIsHitFailsAndOneDownAfterItStaysGoodWhenTheWallForgets) {
    struct Case {
        int wallCount;
        bool isDropped;  // onto the floor, rather than toppled on the desk
        bool isNg;
    };
    for (const Case& c : {Case{0, false, true}, Case{0, true, true}, Case{1, false, false}, Case{1, true, false}}) {
        SCOPED_TRACE(testing::Message() << "wall " << c.wallCount << ", dropped " << c.isDropped);
        // The flag is static and would carry a failure over from the case before.
        Scene_Challenge::IsStageOnceFailed = false;
        const Node holder = root.AddChild("holder");
        holder.SetActive(false);
        const auto wall = holder.AddChild("wall").Add<ChallengeHitCheck>();
        const auto stick = StageObj("stick", {0, 0, 0});
        const auto standing = StageObj("standing", {1, 0, 0});
        const auto script = holder.Add<Stage_ReclectFallGlueStick>();
        script->wall = wall;
        script->glueStick = {stick, standing};
        // Both sticks are set loose before the script wakes, and the ten frames below show that
        // merely standing there is not taken for a fall.
        Release(stick);
        Release(standing);
        holder.SetActive(true);
        Step(10);
        EXPECT_FALSE(Scene_Challenge::IsStageOnceFailed) << "standing sticks are no fault";

        wall->hitCnt = c.wallCount;
        if (c.isDropped) {
            stick->node.SetPosition(DESK + Vec3(0, -2.5f, 0));
        } else {
            stick->node.SetEuler({0, 0, 90});
        }
        Step(2);
        EXPECT_EQ(Scene_Challenge::IsStageOnceFailed, c.isNg);
        // Only the stick that went down can be marked good; the second one stands throughout and
        // must stay unmarked in all four cases.
        EXPECT_EQ(static_cast<bool>(script->glueStickClear[0]), !c.isNg);
        EXPECT_FALSE(script->glueStickClear[1]);

        // The next shuttle starts the wall afresh.
        wall->hitCnt = 0;
        // The verdict was given when the stick went down. With the count back at 0, a script that
        // judged the lying stick anew would now fail the cases that had passed.
        Step(5);
        EXPECT_EQ(Scene_Challenge::IsStageOnceFailed, c.isNg);
        holder.Destroy();
        stick->node.Destroy();
        standing->node.Destroy();
        // The stage outlives the case, so its list is emptied, or the next case could meet the
        // destroyed sticks in it.
        stage->objList.clear();
        Step();
    }
}

TEST_F(Area3ScriptsTest, ThePieceTurnsItsAngleEveryFrameHoweverLongAndLetsGoOfWhatHasToppled) {
    constexpr float TURN = 0.5f;
    const Node piece = root.AddChild("piece", DESK);
    piece.SetActive(false);
    const auto script = piece.Add<Stage_RollingPinponDrop>();
    script->y = TURN;
    const auto standing = StageObj("standing", {0.5f, 0.5f, 0});
    const auto toppled = StageObj("toppled", {-0.5f, 0.5f, 0});
    for (const auto& stick : {standing, toppled}) {
        // Without gravity the sticks stay where the piece carries them, so that only the angle set
        // by hand can topple one.
        stick->node.Get<RigidBody>()->useGravity = false;
        stick->node.SetParent(piece);
        script->sticklist.push_back(stick);
        Release(stick);
    }
    piece.SetActive(true);
    // A new time scale holds from the frame after it is set.
    const auto turnedIn = [this, &piece](float scale, int frames) {
        Time::SetScale(scale);
        Step();
        const float start = piece.Euler().y;
        Step(frames);
        // A plain difference will do: all the calls together turn the piece by little more than 30
        // degrees, far from the wrap at 360.
        return piece.Euler().y - start;
    };
    // Frames of half the game's time turn it as far as whole ones: at a slower frame rate it turns slower.
    EXPECT_NEAR(turnedIn(1, 30), 30 * TURN, 1e-3f);
    // Thirty frames at 0.5 degrees make 15 at either scale; a turn scaled by the frame's time
    // would give 7.5 here.
    EXPECT_NEAR(turnedIn(0.5f, 30), 30 * TURN, 1e-3f);
    // While the game is paused it stands.
    EXPECT_EQ(turnedIn(0, 30), 0);
    Time::SetScale(1);
    Step();
    EXPECT_EQ(standing->node.Parent(), piece);

    toppled->node.SetLocalEuler({90, 0, 0});
    Step();
    EXPECT_EQ(toppled->node.Parent(), root);
    const Vec3 where = toppled->node.Position();
    // Sixty frames turn the piece by 30 degrees, which would plainly move a stick that was still
    // its child.
    Step(60);
    EXPECT_THAT(toppled->node.Position(), IsNear(where, 1e-4f)) << "no longer carried round";
    EXPECT_EQ(standing->node.Parent(), piece);
}

TEST_F(Area3ScriptsTest, AHangingThingKeepsItsPlaceUntilAnythingTouchesItThenFalls) {
    const auto hanging = Floating("hanging", {0, 1.5f, 0});
    hanging->node.Add<Stage_StruckOut>();
    hanging->node.SetActive(true);
    // A full second shows that the thing hangs by itself, before anything comes near.
    StepSeconds(1);
    EXPECT_THAT(hanging->node.Position(), IsNear(DESK + Vec3(0, 1.5f, 0), 1e-4f));
    EXPECT_FALSE(hanging->useGravity);

    // A plain untagged block, not the shuttle.
    const auto block = Floating("block", {-1, 1.5f, 0});
    block->node.SetActive(true);
    // The centres are 1 apart, so at a speed of 2 the two meet within half a second, inside the
    // second stepped below.
    block->velocity = {2, 0, 0};
    StepSeconds(1);
    EXPECT_TRUE(hanging->useGravity);
    StepSeconds(1);
    EXPECT_LT(hanging->node.Position().y, DESK.y + 0.3f);
}

TEST_F(Area3ScriptsTest, TheTreeLetsTheBallGoOnlyWhenTheShuttleHitsItAndSwaysForItsTimeThenKeepsItsLean) {
    constexpr float FREQUENCY = 2, MAGNITUDE = 8, SHAKE_TIME = 1;
    const auto ball = Floating("ball", {1.5f, 1.5f, 0});
    ball->node.SetActive(true);
    const Node tree = root.AddChild("tree", DESK + Vec3(0, 0, 1));
    tree.SetActive(false);
    tree.Add<BoxCollider>(Vec3(0.4f, 1, 0.4f), Vec3(0, 0.5f, 0));
    const auto body = tree.Add<RigidBody>();
    // Kinematic, so that blows cannot push the tree over and its lean is the script's alone.
    body->isKinematic = true;
    const auto shake = tree.Add<Stage_DropSoccerBallOnTheTree>();
    shake->soccerBallRigid = ball;
    shake->frequencyY = FREQUENCY;
    shake->magnitudeY = MAGNITUDE;
    shake->shakeTime = SHAKE_TIME;
    tree.SetActive(true);

    // Another thing hitting the tree lets nothing go.
    const auto block = Floating("block", {0, 0.5f, -0.5f});
    block->node.SetActive(true);
    block->velocity = {0, 0, 2};
    StepSeconds(1);
    // The block must have lost speed to the tree, or the checks below would pass without any
    // touch.
    ASSERT_LT(block->velocity.z, 1) << "it has met the tree";
    EXPECT_FALSE(ball->useGravity);
    EXPECT_EQ(tree.Euler(), math::ZERO);
    // Removed, so that it neither stands in the shuttle's way nor touches the tree again.
    block->node.Destroy();

    // The shuttle, in flight, into the tree.
    shuttle->node.SetPosition(DESK + Vec3(0, 0.6f, -0.6f));
    shuttle->rigid->velocity = {0, 0, 3};
    // Stops in the frame that frees the ball, so that the time taken next is the start of the
    // sway.
    for (int frame = 0; frame < 30 && !ball->useGravity; ++frame) Step();
    ASSERT_TRUE(ball->useGravity);
    const double released = Time::Elapsed();
    float last = 0, largest = 0;
    // Ends 0.05 seconds early, about three frames, so that no sample falls after the sway has
    // stopped.
    while (Time::Elapsed() - released < SHAKE_TIME - 0.05) {
        Step();
        // Angles come back from 0 to 360, so a lean of -8 reads as 352 and is brought back to -8.
        const float lean = tree.Euler().z > 180 ? tree.Euler().z - 360 : tree.Euler().z;
        // The wave runs on the game's clock and not on the time since the hit, so the sway may
        // begin at any point of it. At 10.125 seconds and frequency 2 it has made 20.25 turns,
        // where the sine is 1 and the lean 8.
        const float expected =
            std::sin(static_cast<float>(Time::Elapsed()) * Stage_DropSoccerBallOnTheTree::TWO_PI * FREQUENCY) *
            MAGNITUDE;
        ASSERT_NEAR(lean, expected, 0.01f);
        largest = std::max(largest, std::abs(lean));
        last = lean;
    }
    // The wave repeats every 0.5 seconds, so the samples span nearly two rounds and must come near
    // both peaks.
    EXPECT_GT(largest, MAGNITUDE * 0.9f);
    StepSeconds(1);
    const float kept = tree.Euler().z > 180 ? tree.Euler().z - 360 : tree.Euler().z;
    // The sway goes on for a few frames after the last sample, so the lean may differ a little: by
    // 2.5 when the last was 4.
    EXPECT_NEAR(kept, last, std::abs(last) * 0.5f + 0.5f) << "the lean at the end of the sway stays";
    const Vec3 lean = tree.Euler();
    StepSeconds(1);
    // Compared exactly, since a script that has finished no longer writes the angle.
    EXPECT_EQ(tree.Euler(), lean);
}

}  // namespace
}  // namespace brisken
