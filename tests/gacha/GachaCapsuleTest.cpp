/*
 * Tests the capsules of the gacha show: their outlines, opening, jumping, the list that deals out
 * their looks, and the slow motion set off by the shuttle. The fixture supplies a manager that
 * holds the single capsules and the capsule list. Openings, jumps and the list's setup run over
 * time, so the waits are taken from the capsules' own constants where a phase matters. A hit locks
 * the list against further hits until the manager starts a new game.
 */
#include "engine/core/Time.h"
#include "engine/render/MeshRenderer.h"
#include "gacha/GachaManagerTest.h"
#include "support/EngineTest.h"

namespace brisken {
namespace {

class GachaCapsuleTest : public GachaShowTest {
protected:
    GachaCapsule& Capsule(int i = 0) { return *manager->capsules[i]; }
};

TEST_F(GachaCapsuleTest, EachCapsuleOwnsItsOutlinesAndThePanelsAreItsOwn) {
    // Changing one capsule must leave its neighbour with the world outline, which would fail if
    // they shared a material.
    Capsule(0).OutlineUISetting();
    EXPECT_EQ(Capsule(0).mat1->material.outline, GachaCapsule::OUTLINE_UI);
    EXPECT_EQ(Capsule(0).mat2->material.outline, GachaCapsule::OUTLINE_UI);
    EXPECT_EQ(Capsule(1).mat1->material.outline, GachaCapsule::OUTLINE_WORLD);
    EXPECT_TRUE(Capsule(0).mat1->node.IsWithin(Capsule(0).node));
}

// A stop during the shake keeps the lids shut; a stop after it changes nothing.
TEST_F(GachaCapsuleTest, StoppingTheOpeningDuringTheShakeKeepsTheLidsShut) {
    const Vec3 shut = Capsule(0).upperLid.LocalPosition();
    Capsule(0).Open();
    // Still within the shake, so the stop comes before the lids have begun to move.
    StepSeconds(0.3f);
    Capsule(0).StopOpenCapsule();
    StepSeconds(1);
    EXPECT_THAT(Capsule(0).upperLid.LocalPosition(), IsNear(shut, 1e-4f));

    Capsule(1).OpenFive();
    // Just past the shake the lids are already moving. The stop comes too late, and after the lid
    // time they have travelled the full way.
    StepSeconds(GachaCapsule::SHAKE_TIME_FIVE + 0.1f);
    Capsule(1).StopOpenFiveCapsule();
    StepSeconds(GachaCapsule::LID_TIME);
    EXPECT_THAT(Capsule(1).upperLid.LocalPosition(), IsNear(Vec3(0.1f, GachaCapsule::LID_TRAVEL_FIVE, 0), 1e-3f));
}

TEST_F(GachaCapsuleTest, ASecondJumpWithinItsTimeDoesNothing) {
    StepSeconds(1);
    Capsule(0).Jump();
    Step();
    const float rising = Capsule(0).Rigid->velocity.y;
    EXPECT_GT(rising, 0.5f);
    Capsule(0).Jump();
    Step();
    // Without a new push the upward speed can only fall under gravity; a second jump would have
    // raised it again.
    EXPECT_LT(Capsule(0).Rigid->velocity.y, rising);
    StepSeconds(GachaCapsule::JUMP_TIME);
    EXPECT_FALSE(Capsule(0).jumpWaitFlg);
    EXPECT_EQ(Capsule(0).Rigid->constraints, RigidBody::FREE);
}

TEST_F(GachaCapsuleTest, TheListSetsUpEachLookOnceAndTakesOnlyTheFirstHit) {
    GachaCapsuleList& list = *manager->capsuleList;
    // The second round shows that setting up again deals each of the six kinds once more, with
    // none missing or doubled.
    for (int round = 0; round < 2; ++round) {
        list.StartRoutine(list.InitRoutine());
        StepSeconds(0.65f);
        std::vector<int> kinds;
        for (const auto& capsule : list.capsule) {
            ASSERT_TRUE(capsule);
            kinds.push_back(capsule->kindCapsule);
        }
        // The order of the kinds is left open, so a sorted copy is compared.
        std::vector<int> sorted = kinds;
        std::ranges::sort(sorted);
        EXPECT_EQ(sorted, (std::vector<int>{0, 1, 2, 3, 4, 5}));
    }

    list.HitCheck(2, list.capsule[2]->kindCapsule);
    EXPECT_TRUE(list.hitCheckFlg);
    EXPECT_FALSE(list.capsule[2]->Rigid->isKinematic);
    EXPECT_TRUE(list.capsule[3]->Rigid->isKinematic);
    // The flag from the first hit is still set, so this call must change neither the recorded
    // number nor which capsule is free to move.
    list.HitCheck(4, 0);
    EXPECT_EQ(list.hitNumCapsule, 2);
    EXPECT_FALSE(list.capsule[2]->Rigid->isKinematic);  // the second hit froze nothing more
    manager->GameStart();
    EXPECT_FALSE(list.hitCheckFlg);
}

// The trigger asks only for the shuttle's name, at full speed and before a hit; the slow motion gives the speed back.
TEST_F(GachaCapsuleTest, TheSlowMotionRunsOnceAtATimeAndGivesTheSpeedBack) {
    GachaCapsuleList& list = *manager->capsuleList;
    const auto trigger = Slot().AddChild("SlowMotion").Add<GachaSlowMotion>();
    trigger->capsuleList = manager->capsuleList;
    // Also a collider, but with another name, so it must not set off the slow motion.
    const auto other = Slot().AddChild("Other").Add<SphereCollider>();
    const auto shuttle = Shuttle().collider;

    trigger->OnTriggerEnter(*other);
    Step();
    EXPECT_EQ(Time::Scale(), 1);

    trigger->OnTriggerEnter(*shuttle);
    Step();
    EXPECT_EQ(Time::Scale(), GachaCapsuleList::SLOW_SCALE);
    trigger->OnTriggerEnter(*shuttle);  // a second, while slowed, is ignored
    driver->WaitUntil([] { return Time::Scale() == 1; }, 2.5f, "full speed");
    EXPECT_GT(Time::Elapsed(), 0);

    // Once a capsule has been hit, even the shuttle must leave the time at full speed.
    list.hitCheckFlg = true;
    trigger->OnTriggerEnter(*shuttle);
    Step();
    EXPECT_EQ(Time::Scale(), 1);
}

}  // namespace
}  // namespace brisken
