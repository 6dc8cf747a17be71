/*
 * Runs a fireworks manager frame by frame and checks when it launches shells, which types it
 * picks, how a shell passes from rocket to burst, and how shells end. The fixture adds one manager
 * and steps a frame so that it has started before a test changes its settings. Tests then switch
 * on the wanted types, step the time and read the manager's list of launched shells. A shell can
 * outlive its place in that list, so the tests about endings hold a Ref to the shell itself and
 * watch for it to turn false.
 */
#include "engine/effects/ParticleSystem.h"
#include "frame/AudioManager.h"
#include "frame/SceneManager.h"
#include "support/GameTest.h"
#include "tournament/FireWorksEffect.h"
#include "tournament/FireWorksManager.h"
#include "tournament/templates/TournamentTemplates.h"

namespace brisken {
namespace {

class FireWorksTest : public GameTest {
protected:
    // Set in the constructor because the base class's SetUp runs after it.
    FireWorksTest() { options.isOffline = true; }

    void SetUp() override {
        GameTest::SetUp();
        fireworks = AddFireWorks(SceneManager::Instance()->node, {375, 200}, {500, 300});
        Step();  // it starts
    }

    // Turns off all types before turning on the listed ones, since the manager keeps its switches
    // from one call to the next. An empty list therefore leaves nothing to launch.
    void Play(float rate, std::initializer_list<int> types) {
        fireworks->Clear();
        for (int type = 0; type < fireworks->FireworksTypeNum(); ++type) fireworks->SetIsCreateEffective(false, type);
        for (int type : types) fireworks->SetIsCreateEffective(true, type);
        fireworks->createRate = rate;
        fireworks->IsPlay(true);
    }

    int Launched() const { return static_cast<int>(fireworks->createEffectList.size()); }

