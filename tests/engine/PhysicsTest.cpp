#include "engine/physics/Physics.h"

#include "engine/core/Random.h"
#include "engine/physics/RigidBody.h"
#include "support/EngineTest.h"

namespace brisken {
namespace {

using testing::ElementsAre;

// As far from the origin as the game's desk, where floats are coarser.
constexpr Vec3 ORIGIN{0, 674, 0};

struct Listener : Component {
    std::vector<std::string> heard;
    int stays = 0;
    Vec3 whereHit;

    void OnCollisionEnter(const Collision& collision) override {
        if (heard.empty()) whereHit = node.Position() - ORIGIN;
        heard.push_back("hit " + collision.collider->node.Name());
    }
    void OnCollisionStay(const Collision&) override { ++stays; }
    void OnCollisionExit(const Collision& collision) override {
        heard.push_back("left " + collision.collider->node.Name());
    }
    void OnTriggerEnter(Collider& other) override { heard.push_back("into " + other.node.Name()); }
    void OnTriggerExit(Collider& other) override { heard.push_back("out of " + other.node.Name()); }
};

class PhysicsTest : public EngineTest {
protected:
    Ref<BoxCollider> Box(std::string_view name, Vec3 at, Vec3 size) const {
        return root.AddChild(name, ORIGIN + at).Add<BoxCollider>(size);
    }
    Ref<BoxCollider> Ground() const { return Box("ground", {0, -0.5f, 0}, {40, 1, 40}); }

    Ref<RigidBody> Ball(Vec3 at, Vec3 velocity) const {
        const Node node = root.AddChild("ball", ORIGIN + at);
        node.Add<SphereCollider>(0.05f);
        node.Add<Listener>();
        const auto body = node.Add<RigidBody>();
        body->isSwept = true;
        body->velocity = velocity;
        return body;
    }

