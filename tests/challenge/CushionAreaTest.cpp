/*
 * Checks the stage gimmicks that react when the shuttle or an object enters or rests in a trigger
 * zone: slowing it, counting bounces, taking away the player's return, or marking a hit with an
 * effect and a sound. The tests share one pattern: build a zone on the desk, set its flags, place
 * the shuttle by hand, step the clock, then read the result from the component, the shuttle or the
 * racket. Failure of an attempt shows in the static Scene_Challenge::IsStageOnceFailed, so a test
 * that goes on after a failure must clear it itself.
 */
#include "challenge/CushionArea.h"

#include "ChallengeKitFixture.h"
#include "challenge/BallOperation.h"
#include "challenge/ChallengeHitCheck.h"
#include "challenge/InvisibleArea.h"
#include "engine/effects/ParticleSystem.h"
#include "rally/racket/Racket.h"

namespace brisken {
namespace {

using CushionAreaTest = ChallengeKitTest;

// The entry divides the speed by REDUCE_SPEED_HIT, so 2 becomes 1. The resting part then starts
// from a crawl of 0.01, which moves the shuttle at most 0.01 in the second and so keeps it inside.
TEST_F(CushionAreaTest, AnEntryHalvesTheShuttlesSpeedAndRestingInsideSlowsItEveryTenthOfASecond) {
    const auto cushion = Zone("cushion", {0, 0.5f, 0}, {1, 1, 1}, true).Add<CushionArea>();
    cushion->IS_HIT_EFFECT = cushion->IS_BALL_CHECK = true;
    cushion->REDUCE_SPEED_HIT = 2;
    shuttle->node.SetPosition(DESK + Vec3(0, 0.5f, -0.7f));
    shuttle->rigid->velocity = {0, 0, 2};
    StepSeconds(0.25f);
    EXPECT_THAT(shuttle->rigid->velocity, IsNear(Vec3(0, 0, 1), 1e-4f));

    cushion->IS_HIT_EFFECT = false;
    cushion->IS_STAY_EFFECT = true;
    shuttle->rigid->velocity = {0, 0, 0.01f};
    StepSeconds(1);
    // Ten slow-downs by 1.1 in a second, give or take one for where the frames fall.
    const float lost = 0.01f / shuttle->rigid->velocity.z;
    // The bounds are 1.1 to the 9th, about 2.36, and to the 11th, about 2.85; ten slow-downs give
    // about 2.59.
    EXPECT_GT(lost, std::pow(1.1f, 9.f) - 1e-3f);
    EXPECT_LT(lost, std::pow(1.1f, 11.f) + 1e-3f);
    EXPECT_TRUE(cushion->CheckEffectedDecay(shuttle->node));

    // The handle is copied first because it is still needed after its object is destroyed. A
    // destroyed object must no longer count as resting inside.
    const Node gone = shuttle->node;
    gone.Destroy();
    Step(2);
    EXPECT_FALSE(cushion->CheckEffectedDecay(gone));
}

TEST_F(CushionAreaTest, TwoObjectsRestingInOneCushionAreSlowedOnIntervalsOfTheirOwn) {
    if (!IsStageLookupBuilt()) GTEST_SKIP() << "the stage does not yet say which listed object a contact is";
    const auto cushion = Zone("cushion", {0, 0.2f, 0}, {3, 0.4f, 3}, true).Add<CushionArea>();
    cushion->IS_STAY_EFFECT = cushion->IS_OBJ_CHECK = true;
    const auto first = StageObj("first", {-0.5f, 0, 0}, {0.2f, 0.2f, 0.2f}, GameDataParams::TAG_OBJECT);
    Release(first);
    // These steps set the two entries apart. Released together, both objects could carry the same
    // interval and the inequality below would fail.
    Step(3);
    const auto second = StageObj("second", {0.5f, 0, 0}, {0.2f, 0.2f, 0.2f}, GameDataParams::TAG_OBJECT);
    Release(second);
    Step(2);
    ASSERT_TRUE(cushion->CheckEffectedDecay(first->node));
    ASSERT_TRUE(cushion->CheckEffectedDecay(second->node));
    EXPECT_NE(cushion->GetNowDecayInterval(first->node), cushion->GetNowDecayInterval(second->node));
    EXPECT_FALSE(cushion->CheckEffectedDecay(root));
}

using BallOperationTest = ChallengeKitTest;

// The count runs 1, then 0 at the reset, then 1 and 2, so the third touch of a pad does not fail
// until the fourth touch of all adds the second bounce.
TEST_F(BallOperationTest, TheTwoBounceNgFailsOnTheSecondCountedBounceAndAResetGivesANewAllowance) {
    const auto ng = root.AddChild("rules").Add<ChallengeCheckNg>();
    ng->IS_BALL_TWO_BOUND = true;
    const auto pad = Zone("pad", {-1, 0.2f, 0}, {0.4f, 0.4f, 0.4f}, true).Add<BallOperation>();
    pad->ADD_BOUND_CNT = 1;
    const auto reset = Zone("reset", {1, 0.2f, 0}, {0.4f, 0.4f, 0.4f}, true).Add<BallOperation>();
    reset->IS_HIT_BOUND_RESET = true;
    // Lifting the shuttle well clear after each touch makes the next placement a new entry instead
    // of a continued stay.
    const auto touch = [&](Node surface) {
        shuttle->node.SetPosition(surface.Position());
        Step(3);
        shuttle->node.SetPosition(DESK + Vec3(0, 3, 0));
        Step(2);
    };

    touch(pad->node);
    EXPECT_EQ(shuttle->GetBoundCnt(), 1);
    touch(reset->node);
    EXPECT_EQ(shuttle->GetBoundCnt(), 0);
    touch(pad->node);
    EXPECT_FALSE(Scene_Challenge::IsStageOnceFailed);
    touch(pad->node);
    EXPECT_EQ(shuttle->GetBoundCnt(), 2);
    EXPECT_TRUE(Scene_Challenge::IsStageOnceFailed);

    // Both the failure flag and the count are cleared, so a single touch worth two bounces has to
    // reach the limit from zero.
    Scene_Challenge::IsStageOnceFailed = false;
    shuttle->ResetBoundCnt();
    pad->ADD_BOUND_CNT = 2;
    touch(pad->node);
    EXPECT_TRUE(Scene_Challenge::IsStageOnceFailed);
}

TEST_F(BallOperationTest, AfterTheShuttleTouchesARacketGimmickThePlayerCannotReturnIt) {
    const Node rackets = root.AddChild("rackets");
    const auto player = rackets.AddChild("racket0").Add<Racket>();
    player->SetIsReceiveEnable(true);
    const auto gimmick = Zone("gimmick", {0, 0.2f, 0}, {0.4f, 0.4f, 0.4f}, true).Add<RacketOperation>();
    shuttle->node.SetPosition(gimmick->node.Position());
    Step(3);
    EXPECT_TRUE(player->IsReceiveEnable());

    gimmick->IS_DONT_RECEIVE = true;
    // The shuttle is still inside from the first check, so it must leave before the new flag can
    // be tried on a fresh entry.
    shuttle->node.SetPosition(DESK + Vec3(0, 3, 0));
    Step(2);
    shuttle->node.SetPosition(gimmick->node.Position());
    Step(3);
    EXPECT_FALSE(player->IsReceiveEnable());
}

using InvisibleAreaTest = ChallengeKitTest;

TEST_F(InvisibleAreaTest, AnEntryAreaReactsOncePerShuttleAndPlaysItsEffectWhereTheShuttleCameIn) {
    const Node areaNode = Zone("area", {0, 0.5f, 0}, {1, 1, 1}, true);
    // Kept inactive while its fields are set, so that the area does not run with half its
    // settings.
    areaNode.SetActive(false);
    const auto effect = areaNode.AddChild("effect").Add<ParticleSystem>();
    const auto area = areaNode.Add<InvisibleArea>();
    area->IS_MOMENT = area->IS_BALL_CHECK = area->IS_ONCE_ONLY_AT_STOCK = true;
    area->IS_PLAY_EFFECT = area->isPlaySe = true;
    area->contactEffect = effect;
    area->seIndex = Se::PANEL_HIT;
    areaNode.SetActive(true);

    // Off the centre by 0.2, so an effect left at its place in the area would not pass for one
    // moved to the entry point.
    const Vec3 entry = DESK + Vec3(0.2f, 0.5f, 0);
    shuttle->node.SetPosition(entry);
    Step(2);
    EXPECT_TRUE(area->IsHit());
    EXPECT_THAT(effect->node.Position(), IsNear(entry, 1e-4f));
    EXPECT_TRUE(audio->IsSePlaying(Se::PANEL_HIT));

    // Leaving does not rearm the area; the hit stands until the next serve is set up.
    shuttle->node.SetPosition(DESK + Vec3(0, 3, 0));
    Step(10);
    EXPECT_TRUE(area->IsHit());
    ServeSetUp();
    Step();
    EXPECT_FALSE(area->IsHit());
}

}  // namespace
}  // namespace brisken
