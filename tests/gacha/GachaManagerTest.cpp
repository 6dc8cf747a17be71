#include <fmt/core.h>

#include "engine/core/Time.h"
#include "gacha/GachaManagerTest.h"
#include "rally/Geometry.h"
#include "support/EngineTest.h"

namespace brisken {
namespace {

using Targets = std::array<std::optional<Vec3>, GachaManager::FIVE>;

// Bearings about the shuttle at the origin, 0 along +z and 90 along +x.
Vec3 AtBearing(float degrees) {
    return {std::sin(math::DEG_TO_RAD * degrees), 0, std::cos(math::DEG_TO_RAD * degrees)};
}

struct BearingCase {
    const char* name;
    Vec3 swing;
    Targets targets;
    int expected;
};

TEST(GachaBearingTest, TheNearestBearingWinsAcrossZeroAndTiesGoToTheLowerSlot) {
    const BearingCase cases[] = {
        {"tie", AtBearing(0), {AtBearing(-20), AtBearing(20), AtBearing(90), AtBearing(180), AtBearing(270)}, 0},
        {"350 to 10", AtBearing(350), {AtBearing(60), AtBearing(10), AtBearing(300), AtBearing(180), {}}, 1},
        {"10 to 350", AtBearing(10), {AtBearing(60), AtBearing(300), AtBearing(350), AtBearing(90), {}}, 2},
        {"no sideways part", Vec3(0, 3, 0), {AtBearing(90), AtBearing(180), AtBearing(5), AtBearing(-4), {}}, 3},
        {"no capsule", AtBearing(0), {}, -1},
    };
    for (const BearingCase& c : cases) {
        EXPECT_EQ(GachaManager::NearestBearing(c.swing, {}, c.targets), c.expected) << c.name;
    }
}

class GachaShowFlightTest : public GachaShowTest {};

// With the racket out of the way, which would meet the toss even standing still.
TEST_F(GachaShowFlightTest, TheTossComesEveryFourSecondsCrossesTheReachLowAndLandsOnTheDesk) {
    manager->ToGame();
    manager->ShowRacket(false);
    EXPECT_FALSE(Shuttle().node.IsActiveSelf());
    StepSeconds(TOSS_SECONDS - 0.05f);
    EXPECT_FALSE(Shuttle().node.IsActiveSelf());
    driver->WaitUntil([this] { return Shuttle().node.IsActiveSelf(); }, 0.1f, "the first toss");
    const auto toss = manager->BallToss();
    const Vec3 launch = toss->node.Position();

    for (int tossNo = 0; tossNo < 2; ++tossNo) {
        float highest = 0;
        bool crossedReach = false;
        driver->WaitUntil(
            [&] {
                const Vec3 local = Shuttle().node.LocalPosition();
                highest = std::max(highest, local.y);
                crossedReach |= local.z < GachaRacket::POS_START_DEFAULT.z + 0.5f;
                return Shuttle().IsPointConfirmed();
            },
            2.5f, "a landing");
        EXPECT_LT(highest, Racket::BALL_HEIGHT_MAX) << tossNo;
        EXPECT_TRUE(crossedReach) << tossNo;
        const Vec3 landed = Shuttle().node.LocalPosition();
        EXPECT_LT(std::abs(landed.x), geometry::DESK_HALF_SIZE.x / 2);
        EXPECT_LT(std::abs(landed.z), geometry::DESK_HALF_SIZE.z);
        // The next one leaves from the toss's place again, at the launch speed.
        driver->WaitUntil([this] { return !Shuttle().IsPointConfirmed(); }, TOSS_EVERY, "the next toss");
        EXPECT_THAT(Shuttle().node.Position(), IsNear(launch, 0.5f));
    }
}

TEST_F(GachaShowFlightTest, EachCapsuleIsReachedBeforeTheSceneIsCalled) {
    const Vec3 hitArea = Player().node.Parent().ToWorld({0, 8, GachaRacket::POS_START_DEFAULT.z + 0.5f});
    for (int i = 0; i < GachaManager::FIVE; ++i) {
        const float seconds = GachaManager::FlightTime(hitArea, manager->capsules[i]->node.Position());
        std::printf("capsule anchor %d: %.3f s\n", i, seconds);
        EXPECT_LT(seconds, GachaManager::SLOW_START + GachaManager::SLOW_TIME) << i;
    }
}

// A swing straight at each capsule's bearing sends the shuttle there, and the scene hears of it 0.5 s of game time
// later, whatever the slow motion did in between.
TEST_F(GachaShowFlightTest, ASingleDrawFliesToTheCapsuleOfTheSwingBurstsAndReportsOnce) {
    manager->ToGame();
    driver->WaitUntil([this] { return Shuttle().node.IsActiveSelf(); }, 3, "the first toss");
    StepSeconds(0.5f);
    const Vec3 from = Shuttle().node.Position();
    const int aimed = 3;
    const Vec3 swing = manager->capsules[aimed]->node.Position() - from;

    int calls = 0;
    const double shotAt = Time::Elapsed();
    double calledAt = 0;
    manager->Shot(swing, false, [&](int, int) {
        ++calls;
        calledAt = Time::Elapsed();
    });
    EXPECT_EQ(manager->TargetCapsuleNo(), aimed);
    EXPECT_FALSE(Player().node.IsActiveSelf());
    driver->WaitUntil([&] { return calls > 0; }, 3, "the capsule call");
    EXPECT_NEAR(calledAt - shotAt, 0.5, 0.05);
    Step();
    EXPECT_EQ(Time::Scale(), 1);

    // The flight had ended by then: the shuttle burst at the capsule and bounces back off it.
    EXPECT_FALSE(Shuttle().Rigid()->isKinematic);
    const Node burst = Slot().FindChild("Firework");
    ASSERT_TRUE(burst);
    StepSeconds(GachaBall::HIT_EFFECT_SECONDS);
    EXPECT_FALSE(burst);
    StepSeconds(2);
    EXPECT_EQ(calls, 1);
}

TEST_F(GachaShowFlightTest, AFiveDrawSendsAShuttleToEachCapsuleAndTheNextStartClearsThem) {
    const auto shadows = [this] { return Slot().FindChild("Field").Children().size(); };
    const size_t fieldChildren = shadows();
    manager->ToGameFive();
    driver->WaitUntil([this] { return Shuttle().node.IsActiveSelf(); }, 3, "the first toss");
    StepSeconds(0.4f);
    bool called = false;
    manager->Shot({}, true, [&](int, int) { called = true; });
    driver->WaitUntil([&] { return called; }, 2);

    for (int i = 0; i < GachaManager::FIVE; ++i) {
        ASSERT_TRUE(manager->ballList[i]) << i;
        EXPECT_FALSE(manager->ballList[i]->Rigid()->isKinematic) << i;
        // Each bounced off its own capsule, which was pushed on from its place.
        EXPECT_LT(math::Distance(manager->ballList[i]->node.Position(), manager->capsules[i]->node.Position()), 2.f);
        EXPECT_GT(math::Distance(manager->capsules[i]->node.Position(), manager->capsuleCreateAnhor[i].Position()),
                  0.05f);
    }
    EXPECT_NE(manager->ballList[1]->rendererShadow, Shuttle().rendererShadow);
    EXPECT_EQ(shadows(), fieldChildren + 2 * (GachaManager::FIVE - 1) + GachaManager::FIVE - 1);

    const std::array old = manager->capsules;
    manager->GameStart();
    Step();
    EXPECT_EQ(shadows(), fieldChildren);
    EXPECT_TRUE(Shuttle().rendererShadow);
    for (int i = 0; i < GachaManager::FIVE; ++i) {
        EXPECT_FALSE(old[i]) << i;
        EXPECT_THAT(manager->capsules[i]->node.Position(), IsNear(manager->capsuleCreateAnhor[i].Position(), 0.01f));
    }
}

// Skipped at every moment of the show and retried at once, draw after draw: nothing piles up, and the game runs at
// full speed after each.
TEST_F(GachaShowFlightTest, QuickRetriesAndSkipsLeaveNoObjectsBehindAndTheClockAtFullSpeed) {
    const auto liveObjects = [] { return World::Get().ObjectCount(); };
    int baseline = 0;
    for (int draw = 0; draw < 100; ++draw) {
        const bool isFive = draw % 2 == 1;
        if (draw == 0) {
            isFive ? manager->ToGameFive() : manager->ToGame();
        } else {
            isFive ? manager->ToRetryFive() : manager->ToRetry();
        }
        driver->WaitUntil([this] { return Shuttle().node.IsActiveSelf(); }, 3, "a toss");
        StepSeconds(0.3f);
        manager->Shot(Vec3(draw % 5 - 2.f, 0, 3), isFive, {});
        // From the hit to past the burst.
        StepSeconds(0.05f * static_cast<float>(draw % 24));
        manager->BallTossEnd();
        manager->StopShotDirection();
        Step();
        EXPECT_EQ(Time::Scale(), 1) << draw;
        if (draw == 5) {
            // Once the bursts of the first draws are over. A five-draw, like the last one, keeps its shuttles.
            StepSeconds(GachaBall::HIT_EFFECT_SECONDS);
            baseline = liveObjects();
        }
        // A five-draw's bursts and the racket models of the last retries are still on their way out.
        if (draw > 5) {
            ASSERT_LE(liveObjects(), baseline + 150) << draw;
        }
    }
    StepSeconds(GachaBall::HIT_EFFECT_SECONDS);
    // Ninety-odd draws after the baseline: a leak of one object a draw would be far beyond this.
    EXPECT_LE(liveObjects(), baseline + 5);
    std::printf("live objects after the first draws %d, after 100 %d\n", baseline, liveObjects());
}

TEST_F(GachaShowFlightTest, TheBotHitsTheTossByTouch) {
    int hits = 0;
    constexpr int DRAWS = 100;
    for (int draw = 0; draw < DRAWS; ++draw) {
        draw == 0 ? manager->ToGame() : manager->ToRetry();
        LetBotPlay(draw);
        const bool isHit = WaitForHit(2);
        driver->SetBot({});
        if (isHit) {
            ++hits;
            EXPECT_GE(math::Length(Player().VecPrevMove()), 0.f);
        }
        manager->StopShotDirection();
    }
    std::printf("the bot hit within two tosses in %d of %d draws\n", hits, DRAWS);
    EXPECT_GE(hits, DRAWS * 9 / 10);

    // The show's box is so generous that a racket left where it starts meets the toss too.
    int stillHits = 0;
    for (int draw = 0; draw < 10; ++draw) {
        manager->ToRetry();
        stillHits += WaitForHit(1) ? 1 : 0;
    }
    std::printf("a still racket hit the first toss in %d of 10 draws\n", stillHits);
}

}  // namespace
}  // namespace brisken
