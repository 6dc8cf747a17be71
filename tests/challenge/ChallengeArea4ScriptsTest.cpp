/*
 * Runs the fourth area's rule scripts on the bare desk, with panels, zones and objects built by
 * the tests instead of taken from the catalogue. The helpers place the shuttle by hand, give it a
 * velocity and step until it has struck or landed; the tests then read the script's state and the
 * static Scene_Challenge::IsStageClear. That flag outlives a case, so it is lowered again before a
 * second judgement in the same test. Tests that loop over cases destroy what they built and step
 * once before the next case.
 */
#include "ChallengeKitFixture.h"
#include "challenge/ChallengeHitCheck.h"
#include "challenge/Stage_MatchColorToTrafficLight.h"
#include "challenge/Stage_PutOnTheUnderlay.h"
#include "challenge/Stage_TakeLemonOutOfTheBox.h"
#include "challenge/Stage_ThroughAllRings.h"

namespace brisken {
namespace {

using ROTATE_MODE = Stage_MatchColorToTrafficLight::ROTATE_MODE;

// The fourth area's rule scripts on the bare desk. Here the stock never changes, as with an endless one.
class Area4ScriptsTest : public ChallengeKitTest {
protected:
    static constexpr Vec3 PANEL{0, 0.3f, 1};
    static constexpr float SHUTTLE_SPEED = 5;