    Ref<FireWorksManager> fireworks;
};

// The interval is 10 / createRate seconds: rate 10 gives one launch a second, so there is still
// one shell at 0.9 s and a second by 1.1 s.
TEST_F(FireWorksTest, TheFirstLaunchComesAtOnceAtTheCallersRateAndThenOneAnInterval) {
    ASSERT_EQ(fireworks->FireworksTypeNum(), 4);
    Play(10, {0});
    Step();
    EXPECT_EQ(Launched(), 1);
    // The bang waits for the rocket's end.
    const float rocketLife = fireworks->createEffectList.front()->GetData()[0]->lifetime.high;
    const Ref<AudioManager> audio = AudioManager::Instance();
    Step(2);
    EXPECT_TRUE(audio->IsSePlaying(Se::FIREWORKS_SHOOT_UP));
    EXPECT_FALSE(audio->IsSePlaying(Se::FIREWORKS_EXPLO));
    StepSeconds(rocketLife);
    EXPECT_TRUE(audio->IsSePlaying(Se::FIREWORKS_EXPLO));
    // Takes off the time already spent on the rocket, so that the check falls about 0.9 s after
    // the launch.
    StepSeconds(0.9f - rocketLife);
    EXPECT_EQ(Launched(), 1);
    StepSeconds(0.2f);
    EXPECT_EQ(Launched(), 2);

    // At the rate that it started with, the first launch waits a frame.
    fireworks->IsPlay(false);
    fireworks->createRate = 1;
    // Called by hand so that the manager starts over with rate 1, the rate that Play then asks
    // for.
    fireworks->OnStart();
    Play(1, {0});
    Step();
    EXPECT_EQ(Launched(), 0);
    Step();
    EXPECT_EQ(Launched(), 1);
}

TEST_F(FireWorksTest, WithoutLoopingLaunchingEndsOneSecondIn) {
    fireworks->IsLoop(false);
    fireworks->createTime = 1;
    Play(100, {0});
    StepSeconds(2);
    const int launched = Launched();
    // Rate 100 means a launch each 0.1 s, about ten in the one second of createTime. The margin of
    // one allows for where the frames fall.
    EXPECT_GE(launched, 9);
    EXPECT_LE(launched, 11);
    StepSeconds(1);
    EXPECT_EQ(Launched(), launched);
}

TEST_F(FireWorksTest, AnIndexOutOfRangeTurnsOnTheNearestTypeAndNoTypeMeansNoLaunch) {
    Play(10, {});
    StepSeconds(1);
    EXPECT_EQ(Launched(), 0);

    // There are four types, 0 to 3, so 7 is brought down to 3.
    fireworks->SetIsCreateEffective(true, 7);
    EXPECT_TRUE(fireworks->isCreateEffective[3]);
    StepSeconds(3);
    EXPECT_GE(Launched(), 2);
    EXPECT_EQ(fireworks->createFirworksType, 3);
}

TEST_F(FireWorksTest, EachShellBurstsWhenItsStretchedRocketEndsInTheColoursThatItWasGiven) {
    Play(10, {1});
    Step();
    ASSERT_EQ(Launched(), 1);
    const Ref<FireWorksEffect> shell = fireworks->createEffectList.front();
    ASSERT_EQ(shell->GetParticleNum(), 3);
    // The rocket's 1.05 s are stretched by a factor from 0.8 to 1.2, giving 0.84 to 1.26 s; the
    // 1e-4 absorbs float rounding.
    const float rocketLife = shell->GetData()[0]->lifetime.high;
    EXPECT_GE(rocketLife, 1.05f * 0.8f - 1e-4f);
    EXPECT_LE(rocketLife, 1.05f * 1.2f + 1e-4f);
    // The ring is white in the template and shares the rocket's colour; the crackle has one of its own.
    EXPECT_EQ(shell->GetColor(1).r, shell->GetColor(0).r);
    EXPECT_NE(shell->GetColor(2).r, shell->GetColor(0).r);
    for (int system = 0; system < 3; ++system) {
        const Color colour = shell->GetColor(system);
        EXPECT_GE(std::min({colour.r, colour.g, colour.b}), 0.5f) << system;
    }

    const Ref<ParticleSystem> ring = shell->GetParticle()[1];
    const int ringStars = shell->GetParticle()[0]->onDeathBurst;
    // With no stars the count after the burst would match trivially.
    ASSERT_GT(ringStars, 0);
    StepSeconds(rocketLife - 0.1f);
    EXPECT_EQ(ring->ParticleCount(), 0);
    StepSeconds(0.2f);
    EXPECT_EQ(ring->ParticleCount(), ringStars);
    // The ring's stars die where they flew, and crackle there.
    StepSeconds(ring->settings.lifetime.high + 0.1f);
    EXPECT_GT(shell->GetParticle()[2]->ParticleCount(), 0);
}

TEST_F(FireWorksTest, FadingEndsEveryShellSoonerAndEachDestroysItselfInTime) {
    Play(10, {0});
    StepSeconds(1.5f);
    // At one launch a second, 1.5 s hold the launches at about 0 and 1 s. The first shell has
    // burst by then, so the fade has stars to act on.
    ASSERT_EQ(Launched(), 2);
    const Ref<FireWorksEffect> first = fireworks->createEffectList.front();
    const Ref<ParticleSystem> burst = first->GetParticle()[1];
    ASSERT_GT(burst->ParticleCount(), 0);
    fireworks->IsPlay(false);
    fireworks->FadeOut(5);
    StepSeconds(0.35f);
    EXPECT_EQ(burst->ParticleCount(), 0);

    const Ref<FireWorksEffect> second = fireworks->createEffectList.back();
    // The first shell is already well into its life here, so a whole DestroyTime is ample. The
    // second was launched about a second later and gets one second more.
    StepSeconds(first->node.Get<FireWorksDestroyScript>()->DestroyTime);
    EXPECT_FALSE(first);
    StepSeconds(1);
    EXPECT_FALSE(second);
}

TEST_F(FireWorksTest, PlayingAgainForgetsTheOldShellsWhichStillEndByThemselvesAndClearEndsTheRest) {
    Play(10, {2});
    Step();
    const Ref<FireWorksEffect> old = fireworks->createEffectList.front();
    fireworks->IsPlay(false);
    fireworks->IsPlay(true);
    EXPECT_EQ(Launched(), 0);
    StepSeconds(1.05f);
    EXPECT_EQ(Launched(), 1);
    fireworks->Clear();
    Step();
    EXPECT_EQ(Launched(), 0);
    // The restart had dropped this shell from the list, so Clear did not reach it and its own
    // timer has to end it.
    EXPECT_TRUE(old);
    StepSeconds(old->node.Get<FireWorksDestroyScript>()->DestroyTime + 0.1f);
    EXPECT_FALSE(old);

    Play(10, {0});
    Step();
    fireworks->node.SetActive(false);
    // Read without a step: deactivating the node empties the list at once.
    EXPECT_EQ(Launched(), 0);
}

}  // namespace
}  // namespace brisken
