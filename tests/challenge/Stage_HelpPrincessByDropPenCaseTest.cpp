/*
 * Checks the pen case script by calling its collision and trigger handlers directly and, where
 * motion matters, by letting the simulation run. The order the tests rely on is strike, fall,
 * landing: a strike sets isRotationing, a landing clears it and freezes the case, and touching the
 * end marker switches on the catching trigger. From then on, zombies staying in the trigger raise
 * clearCheckNum until the stage counts as cleared. Scene_Challenge::IsGameStart decides whether
 * the princess and zombies move, so some tests switch it off to hold them still.
 */
#include "challenge/Stage_HelpPrincessByDropPenCase.h"

#include "ChallengeKitFixture.h"

namespace brisken {
namespace {

using Script = Stage_HelpPrincessByDropPenCase;

// A pen case standing on the desk with its end marker and its catching trigger, a princess edging toward a point on
// the right, and three zombies far behind her on the left, as a stage would lay them out.
class PrincessRescueTest : public ChallengeKitTest {
protected:
    static constexpr Vec3 CASE_SIZE{0.45f, 1.1f, 0.42f};
    static constexpr float ZOMBIE_SPEED = 0.5f;

    void SetUp() override {
        ChallengeKitTest::SetUp();
        const Node pencase = root.AddChild("PenCase", DESK + Vec3(0, CASE_SIZE.y / 2, 1));
        // The case stays inactive while it is assembled and is activated at the end of SetUp, when
        // the script's references to body, trigger, marker, princess and zombies are all filled
        // in.
        pencase.SetActive(false);
        const auto body = pencase.Add<RigidBody>();
        body->mass = 1.5f;
        pencase.Add<BoxCollider>(CASE_SIZE);
        // A second box of the same size as the solid one. It only senses, and it starts switched
        // off, so no zombie can be caught before the case has come down on the marker.
        catcher = pencase.Add<BoxCollider>(CASE_SIZE);
        catcher->isTrigger = true;
        catcher->SetEnabled(false);
        script = pencase.Add<Script>();
        script->pencaseRigid = body;
        script->clearCollider = catcher;
        script->rotCheckObj = Zone("PenCaseEnd", {0, 0.05f, 2.6f}, {0.45f, 0.1f, 0.4f}, true);
        marker = script->rotCheckObj.Get<BoxCollider>();

        script->princessObj = Figure("Princess", {-0.5f, 0, 2});
        script->princessClass = {.princessRigid = script->princessObj.Get<RigidBody>(),
                                 .targetPoint = root.AddChild("Tower", DESK + Vec3(1.5f, 0.2f, 2))};
        // The zombies stand 0.3 apart and their boxes are 0.2 wide, so they start without
        // touching. Their order in the list is also the order in which they can be caught.
        for (float x : {-4.f, -4.3f, -4.6f}) {
            const Node zombie = Figure("Zombie", {x, 0, 2});
            zombie.SetTag(GameDataParams::TAG_OBJECT);
            zombie.Get<RigidBody>()->useGravity = false;
            script->zombieObj.push_back(zombie);
            script->zombiesClass.push_back(
                {.zombieRigid = zombie.Get<RigidBody>(), .princess = script->princessObj, .moveSpeed = ZOMBIE_SPEED});
        }
        pencase.SetActive(true);
    }

    // Upright and unable to turn over; the script turns them itself.
    Node Figure(std::string_view name, Vec3 onDesk) {
        // The box is 0.4 high, so raising its centre by 0.2 puts its underside on the desk.
        const Node figure = root.AddChild(name, DESK + onDesk + Vec3(0, 0.2f, 0));
        const auto body = figure.Add<RigidBody>();
        body->constraints = RigidBody::FREEZE_ROTATION | RigidBody::FREEZE_POSITION_Y;
        figure.Add<BoxCollider>(Vec3(0.2f, 0.4f, 0.2f));
        return figure;
    }

    Collider& ZombieCollider(int i) { return *script->zombieObj[i].Get<BoxCollider>(); }

    // The shuttle flying into the pen case's face.
    void StrikeThePenCase() {
        // Starts 0.6 in front of the case's centre and a little above it, flying at 6 along z.
        // Stepping ends with the first frame in which the script reports the tipping, or after 30
        // frames without it, so a caller has to check isRotationing itself.
        shuttle->node.SetPosition(script->node.Position() + Vec3(0, 0.3f, -0.6f));
        shuttle->rigid->velocity = {0, 0, 6};
        for (int frame = 0; frame < 30 && !script->isRotationing; ++frame) Step();
    }