    // A panel standing across the desk, its face toward the player.
    Ref<Stage_MatchColorToTrafficLight> Panel(std::string_view name, Vec3 at, bool isCorrect) {
        const Node panel = root.AddChild(name, DESK + at);
        // Kinematic, so the shuttle's blow cannot push the panel away and its yaw shows the
        // script's turn alone.
        panel.Add<RigidBody>()->isKinematic = true;
        panel.Add<BoxCollider>(Vec3(0.6f, 0.4f, 0.06f));
        const auto light = panel.Add<Stage_MatchColorToTrafficLight>();
        light->isCorrect = isCorrect;
        return light;
    }
    // Sends the shuttle from the player's side at the panel, `offset` across from its middle, until it has struck.
    void Strike(const Ref<Stage_MatchColorToTrafficLight>& panel, float offset) {
        shuttle->node.SetPosition(panel->node.Position() + Vec3(offset, 0, -0.5f));
        shuttle->Rigid()->velocity = {0, 0, SHUTTLE_SPEED};
        // From 0.5 in front at a speed of 5 the shuttle needs about 0.1 s to reach the panel, and
        // the steps have to cover that.
        Step(12);
        // Takes the shuttle well away from the panel, so the turning panel cannot sweep into it
        // and the next strike is a new contact.
        shuttle->node.SetPosition(DESK + Vec3(0, 3, -1.5f));
        shuttle->Rigid()->velocity = {};
    }
    static float Yaw(const Ref<Stage_MatchColorToTrafficLight>& panel) { return panel->node.Euler().y; }
};

TEST_F(Area4ScriptsTest, APanelStruckLeftOrRightOfItsMiddleTurnsAwayFromThatSideAndEndsAHalfTurnOnFlipped) {
    struct Case {
        float offset;
        ROTATE_MODE mode;
        float halfwayYaw;
    };
    // Both turns end at 180 but pass opposite sides: a blow at -0.2 goes through 90, one at 0.2
    // through 270, which is -90 as a yaw from 0 to 360.
    for (const Case& c : {Case{-0.2f, ROTATE_MODE::RIGHT_ROTATE, 90}, Case{0.2f, ROTATE_MODE::LEFT_ROTATE, 270}}) {
        SCOPED_TRACE(c.offset);
        const auto panel = Panel("panel", PANEL, false);
        Strike(panel, c.offset);
        ASSERT_TRUE(panel->IsRotating());
        EXPECT_EQ(panel->RotateMode(), c.mode);
        StepSeconds(0.4f);
        // Part of the turn has already run during the strike's own steps, so the yaw is only
        // roughly half way and gets a wide margin.
        EXPECT_NEAR(Yaw(panel), c.halfwayYaw, 12);
        // The flag flips when the turn is complete, not at the blow, so half way round the panel
        // still counts as wrong.
        EXPECT_FALSE(panel->isCorrect);
        StepSeconds(0.6f);
        EXPECT_FALSE(panel->IsRotating());
        EXPECT_NEAR(Yaw(panel), 180, 0.01f);
        EXPECT_TRUE(panel->isCorrect);
        panel->node.Destroy();
        Step();
    }
}

TEST_F(Area4ScriptsTest, APanelTurnsOnceWhileTheStockStaysTheSameHoweverOftenItIsStruck) {
    const auto panel = Panel("panel", PANEL, false);
    Strike(panel, -0.1f);
    Strike(panel, -0.1f);  // while it turns
    StepSeconds(1.2f);
    Strike(panel, 0.1f);  // after it has turned, by the same shuttle
    StepSeconds(1.2f);
    EXPECT_FALSE(panel->IsRotating());
    // A second accepted turn would have brought the panel back to 0 and made it wrong again, so
    // 180 and right together show that one strike of the three took effect.
    EXPECT_NEAR(Yaw(panel), 180, 0.01f);
    EXPECT_TRUE(panel->isCorrect);
}

TEST_F(Area4ScriptsTest, TheJudgingPanelClearsOnceEveryPanelItWatchesIsRightAndOnlyThen) {
    struct Case {
        std::vector<bool> watched;
        bool isCleared;
    };
    // An empty list clears as well, since no watched panel in it is wrong. The judge itself is
    // wrong in every case, which shows that its own flag does not count unless it is in its own
    // list.
    const Case cases[] = {{{true, true}, true}, {{}, true}, {{true, false}, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.watched.size() << " watched");
        Scene_Challenge::IsStageClear = false;
        // Stands 1 higher than the watched panels, the first of which is placed exactly at PANEL.
        const auto judge = Panel("judge", PANEL + Vec3(0, 1, 0), false);
        judge->isJudgeObj = true;
        std::vector<Node> made{judge->node};
        for (size_t i = 0; i < c.watched.size(); ++i) {
            judge->stageTrafficLights.push_back(Panel("light", PANEL + Vec3(i, 0, 0), c.watched[i]));
            made.push_back(judge->stageTrafficLights.back()->node);
        }
        Step();
        EXPECT_EQ(Scene_Challenge::IsStageClear, c.isCleared);
        for (const Node& node : made) node.Destroy();
        Step();
    }
}

TEST_F(Area4ScriptsTest, TheTurnedPanelThatWasWrongClearsTheSet) {
    const auto right = Panel("right", PANEL + Vec3(-1, 0, 0), true);
    const auto wrong = Panel("wrong", PANEL + Vec3(1, 0, 0), false);
    right->isJudgeObj = true;
    // The judge is in its own list here, so its own flag counts along with the other panel's.
    right->stageTrafficLights = {right, wrong};
    Step();
    EXPECT_FALSE(Scene_Challenge::IsStageClear);
    Strike(wrong, 0);
    // The two waits bracket the end of the turn: 0.8 s after the strike it still runs, at 1.1 s it
    // is over. The clear thus comes from the finished turn and not from the blow.
    StepSeconds(0.8f);
    EXPECT_FALSE(Scene_Challenge::IsStageClear);
    StepSeconds(0.3f);
    EXPECT_TRUE(Scene_Challenge::IsStageClear);
}

class UnderlayTest : public Area4ScriptsTest {
protected:
    // A watched underlay lying on the desk, tilted about z.
    Ref<Stage_PutOnTheUnderlay> Underlay(float tilt) {
        const auto watched = StageObj("underlay", {0, 0.2f, 1}, {1, 0.04f, 0.8f}, GameDataParams::TAG_OBJECT);
        watched->node.SetEuler({0, 0, tilt});
        watched->node.Get<RigidBody>()->isKinematic = true;
        const auto script = watched->node.Add<Stage_PutOnTheUnderlay>();
        script->angle = 10;
        script->underLayRigid = watched->node.Get<RigidBody>();
        Release(watched);
        return script;
    }
    // Drops the shuttle onto it from above, moving on toward the far side, and gives the contact a few frames.
    void Land(const Ref<Stage_PutOnTheUnderlay>& underlay) {
        shuttle->Rigid()->useGravity = true;
        shuttle->node.SetPosition(underlay->node.Position() + Vec3(0, 0.3f, -0.1f));
        // The forward speed of 2 tells the cases apart: a landing that the script does not stop
        // leaves the shuttle moving on.
        shuttle->Rigid()->velocity = {0, -3, 2};
        Step(8);
    }
};

TEST_F(UnderlayTest, AShuttleLandingOnALevelUnderlayStopsDeadAndOnATiltedOneMovesOn) {
    struct Case {
        float tilt;
        bool isStopped;
    };
    // With an angle of 10, tilts up to 10 degrees either way are level. 355 is 5 degrees the other
    // way, and comparing it with 10 directly would call it tilted.
    for (const Case& c : {Case{5, true}, Case{355, true}, Case{20, false}}) {
        SCOPED_TRACE(c.tilt);
        const auto underlay = Underlay(c.tilt);
        Step();
        EXPECT_EQ(underlay->IsLevel(), c.isStopped);
        Land(underlay);
        EXPECT_EQ(math::Length(shuttle->Rigid()->velocity) < 0.01f, c.isStopped)
            << math::Length(shuttle->Rigid()->velocity);
        underlay->node.Destroy();
        // Empties the stage's list so that no destroyed underlay stays in it for the next case.
        stage->objList.clear();
        Step();
    }
}

TEST_F(UnderlayTest, TheStageClearsOnceTheShuttleLiesOnItAndEveryWatchedObjectRests) {
    const auto underlay = Underlay(0);
    // Slides along x = 1.2, past the underlay, whose edge is at 0.5, so it cannot disturb the
    // landing.
    const auto sliding = StageObj("sliding", {1.2f, 0, -1});
    Release(sliding);
    Step();
    sliding->Rigid()->velocity = {0, 0, 2};
    Land(underlay);
    ASSERT_TRUE(underlay->IsHiting());
    // The shuttle already touches the underlay, so the object still sliding is what delays the
    // clear.
    EXPECT_FALSE(Scene_Challenge::IsStageClear);
    StepSeconds(2);
    ASSERT_TRUE(sliding->IsStop());
    EXPECT_TRUE(Scene_Challenge::IsStageClear);
    EXPECT_TRUE(underlay->underLayRigid->isKinematic);

    // Before play starts the shuttle lying on it clears nothing.
    Scene_Challenge::IsStageClear = Scene_Challenge::IsGameStart = false;
    Step(5);
    EXPECT_FALSE(Scene_Challenge::IsStageClear);
}

TEST_F(Area4ScriptsTest, TheLemonClearsOnlyOnceTheNgObjectHasLeftTheBoxAndEverythingRests) {
    const Node box = Zone("box", {0, 0.25f, 1}, {1, 0.5f, 1}, true);
    const auto outside = Zone("outside", {0, 0.25f, -1}, {1, 0.5f, 1}, true).Add<ChallengeHitCheck>();
    const auto bee = StageObj("bee", {0, 0, 1}, {0.2f, 0.2f, 0.2f}, GameDataParams::TAG_OBJECT);
    Release(bee);
    const auto script = box.Add<Stage_TakeLemonOutOfTheBox>();
    script->clearHitCheck = outside;
    script->ngObject = bee->node;
    StepSeconds(0.5f);
    EXPECT_TRUE(script->IsNGhit());

    // Set by hand, so no lemon is needed: from here on the bee is the one condition not met.
    outside->hitCnt = 1;  // the lemon lies counted outside
    StepSeconds(0.5f);
    EXPECT_FALSE(Scene_Challenge::IsStageClear);

    // The box reaches from -0.5 to 0.5 across, so at 1.4 the bee is well outside it. The steps
    // that follow let the box notice that it has left.
    bee->node.SetPosition(DESK + Vec3(1.4f, 0.1f, 1));
    Step(2);
    EXPECT_FALSE(script->IsNGhit());
    // Leaving the box is not enough, because everything must also be at rest, so the bee gets time
    // to settle.
    StepSeconds(1);
    EXPECT_TRUE(Scene_Challenge::IsStageClear);
}

TEST_F(Area4ScriptsTest, ARingFlownThroughTwiceCountsOnceAndWithoutTheScriptTwice) {
    for (const bool withScript : {true, false}) {
        SCOPED_TRACE(withScript);
        const Node hole = Zone("hole", {0, 0.5f, 1}, {0.4f, 0.4f, 0.04f}, true);
        const auto zone = hole.Add<ChallengeHitCheck>();
        zone->IS_MOMENT = zone->IS_BALL_CHECK = true;
        // The script is there in both cases; what the second lacks is the ring in its list, so
        // nothing switches the hole's collider off.
        const auto rings = root.AddChild("rings").Add<Stage_ThroughAllRings>();
        if (withScript)
            rings->rings.push_back({.challengeHitCheck = zone, .hitCheckColliders = {hole.Get<BoxCollider>()}});
        for (int pass = 0; pass < 2; ++pass) {
            // Put back by hand for each pass, so the shuttle does not cross the hole on its way
            // back.
            shuttle->node.SetPosition(DESK + Vec3(0, 0.5f, 0.5f));
            shuttle->Rigid()->velocity = {0, 0, SHUTTLE_SPEED};
            Step(15);
        }
        // The count of 2 is the control: the zone by itself counts both passes, so the 1 comes
        // from the script disabling the collider after the first.
        EXPECT_EQ(zone->GetHitCnt(), withScript ? 1 : 2);
        if (withScript) {
            EXPECT_TRUE(rings->rings.front().isThroughed);
            EXPECT_FALSE(hole.Get<BoxCollider>()->IsEnabled());
        }
        hole.Destroy();
        rings->node.Destroy();
        Step();
    }
}

}  // namespace
}  // namespace brisken
