/*
 * Runs small scenes through the physics engine and compares the outcome with closed forms, resting
 * heights or the exact order of contact messages. Scenes hang under one root node, mostly at
 * ORIGIN plus a small offset that the checks subtract again. Colliders without a body serve as
 * fixed walls and ground. Bodies advance when Step or StepSeconds runs, while casts and overlap
 * queries answer at once from the poses as they stand. Contacts reach a Listener on the node,
 * whose log is read after the steps.
 */
#include "engine/physics/Physics.h"

#include "engine/core/Random.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/render/Shapes.h"
#include "support/EngineTest.h"

namespace brisken {
namespace {

using testing::ElementsAre;

// As far from the origin as the game's desk, where floats are coarser.
constexpr Vec3 ORIGIN{0, 674, 0};

// Writes contact messages down in the order they arrive, so a test can compare a whole history in
// one go. Stays are only counted, because a resting contact adds one every step and would drown
// the log.
struct Listener : Component {
    std::vector<std::string> heard;
    int stays = 0;
    Vec3 whereHit;

    void OnCollisionEnter(const Collision& collision) override {
        // Only a hit that is the very first message sets the place. A trigger entered or left
        // before it fills heard, and whereHit then stays as it was.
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
    // The trigger beyond stands behind the wall, so an entry there betrays a sphere that got
    // through. At 45 units a second and sixty steps a second a sphere moves 0.75 a step, while the
    // wall is 0.02 thick: a check of end positions alone would miss it.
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
        // The curtain must come first. The rebound may cross it again, so the wall is looked for
        // anywhere in the log.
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
    // Walks forward in steps of 0.0001 until the centre is one radius above the ground. That comes
    // at about t = 1.09, with the ball 11.5 * 0.443 = 5.1 along z. Without drag it would fly to
    // about 13.6, far outside the tolerance of 0.1.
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
    // Falling 0.95 from a downward speed of 10 gives sqrt(100 + 2 * 9.81 * 0.95) = 10.9 at impact.
    // About half is expected back, although the ground's own bounciness is 1.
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
    // The collider sits on the child and the body on the parent. The ground hears the child's
    // name, while the crate's messages go to the parent.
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
    // The switch has to wake the sleeping crate. The order is fixed: the trigger is entered before
    // the solid contact ends, and is left once the crate has fallen through.
    EXPECT_THAT(listener->heard, ElementsAre("hit ground", "into ground", "left ground", "out of ground"));
}

TEST_F(PhysicsTest, WrittenPosesVelocitiesAndGravityTakeEffect) {
    const auto ball = Ball({}, {3, 0, 0});
    Physics::SetGravity({});
    Step();
    // The pose is written after a step has run, so the second that follows must start from it: x
    // goes from 0 to 3 and z stays 5.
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
    // No step runs in this test, so the queries must see poses written moments ago: ahead is built
    // at x 50 and then moved to z 5. Casts from ORIGIN start inside around, which must not count
    // as a hit.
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
    // Turned by 45 degrees, the cube reaches 0.5 * sqrt(2) = 0.707 ahead, so it meets the face at
    // 4.5 after 3.793. Unturned and with no layer named, it meets the ball first: 3 - 0.05 - 0.5 =
    // 2.45, and a reach of 2.4 falls short of that.
    EXPECT_NEAR(Physics::BoxCast(ORIGIN, half, turned, math::FORWARD, 10, Layer::World).value().distance, 3.793, 0.005);
    EXPECT_NEAR(Physics::BoxCast(ORIGIN, half, {}, math::FORWARD, 10).value().distance, 2.45, 0.005);
    EXPECT_FALSE(Physics::BoxCast(ORIGIN, half, {}, math::FORWARD, 2.4f));
    EXPECT_FALSE(Physics::BoxCast(ORIGIN + Vec3(0, 0, 3), half, {}, math::FORWARD, 0));
    // The corner decides: turned, the cube reaches 2.3 + 0.707 = 3.007 and touches the ball, whose
    // near side is at 2.95. Unturned it ends at 2.8.
    EXPECT_EQ(Physics::OverlapBox(ORIGIN + Vec3(0, 0, 2.3f), half, turned, OTHER).size(), 1u);
    EXPECT_EQ(Physics::OverlapBox(ORIGIN + Vec3(0, 0, 2.3f), half, {}).size(), 0u);
}

// An L standing in the x y plane, 2 wide and high, from a mesh made at run time. The square of x and y in 1..2 is out.
SharedMesh LMesh(float thickness) {
    return Share(shape::Extrude({{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}, thickness));
}

Ref<MeshCollider> StandingL(Node root, float thickness) {
    return root.AddChild("l", ORIGIN).Add<MeshCollider>(LMesh(thickness));
}

TEST_F(PhysicsTest, AMeshIsSeenByItsTrianglesAlone) {
    StandingL(root, 0.5f);
    const struct {
        Vec2 at;
        bool isHit;
    } RAYS[] = {{{0.5f, 1.5f}, true}, {{1.5f, 0.5f}, true}, {{1.5f, 1.5f}, false}, {{1.9f, 1.1f}, false}};
    for (const auto& [at, isHit] : RAYS) {
        const auto hit = Physics::Raycast({ORIGIN + Vec3(at, -3), math::FORWARD}, 10);
        ASSERT_EQ(hit.has_value(), isHit) << at.x << " " << at.y;
        if (hit) {
            EXPECT_THAT(hit->point - ORIGIN, IsNear(Vec3(at, -0.25f), 1e-3f));
        }
    }
    const Vec3 small{0.1f, 0.1f, 0.1f};
    // This box spans x 0.85 to 1.05 and so straddles the inner side at x 1. It meets that side
    // alone, since front and back are 0.25 from the middle.
    EXPECT_EQ(Physics::OverlapBox(ORIGIN + Vec3(0.95f, 1.5f, 0), small, {}).size(), 1u);
    EXPECT_EQ(Physics::OverlapBox(ORIGIN + Vec3(1.5f, 1.5f, 0), small, {}).size(), 0u);
    // A surface, not a solid: a box well inside touches none of it.
    EXPECT_EQ(Physics::OverlapBox(ORIGIN + Vec3(0.5f, 1.5f, 0), small, {}).size(), 0u);
}

TEST_F(PhysicsTest, ACrateLandsOnAMeshAndAFastSphereNeverPassesAThinOne) {
    const auto l = StandingL(root, 2);
    const Node crate = root.AddChild("crate", ORIGIN + Vec3(1.5f, 3, 0));
    crate.Add<BoxCollider>(Vec3(0.4f, 0.4f, 0.4f));
    crate.Add<RigidBody>();
    const auto listener = crate.Add<Listener>();
    StepSeconds(3);
    EXPECT_THAT(listener->heard, ElementsAre("hit l"));
    EXPECT_NEAR(crate.Position().y - ORIGIN.y, 1.2f, 0.01f);

    crate.Destroy();
    l->mesh = LMesh(0.02f);
    Box("beyond", {1, 1, 0.2f}, {4, 4, 0.02f})->isTrigger = true;
    int throughTheGap = 0;
    for (int shot = 0; shot < 300; ++shot) {
        const Vec3 start{1, 1, Random::Range(-3.f, -0.5f)};
        const Vec3 crossing{Random::Range(0.1f, 1.9f), Random::Range(0.1f, 1.9f), 0};
        // With radius 0.05 and 0.01 to spare, a sphere clears the inner edges at 1 from 1.06 on,
        // and meets the L squarely up to 0.94 in x or y. Shots between, such as one at (1.03,
        // 1.5), may graze an edge and are skipped.
        const bool isInTheGap = crossing.x > 1.06f && crossing.y > 1.06f;
        if (!isInTheGap && crossing.x > 0.94f && crossing.y > 0.94f) continue;
        const auto ball = Ball(start, math::Normalized(crossing - start) * 45.f);
        ball->useGravity = false;
        Step(12);
        const auto& heard = ball->node.Get<Listener>()->heard;
        ASSERT_EQ(ball->node.Position().z < 0, !isInTheGap) << shot;
        ASSERT_EQ(heard.empty() ? "" : heard[0], isInTheGap ? "into beyond" : "hit l") << shot;
        throughTheGap += isInTheGap;
        ball->node.Destroy();
        Step();
    }
    // The gap takes (0.84 / 1.8) squared, about 0.22, of the crossing points, some 65 shots of
    // 300. The floor of 30 makes sure that case was truly tried.
    EXPECT_GT(throughTheGap, 30);
}

TEST_F(PhysicsTest, AMeshTriggerNoticesWhatCrossesItAndBadTrianglesAreLeftOut) {
    const auto l = StandingL(root, 0.02f);
    l->isTrigger = true;
    const auto ball = Ball({0.5f, 0.5f, -2}, {0, 0, 40});
    const auto inTheGap = Ball({1.5f, 1.5f, -2}, {0, 0, 40});
    Step(10);
    EXPECT_THAT(ball->node.Get<Listener>()->heard, ElementsAre("into l", "out of l"));
    EXPECT_THAT(inTheGap->node.Get<Listener>()->heard, testing::IsEmpty());

    Mesh broken;
    for (const Vec3& at : {Vec3(0, 0, 0), Vec3(1, 0, 0), Vec3(0, 1, 0), Vec3(2, 0, 0)})
        broken.vertices.push_back({.position = at});
    // One sound triangle, then one whose corners lie on a line, one that names vertex 9 of 4, and
    // a single index left over. Only the first counts as a piece.
    broken.indices = {0, 1, 2, 0, 1, 3, 0, 1, 9, 2};
    l->mesh = Share(broken);
    EXPECT_EQ(l->PieceCount(), 1);
    l->mesh = nullptr;
    EXPECT_EQ(l->PieceCount(), 0);
    Step();
}

TEST_F(PhysicsTest, ACylinderStandsOnItsEndRollsOnItsSideAndIsRoundToCasts) {
    Ground();
    const auto can = [&](Vec3 at, Vec3 angles) {
        const Node node = root.AddChild("can", ORIGIN + at);
        node.SetEuler(angles);
        node.Add<CylinderCollider>(0.1f, 0.3f);
        return node.Add<RigidBody>();
    };
    const auto upright = can({-2, 0.15f, 0}, {});
    const auto lying = can({2, 0.1f, 0}, {0, 0, 90});
    lying->velocity = {0, 0, 1};
    StepSeconds(0.5f);
    EXPECT_GT(lying->node.Position().z, 0.3f);
    EXPECT_NEAR(math::Length(lying->angularVelocity) * 0.1f, math::Length(lying->velocity), 0.05f);
    StepSeconds(4);
    EXPECT_TRUE(upright->IsSleeping());
    EXPECT_THAT(upright->node.Position() - ORIGIN, IsNear(Vec3(-2, 0.15f, 0), 0.01f));
    EXPECT_LT(math::Angle(upright->node.Up(), math::UP), 1);

    const Vec3 diagonal = math::Normalized(Vec3(1, 0, 1));
    // The ray starts 1 away from the axis and meets the round side at 1 - 0.1 = 0.9. A box of the
    // same width would be met at its corner, at 0.86.
    const auto hit = Physics::Raycast({upright->node.Position() - diagonal, diagonal}, 2);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->distance, 0.9f, 1e-3f);
}

TEST_F(PhysicsTest, ACentreOfMassSetOffTheBaseTipsABoxOver) {
    Ground();
    for (const bool isOffset : {false, true}) {
        const Node node = root.AddChild("box", ORIGIN + Vec3(isOffset ? 3.f : 0.f, 0.5f, 0));
        node.Add<BoxCollider>();
        const auto body = node.Add<RigidBody>();
        // The base reaches 0.5 from the middle, so a centre of mass at 0.8 has nothing under it.
        if (isOffset) body->SetCenterOfMass({0.8f, 0, 0});
        StepSeconds(3);
        EXPECT_EQ(math::Angle(node.Up(), math::UP) > 45, isOffset);
        EXPECT_EQ(body->CenterOfMass(), Vec3(isOffset ? 0.8f : 0, 0, 0));
        body->ResetCenterOfMass();
        Step();
        EXPECT_EQ(body->CenterOfMass(), math::ZERO);
    }
}

TEST_F(PhysicsTest, ASleepingBodyHangsInTheAirUntilAMovingOneHitsIt) {
    const Node node = root.AddChild("sleeper", ORIGIN + Vec3(0, 2, 0));
    node.Add<SphereCollider>(0.05f);
    const auto sleeper = node.Add<RigidBody>();
    sleeper->isSwept = true;
    sleeper->velocity = {0, 3, 0};
    // Sleep overrides the upward speed given just before: the body must neither rise nor fall.
    sleeper->Sleep();
    // Adding a second body gives back the first. The two components are the collider and that
    // body.
    EXPECT_EQ(node.Add<RigidBody>(), sleeper);
    EXPECT_EQ(node.Components().size(), 2u);

    StepSeconds(2);
    EXPECT_TRUE(sleeper->IsSleeping());
    EXPECT_EQ(node.Position(), ORIGIN + Vec3(0, 2, 0));

    const auto ball = Ball({-1, 2, 0}, {4, 0, 0});
    ball->useGravity = false;
    StepSeconds(1);
    EXPECT_FALSE(sleeper->IsSleeping());
    EXPECT_GT(node.Position().x, 0.5f);
    EXPECT_LT(node.Position().y - ORIGIN.y, 2);
}

TEST_F(PhysicsTest, AMadeUpTriggerEntryReachesEachLiveComponentOfOneObject) {
    const Node target = root.AddChild("target");
    const auto heard = target.Add<Listener>(), deaf = target.Add<Listener>(), second = target.Add<Listener>();
    deaf->SetEnabled(false);
    target.AddChild("child").Add<Listener>();
    const Node flat = root.AddChild("flat");
    const auto box = flat.Add<BoxCollider2D>(Vec2(2, 1));

    // Delivery is immediate, without a step. Both enabled listeners of the node get it; the
    // disabled one and the child's do not.
    Physics::SendTriggerEnter(target, *box);
    EXPECT_THAT(heard->heard, ElementsAre("into flat"));
    EXPECT_THAT(second->heard, ElementsAre("into flat"));
    EXPECT_THAT(deaf->heard, testing::IsEmpty());
    EXPECT_THAT(target.Child(0).Get<Listener>()->heard, testing::IsEmpty());
}

TEST_F(PhysicsTest, AFlatBodySlidesByItsVelocityAndItsBoxStaysOutOfTheWorld) {
    const Node node = root.AddChild("flat", {1, 2, 5});
    node.SetLocalScale({2, 3, 1});
    const auto box = node.Add<BoxCollider2D>(Vec2(1, 0.5f), Vec2(0.5f, 0));
    const auto body = node.Add<RigidBody2D>();
    body->velocity = {6, -3};
    Physics::SetGravity({0, -20, 0});
    StepSeconds(1);
    EXPECT_THAT(node.Position(), IsNear(Vec3(7, -1, 5), 1e-3f));
    EXPECT_NEAR(math::Distance(body->Position(), Vec2(7, -1)), 0, 1e-3f);

    Time::SetScale(0);
    Step(10);
    Time::SetScale(1);
    const Bounds bounds = box->WorldBounds();
    // The ten steps at time scale 0 moved nothing. The box's offset and size follow the node's
    // scale: 7 + 0.5 * 2 = 8, and 1 * 2 by 0.5 * 3.
    EXPECT_THAT(bounds.center, IsNear(Vec3(8, -1, 5), 1e-3f));
    EXPECT_THAT(bounds.size, IsNear(Vec3(2, 1.5f, 0), 1e-3f));
    EXPECT_FALSE(Physics::Raycast({Vec3(8, -1, 0), math::FORWARD}, 10));
}

TEST_F(PhysicsTest, ACastCanPassThroughTheMoversOwnColliders) {
    const auto ball = Ball({0, 0, 1}, {});
    ball->node.AddChild("shell").Add<BoxCollider>(Vec3(0.3f, 0.3f, 0.3f));
    const auto wall = Box("wall", {0, 0, 2}, {4, 4, 0.1f});
    const Ray ray{ORIGIN, math::FORWARD};
    // The ball and its shell stand before the wall. Naming the ball's node leaves out its own
    // collider and the child's too.
    EXPECT_NE(Physics::Raycast(ray, 5)->collider.Get(), wall.Get());
    EXPECT_EQ(Physics::Raycast(ray, 5, ALL_LAYERS, ball->node)->collider.Get(), wall.Get());
    EXPECT_EQ(Physics::SphereCast(ray, 0.1f, 5, ALL_LAYERS, ball->node)->collider.Get(), wall.Get());
}

}  // namespace
}  // namespace brisken