    Ref<Script> script;
    Ref<BoxCollider> catcher, marker;
};

TEST_F(PrincessRescueTest, ZombiesAreCaughtInListOrderAndStayCaughtAndCountingStopsAtTheLast) {
    script->OnTriggerEnter(*marker);
    EXPECT_TRUE(catcher->IsEnabled());
    EXPECT_TRUE(script->pencaseRigid->isKinematic);

    // The second zombie inside counts only once the first has.
    script->OnTriggerStay(ZombieCollider(1));
    EXPECT_EQ(script->clearCheckNum, 0);
    script->OnTriggerStay(ZombieCollider(0));
    // A stay is reported again for as long as a zombie remains inside, so the same zombie must not
    // count twice.
    script->OnTriggerStay(ZombieCollider(0));
    EXPECT_EQ(script->clearCheckNum, 1);
    // The first has walked out again: nothing is taken back.
    script->OnTriggerStay(ZombieCollider(2));
    script->OnTriggerStay(ZombieCollider(1));
    EXPECT_EQ(script->clearCheckNum, 2);
    EXPECT_FALSE(Scene_Challenge::IsStageClear);

    // Zombie 2 was already reported while the count stood at 1 and was passed over then. It counts
    // now because zombies 0 and 1 are both caught, which brings the count from 2 to 3.
    script->OnTriggerStay(ZombieCollider(2));
    EXPECT_EQ(script->clearCheckNum, 3);
    EXPECT_TRUE(Scene_Challenge::IsStageClear);
    for (const Node& zombie : script->zombieObj) {
        EXPECT_TRUE(zombie.Get<RigidBody>()->isKinematic);
        EXPECT_FALSE(zombie.Get<RigidBody>()->useGravity);
    }

    // With every zombie counted there is none left to compare a later stay with.
    for (int i : {2, 0, 1}) script->OnTriggerStay(ZombieCollider(i));
    script->OnTriggerStay(*marker);
    EXPECT_EQ(script->clearCheckNum, 3);
}

TEST_F(PrincessRescueTest, OnlyTheEndMarkerArmsTheCatcher) {
    const auto collisionWith = [](Node node) { return Collision{.collider = node.Get<Collider>(), .node = node}; };
    // Set by hand in place of a strike, so that the collision below is taken as the end of a fall.
    script->isRotationing = true;
    script->OnCollisionEnter(collisionWith(script->zombieObj[0]));
    EXPECT_FALSE(script->isRotationing);
    EXPECT_TRUE(script->pencaseRigid->isKinematic);
    EXPECT_FALSE(catcher->IsEnabled());
    EXPECT_FALSE(script->princessClass.isHit);
    for (const auto& zombie : script->zombiesClass) EXPECT_EQ(zombie.moveSpeed, ZOMBIE_SPEED);

    // Down on the princess: she stops, and they run.
    script->OnCollisionEnter(collisionWith(script->princessObj));
    EXPECT_TRUE(script->princessClass.isHit);
    EXPECT_FALSE(catcher->IsEnabled());
    for (const auto& zombie : script->zombiesClass) EXPECT_EQ(zombie.moveSpeed, 3 * ZOMBIE_SPEED);
    const float x = script->princessObj.Position().x;
    // At 3 * 0.5 = 1.5 a second, two seconds take the last zombie about 3 of the 4.1 units to her.
    // It is still running when its speed is measured.
    StepSeconds(2);
    EXPECT_EQ(script->princessObj.Position().x, x);
    EXPECT_NEAR(math::Length(script->zombieObj[2].Get<RigidBody>()->velocity), 3 * ZOMBIE_SPEED, 1e-3f);
}

TEST_F(PrincessRescueTest, BeforePlayNobodyMovesYetTheStruckPenCaseTipsOver) {
    Scene_Challenge::IsGameStart = false;
    const Vec3 princess = script->princessObj.Position(), zombie = script->zombieObj[0].Position();
    StepSeconds(1);
    EXPECT_EQ(script->princessObj.Position(), princess);
    EXPECT_THAT(script->zombieObj[0].Position(), IsNear(zombie, 1e-4f));

    StrikeThePenCase();
    ASSERT_TRUE(script->isRotationing);
    // Up().z is the sine of the tilt, so a value above 0.5 means that the case has turned more
    // than 30 degrees within these 0.3 seconds.
    StepSeconds(0.3f);
    EXPECT_THAT(script->pencaseRigid->angularVelocity, IsNear(Script::TIP_SPIN, 1e-3f));
    // Turning about x, its top goes away from the player.
    EXPECT_GT(script->node.Up().z, 0.5f);
    EXPECT_EQ(script->princessObj.Position(), princess);
}

TEST_F(PrincessRescueTest, ThePrincessStartsAlmostStillAndEdgesOnEverFasterWhileTheZombiesWalkAtHer) {
    const Vec3 start = script->princessObj.Position();
    StepSeconds(1);
    const float firstSecond = script->princessObj.Position().x - start.x;
    StepSeconds(3);
    const float before = script->princessObj.Position().x;
    // One second and then three have passed, so this step covers the fifth second, which is
    // compared with the first.
    StepSeconds(1);
    const float fifthSecond = script->princessObj.Position().x - before;
    EXPECT_GT(firstSecond, 0);
    EXPECT_GT(fifthSecond, 5 * firstSecond);
    // Her target point has the same z of 2 as she does, so the way there runs along x alone.
    EXPECT_EQ(script->princessObj.Position().z, start.z);

    // Each zombie heads straight for her, facing her.
    const Node zombie = script->zombieObj[0];
    const Vec3 way = math::Normalized(script->princessObj.Position() - zombie.Position());
    EXPECT_THAT(zombie.Get<RigidBody>()->velocity, IsNear(way * ZOMBIE_SPEED, 0.02f));
    EXPECT_GT(math::Dot(zombie.Forward(), way), 0.99f);
}

TEST_F(PrincessRescueTest, AZombieTurnsTowardHerNoFasterThanItsTurnSpeed) {
    // With play off, the step does not turn the zombie by itself, so the single LookToTargetPoint
    // call below accounts for the whole turn.
    Scene_Challenge::IsGameStart = false;
    auto& zombie = script->zombiesClass[0];
    zombie.zombieRigid->node.SetRotation(math::LookRotation(-math::FORWARD));  // facing away from her
    zombie.turnSpeed = 1;
    Step();
    zombie.LookToTargetPoint();
    const float turned = math::Angle(zombie.zombieRigid->node.Forward(), -math::FORWARD);
    // The turn speed is in radians a second and the measured angle in degrees, hence the factor of
    // 57.29578.
    EXPECT_NEAR(turned, Time::Delta() * 57.29578f, 0.01f);
}

}  // namespace
}  // namespace brisken