    Node root = Node::Create("root");
};

TEST_F(PhysicsTest, AFastSmallSphereNeverPassesAThinSolidOrTrigger) {
    Box("wall", {0, 0, 0}, {40, 40, 0.02f});
    Box("curtain", {0, 0, -0.3f}, {40, 40, 0.02f})->isTrigger = true;
    Box("beyond", {0, 0, 0.2f}, {40, 40, 0.02f})->isTrigger = true;
    for (int shot = 0; shot < 500; ++shot) {
        const Vec3 aim = math::Normalized(Vec3(Random::Range(-1.f, 1.f), Random::Range(-1.f, 1.f), 1));
        const auto ball = Ball({0, 0, Random::Range(-3.f, -0.5f)}, aim * 45.f);
        Step(12);
        const auto listener = ball->node.Get<Listener>();
        ASSERT_LT(ball->node.Position().z, 0);
        ASSERT_GE(listener->heard.size(), 2u);
        ASSERT_EQ(listener->heard[0], "into curtain");
        ASSERT_THAT(listener->heard, testing::Contains("hit wall"));
        ASSERT_THAT(listener->heard, testing::Not(testing::Contains("into beyond")));
        ball->node.Destroy();
        Step();
    }
}

TEST_F(PhysicsTest, DragFollowsTheClosedFormWhateverTheMassAndTheHandlerSeesTheLanding) {
    constexpr float DRAG = 2, GRAVITY = 9.81f, HEIGHT = 1;
    constexpr Vec3 LAUNCH{0, 5, 11.5f};
    const auto travelled = [&](float t) { return (1 - std::exp(-DRAG * t)) / DRAG; };
    float t = 0;
    while (HEIGHT + (LAUNCH.y + GRAVITY / DRAG) * travelled(t) - GRAVITY / DRAG * t > 0.05f) t += 1e-4f;
    ASSERT_GT(LAUNCH.z * travelled(t), 5);

    Ground();
    for (const float mass : {1.f, 20.f}) {
        const auto ball = Ball({mass / 2, HEIGHT, 0}, LAUNCH);
        ball->drag = DRAG;
        ball->mass = mass;
        StepSeconds(2);
        EXPECT_THAT(ball->node.Get<Listener>()->whereHit, IsNear(Vec3(mass / 2, 0.05f, LAUNCH.z * travelled(t)), 0.1f));
    }
}

TEST_F(PhysicsTest, ABouncyBallBouncesAndThenRollsOn) {
    Ground()->bounciness = 1;
    const auto ball = Ball({0, 1, 0}, {1, -10, 0});
    while (ball->node.Get<Listener>()->heard.empty()) Step();
    EXPECT_NEAR(ball->velocity.y, 5.5, 0.3);

    StepSeconds(4);
    const float x = ball->node.Position().x;
    StepSeconds(1);
    EXPECT_NEAR(ball->node.Position().y - ORIGIN.y, 0.05, 0.01);
    EXPECT_NEAR(ball->node.Position().x - x, ball->velocity.x, 0.03);
    EXPECT_GT(ball->velocity.x, 0.1);
}

TEST_F(PhysicsTest, AChildsColliderReportsToTheBodyAlsoAtRestAndWhenTheGroundTurnsIntoATrigger) {
    const auto ground = Ground();
    const auto groundListener = ground->node.Add<Listener>();
    const Node crate = root.AddChild("crate", ORIGIN + Vec3(0, 0.6f, 0));
    crate.AddChild("lid", {1, 0, 0}).Add<BoxCollider>();
    const auto body = crate.Add<RigidBody>();
    const auto listener = crate.Add<Listener>();

    StepSeconds(4);
    EXPECT_TRUE(body->IsSleeping());
    EXPECT_THAT(crate.Position() - ORIGIN, IsNear(Vec3(0, 0.5f, 0), 0.02f));
    EXPECT_THAT(groundListener->heard, ElementsAre("hit lid"));
    listener->stays = 0;
    Step(10);
    EXPECT_EQ(listener->stays, 10);

    ground->isTrigger = true;
    StepSeconds(2);
    EXPECT_THAT(listener->heard, ElementsAre("hit ground", "into ground", "left ground", "out of ground"));
}

TEST_F(PhysicsTest, WrittenPosesVelocitiesAndGravityTakeEffect) {
    const auto ball = Ball({}, {3, 0, 0});
    Physics::SetGravity({});
    Step();
    ball->node.SetPosition(ORIGIN + Vec3(0, 0, 5));
    StepSeconds(1);
    EXPECT_THAT(ball->node.Position() - ORIGIN, IsNear(Vec3(3, 0, 5), 1e-3f));

    Physics::SetGravity({0, -6, 6});
    ball->constraints = RigidBody::FREEZE_POSITION_Z;
    ball->angularVelocity = {0, 50, 0};
    StepSeconds(1);
    EXPECT_THAT(ball->velocity, IsNear(Vec3(3, -6, 0), 1e-3f));
    EXPECT_LE(ball->angularVelocity.y, ball->maxAngularVelocity);

    ball->isKinematic = true;
    ball->velocity = {1, 2, 3};
    const Vec3 held = ball->node.Position();
    StepSeconds(1);
    EXPECT_EQ(ball->velocity, Vec3(1, 2, 3));
    EXPECT_EQ(ball->node.Position(), held);
}

TEST_F(PhysicsTest, CastsSeeThisFramesPosesAndIgnoreWhatTheyStartIn) {
    constexpr Layer OTHER{9};
    const Vec3 half{0.5f, 0.5f, 0.5f};
    Box("around", {}, {2, 2, 2});
    const auto ahead = Box("ahead", {50, 0, 0}, {1, 1, 1});
    ahead->node.SetPosition(ORIGIN + Vec3(0, 0, 5));
    Ball({0, 0, 3}, {})->node.SetLayer(OTHER);

    const auto ray = Physics::Raycast({ORIGIN, math::FORWARD}, 10, Layer::World);
    ASSERT_TRUE(ray);
    EXPECT_EQ(ray->collider.Get(), ahead.Get());
    EXPECT_THAT(ray->point - ORIGIN, IsNear(Vec3(0, 0, 4.5f), 1e-3f));
    EXPECT_THAT(ray->normal, IsNear(-math::FORWARD, 1e-3f));

    const Quat turned = math::Euler(0, 45, 0);
    EXPECT_NEAR(Physics::BoxCast(ORIGIN, half, turned, math::FORWARD, 10, Layer::World).value().distance, 3.793, 0.005);
    EXPECT_NEAR(Physics::BoxCast(ORIGIN, half, {}, math::FORWARD, 10).value().distance, 2.45, 0.005);
    EXPECT_FALSE(Physics::BoxCast(ORIGIN, half, {}, math::FORWARD, 2.4f));
    EXPECT_FALSE(Physics::BoxCast(ORIGIN + Vec3(0, 0, 3), half, {}, math::FORWARD, 0));
    EXPECT_EQ(Physics::OverlapBox(ORIGIN + Vec3(0, 0, 2.3f), half, turned, OTHER).size(), 1u);
    EXPECT_EQ(Physics::OverlapBox(ORIGIN + Vec3(0, 0, 2.3f), half, {}).size(), 0u);
}

}  // namespace
}  // namespace brisken
