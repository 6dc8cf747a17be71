#include "challenge/DontGoThroughThings.h"

#include "ChallengeKitFixture.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/RigidBody2D.h"

namespace brisken {
namespace {

struct TriggerListener : Component {
    std::vector<std::string> heard;
    void OnTriggerEnter(Collider& other) override { heard.push_back(other.node.Name()); }
};

class DontGoThroughThingsTest : public ChallengeKitTest {
protected:
    static constexpr Vec3 START = DESK + Vec3(-1.5f, 1, 0);

    // A cube of half-size 0.05 flying along x at `perStep` a physics step, with nothing to slow it.
    Ref<RigidBody> Bullet(float perStep) {
        const Node bullet = root.AddChild("bullet", START);
        bullet.SetActive(false);
        bullet.Add<BoxCollider>(Vec3(0.1f, 0.1f, 0.1f));
        const auto body = bullet.Add<RigidBody>();
        body->useGravity = false;
        body->velocity = {perStep * 60, 0, 0};
        guard = bullet.Add<DontGoThroughThings>();
        bullet.SetActive(true);
        return body;
    }
    // A thin wall across x whose near face lies `ahead` of the start.
    Ref<BoxCollider> Wall(float ahead, bool trigger) {
        const Node wall = root.AddChild("wall", START + Vec3(ahead + 0.01f, 0, 0));
        const auto collider = wall.Add<BoxCollider>(Vec3(0.02f, 2, 2));
        collider->isTrigger = trigger;
        return collider;
    }

    Ref<DontGoThroughThings> guard;
};

TEST_F(DontGoThroughThingsTest, AFastBodyStopsJustInFrontOfAThinWall) {
    Wall(0.3f, false);
    const auto body = Bullet(0.5f);
    Step(10);
    EXPECT_NEAR(body->node.Position().x - START.x, 0.25f, 0.01f);

    // Moved 0.5 in one step, it is put back its half-size less the skin before the wall's face.
    body->isKinematic = true;
    body->node.SetPosition(START);
    guard->OnPhysicsStep();
    body->node.SetPosition(START + Vec3(0.5f, 0, 0));
    guard->OnPhysicsStep();
    EXPECT_FLOAT_EQ(guard->PartialExtent(), 0.045f);
    EXPECT_THAT(body->node.Position() - START, IsNear(Vec3(0.3f - 0.045f, 0, 0), 1e-4f));
}

// Its own collider lies at the far end of every cast; a cast that met it would set the body back by about twice its
// half-size at every fast step.
TEST_F(DontGoThroughThingsTest, InTheOpenAFastOrSlowBodyKeepsItsWholeWay) {
    for (const float perStep : {0.03f, 0.2f}) {
        const auto body = Bullet(perStep);
        Step(11);  // it starts moving in the first
        EXPECT_NEAR(body->node.Position().x - START.x, 11 * perStep, 1e-3) << perStep;
        body->node.Destroy();
        Step();
    }
}

TEST_F(DontGoThroughThingsTest, ATriggerThatAStepJumpsOverStillHearsTheEntry) {
    const auto listener = Wall(0.3f, true)->node.Add<TriggerListener>();
    const auto body = Bullet(0.5f);
    Step(3);
    EXPECT_EQ(listener->heard, std::vector<std::string>{"bullet"});
    EXPECT_NEAR(body->node.Position().x - START.x, 1.5f, 1e-3);
}

TEST_F(DontGoThroughThingsTest, InTwoDimensionsAFlatBodyIsPutBackBeforeAWallAndTellsATriggerItPassed) {
    const Vec2 start{START.x, START.y};
    const Node wall = root.AddChild("wall", {start.x + 0.31f, start.y, 0});
    wall.Add<BoxCollider>(Vec3(0.02f, 2, 2));
    const Node curtain = root.AddChild("curtain", {start.x - 0.29f, start.y, 0});
    curtain.Add<BoxCollider>(Vec3(0.02f, 2, 2))->isTrigger = true;
    const auto listener = curtain.Add<TriggerListener>();

    const Node chip = root.AddChild("chip", {start.x, start.y, 0});
    chip.SetActive(false);
    chip.Add<BoxCollider2D>(Vec2(0.1f, 0.2f));
    const auto body = chip.Add<RigidBody2D>();
    const auto flat = chip.Add<DontGoThroughThings>();
    flat->m2DFlg = true;
    chip.SetActive(true);
    Step();
    EXPECT_FLOAT_EQ(flat->MinimumExtent(), 0.05f);

    body->SetPosition(start + Vec2(0.5f, 0));
    flat->OnPhysicsStep();
    EXPECT_NEAR(body->Position().x - start.x, 0.3f - 0.045f, 1e-4);

    body->SetPosition(start + Vec2(-0.5f, 0));
    flat->OnPhysicsStep();
    EXPECT_EQ(listener->heard, std::vector<std::string>{"chip"});
    EXPECT_NEAR(body->Position().x - start.x, -0.5f, 1e-4);
}

}  // namespace
}  // namespace brisken
