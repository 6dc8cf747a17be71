/*
 * Tests rackets, shots, serves and scoring inside a running match, which is why each test first
 * enters an area. Input goes through the driver or the mouse, while Return and Throw put the
 * shuttle directly where a case needs it. Return computes a stroke at once, and its result can be
 * read without a step; Throw starts a real flight that no racket will answer. Positions are local
 * to the field, with side 0 at negative z and side 1 at positive z. Outcomes are read from the
 * racket, the shuttle's forecast, the score and the umpire's list of shots.
 */
#include "engine/input/Input.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "rally/Geometry.h"
#include "rally/RallyTest.h"
#include "rally/racket/RacketListManager.h"

namespace brisken {
namespace {

using namespace geometry;

constexpr Vec3 COURT{COURT_WIDTH, 0, COURT_DEPTH};

class RacketTest : public RallyTest {
protected:
    // Has that side return a shuttle from there, after a swing with that vector.
    static void Return(int side, Vec3 from, Vec2 swing) {
        Racket& racket = RacketOf(side);
        Shuttle().node.SetLocalPosition(from);
        // Set for each call, so that a shot does not start with the drag left from an earlier one
        // on the same shuttle.
        Shuttle().Rigid()->drag = Ball::DRAG_BASE;
        // The swing's y becomes z, along the court. The division sets the scale of the tables
        // below: a swing of {0, 7.1} goes in as a move of 0.71.
        racket.UpdateVecPrevMove(Vec3(swing.x, 0, swing.y) / 10.f, {});
        racket.NormalShot(&Shuttle(), CAC::MFM()->SurfacePos(), COURT);
    }

    // Puts the shuttle in play as that side's shot, with nobody to return it.
    void Throw(int side, Vec3 from, Vec3 velocity) {
        // The wait comes first, as the lines after it take the serve away from whoever holds it. A
        // throw is thus always made from the start of a point.
        UntilServe();
        CAC::MRM()->ServeRacket()->SetIsServe(false);
        for (int no : {0, 1}) RacketOf(no).SetIsReceiveEnable(false);
        Shuttle().node.SetLocalPosition(from);
        Shuttle().Standby(false);
        // Makes that side the last hitter, to whom the landing is then reckoned.
        Shuttle().SetRacketHit(side, CAC::MFM()->SurfacePos().y, false);
        // With an empty velocity the shuttle simply drops from where it was put.
        Shuttle().Rigid()->velocity = velocity;
    }

    // Depends on where the camera is now, so the result goes stale when the camera moves and has
    // to be worked out again.
    static Vec2 OnScreen(Vec3 fieldPoint) {
        return Vec2(CAC::MFM()->StageCamera()->WorldToScreen(FIELD_ORIGIN + fieldPoint));
    }
};

TEST_F(RacketTest, AnswersATouchInTheFrameItArrives) {
    EnterArea(1);
    UntilServe();
    const Vec3 before = RacketOf(0).node.LocalPosition();
    const Vec3 target{0.3f, before.y, -2.9f};

    // The finger goes 0.4 ahead of the target, because the racket is held that far behind it. One
    // frame covers five sixths of the way: from z -3.5 to -2.9 the racket would get to -3.0.
    driver->FingerDown(0, OnScreen({target.x, SURFACE_HEIGHT, target.z + 0.4f}));
    Step();
    EXPECT_LT(math::Distance(RacketOf(0).node.LocalPosition(), math::Lerp(before, target, 5.f / 6)), 0.02f);

    // Less the 0.4, this would put the racket at z 1.6, across the net. It stops at -0.7 on its
    // own side instead.
    driver->FingerMove(0, OnScreen({0, SURFACE_HEIGHT, 2}));
    Step(10);
    EXPECT_FLOAT_EQ(RacketOf(0).node.LocalPosition().z, -0.7f);
}

// A finger holds the racket a little behind it, so as not to hide it, and drags it there. A mouse pointer hides
// nothing, so the racket rides right under it, and a press puts it there at once, which is not a swing.
TEST_F(RacketTest, TheRacketRidesUnderAMousePointerAndAPressIsNotASwing) {
    EnterArea(1);
    UntilServe();
    const auto onDesk = [](Vec3 point) { return Vec2(point.x, point.z); };
    const Vec2 pressed{0.3f, -2.9f}, dragged{0.1f, -2.4f};
    for (const bool isMouse : {false, true}) {
        SCOPED_TRACE(isMouse ? "mouse" : "finger");
        const Vec2 behind{0, isMouse ? 0 : 0.4f};
        // Read before the press, as the finger's first step is measured from here. In the mouse's
        // round it is where the finger left the racket.
        const Vec2 before = onDesk(RacketOf(0).node.LocalPosition());
        const Vec2 point = OnScreen({pressed.x, SURFACE_HEIGHT, pressed.y});
        isMouse ? Input::Get().MouseDown(point) : driver->FingerDown(0, point);
        Step();
        const Vec2 at = onDesk(RacketOf(0).node.LocalPosition());
        if (isMouse) {
            EXPECT_LT(math::Distance(at, pressed), 0.01f);
            EXPECT_EQ(RacketOf(0).VecPrevMove(), Vec3());
        } else {
            EXPECT_LT(math::Distance(at, math::Lerp(before, pressed - behind, 5.f / 6)), 0.01f);
            // The racket's way to the finger counts as movement, unlike the jump to the mouse
            // above, which leaves the vector at zero.
            EXPECT_GT(math::Length(RacketOf(0).VecPrevMove()), 1);
        }

        // The camera moves meanwhile, so the pointer is kept on the place.
        for (int frame = 0; frame < 10; ++frame) {
            const Vec2 next = OnScreen({dragged.x, SURFACE_HEIGHT, dragged.y});
            isMouse ? Input::Get().MouseMove(next) : driver->FingerMove(0, next);
            Step();
        }
        EXPECT_LT(math::Distance(onDesk(RacketOf(0).node.LocalPosition()), dragged - behind), 0.01f);
        // Lets go before the next round, so that the mouse starts with a press of its own.
        isMouse ? Input::Get().MouseUp() : driver->FingerUp(0);
        Step();
    }
}

// The camera must come round in time, also from the far side of a serve.
TEST_F(RacketTest, EveryCornerOfTheNearCourtIsOnScreenWhenTheShuttleArrives) {
    EnterArea(5);
    for (float x : {-COURT_WIDTH / 2, COURT_WIDTH / 2}) {
        for (float z : {-1.f, -COURT_DEPTH}) {
            const Vec3 corner{x, SURFACE_HEIGHT, z}, surface = CAC::MFM()->SurfacePos();
            // Starts from the opposite side in x, so that the flight crosses the court.
            Throw(1, {-x, 7.7f, 2.5f}, {});
            // None of the arguments to CalcInitialVelocity names the corner, so the mark has to be
            // set before the call.
            Shuttle().SetForecastDropPos(FIELD_ORIGIN + corner);
            RacketOf(1).CalcInitialVelocity(surface + Vec3(0, 2, 0), &Shuttle(), surface, COURT);
            // The moment that counts is when the shuttle is below the net's top and falling, not
            // when it passes that height on its way up.
            Until([] { return Shuttle().node.LocalPosition().y < NET_TOP && Shuttle().Rigid()->velocity.y < 0; });

            const Rect aboveBanner{0, 100, LAYOUT_SIZE.x, LAYOUT_SIZE.y - 100};
            EXPECT_TRUE(aboveBanner.Contains(OnScreen(corner))) << x << " " << z << " shows at " << OnScreen(corner).x;
        }
    }
}

TEST_F(RacketTest, AFingerHeldStillOrFlickedTooEarlyDoesNotServe) {
    EnterArea(1);
    const Vec2 behind = OnScreen({1.1f, SURFACE_HEIGHT, -3.1f}), ahead = OnScreen({1.1f, SURFACE_HEIGHT, -1.5f});
    // Made before the serve is ready, and must not be remembered once it is.
    driver->Drag(behind, ahead, 10);
    UntilServe();
    // The same flick as the last one in this test, but made the moment the serve is ready, when it
    // does not count yet. The second spent holding still gives the serve time to accept it.
    driver->Drag(behind, ahead, 10);
    EXPECT_TRUE(RacketOf(0).IsServe());

    driver->FingerDown(0, OnScreen({1.1f, SURFACE_HEIGHT, -2.3f}));
    StepSeconds(1);
    driver->FingerUp(0);
    Step();
    EXPECT_TRUE(RacketOf(0).IsServe());

    driver->Drag(behind, ahead, 10);
    EXPECT_FALSE(RacketOf(0).IsServe());
}

TEST_F(RacketTest, ServesGoDiagonallyFromEitherCourtOfEitherSide) {
    EnterArea(5);
    SetBots({{.returns = false}});
    // The points given at the end of each round bring about this order. Side 0 serves from the
    // right at 0-0, wins and serves from the left at 1-0. It then loses, so side 1 serves from the
    // left at 1-1, wins, and serves from the right with 2 points.
    for (const auto& [server, fromRight] : {std::pair{0, true}, {0, false}, {1, false}, {1, true}}) {
        SCOPED_TRACE(testing::Message() << "side " << server << (fromRight ? " right" : " left"));
        UntilServe();
        ASSERT_EQ(CAC::MRM()->ServeRacketNo(), server);
        // The number of shots so far is also the index that the coming serve will have.
        const size_t serve = umpire->shots.size();
        Until([&] { return umpire->shots.size() > serve; });

        const Umpire::Shot shot = umpire->shots[serve];
        // Side 1 faces the other way, so its right is at negative x. For its serve from the left,
        // forward is -1 and right is -1 * -1 = 1: it must start at x >= 0 and be aimed at x <= 0.
        const float forward = server == 0 ? 1 : -1, right = forward * (fromRight ? 1 : -1);
        EXPECT_GE(shot.start.x * right, 0);
        EXPECT_LE(shot.forecast.x * right, 0);
        EXPECT_NEAR(shot.forecast.z * forward, 0.65f * COURT_DEPTH, 0.01f);
        Shuttle().ConfirmedPoint(server == 0 && fromRight ? 0 : 1);
        Until([] { return !Match().IsPointCnt(); });
    }
}

TEST_F(RacketTest, HeightAndSwingChooseTheShot) {
    constexpr float HIGH = NET_TOP + 0.3f, LOW = NET_TOP - 0.3f;
    // Above the net the rows agree with a limit of 7 on |x| + |y|: {0, 6.9} is normal, while {-4,
    // 4} makes 8 and is a smash. Below it they agree with a limit near 5.5 on x + y with the signs
    // kept: {2, 4} makes 6 and is a high clear, but {-2, 7} makes 5 and stays a drop. The depth is
    // a share of COURT_DEPTH.
    const struct {
        float height;
        Vec2 swing;
        ShotType shot;
        float depth;
    } cases[] = {
        {HIGH, {0, 0}, ShotType::NORMAL, 0.65f},       {HIGH, {0, 6.9f}, ShotType::NORMAL, 0.85f},
        {HIGH, {0, 7.1f}, ShotType::SMASH, 0.65f},     {HIGH, {-4, 4}, ShotType::SMASH, 0.65f},
        {LOW, {0, 1}, ShotType::DROP, 0.3f},           {LOW, {0, 5.4f}, ShotType::DROP, 0.5f},
        {LOW, {0, 5.6f}, ShotType::HIGH_CLEAR, 0.75f}, {LOW, {2, 4}, ShotType::HIGH_CLEAR, 0.75f},
        {LOW, {-2, 7}, ShotType::DROP, 0.5f},          {LOW, {0, 10}, ShotType::HIGH_CLEAR, 0.85f},
    };
    EnterArea(1);
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "height " << c.height << ", swing " << c.swing.x << " " << c.swing.y);
        Return(0, {0, c.height, -2}, c.swing);
        EXPECT_EQ(RacketOf(0).GetShotType(), c.shot);
        // A smash's mark is where it really meets the desk, a little short of its aim.
        const float shortfall = c.shot == ShotType::SMASH ? 0.128f : 0;
        EXPECT_NEAR(Shuttle().ForecastDropPos().z, c.depth * COURT_DEPTH - shortfall, 0.002f);
    }
}

TEST_F(RacketTest, AFingerCanPlayEachOfTheFourShots) {
    EnterArea(50);
    for (ShotType shot : {ShotType::NORMAL, ShotType::SMASH, ShotType::HIGH_CLEAR, ShotType::DROP}) {
        SetBots({{.shot = shot}});
        // Shots before this index belong to earlier rounds and must not satisfy this one.
        const size_t first = umpire->shots.size();
        const auto isIt = [shot](const Umpire::Shot& played) { return played.side == 0 && played.type == shot; };
        const auto isPlayed = [&] { return std::any_of(umpire->shots.begin() + first, umpire->shots.end(), isIt); };
        // Running out of time fails this shot alone, and the loop goes on to the next.
        EXPECT_NO_THROW(Until(isPlayed, 30)) << Racket::ShotName(shot);
    }
}

// A smash from high up near the net aims below its own landing point, where the launch has no solution.
TEST_F(RacketTest, EveryLaunchIsFiniteBoundedAndForward) {
    EnterArea(1);
    const auto expectSound = [](const char* what, Vec3 from) {
        const Vec3 velocity = Shuttle().Rigid()->velocity;
        // Side 0 plays towards positive z. The small allowance admits a launch that goes straight
        // up or down but for rounding.
        EXPECT_TRUE(math::IsFinite(velocity) && math::Length(velocity) <= Racket::MAX_LAUNCH_SPEED + 0.01f &&
                    velocity.z > -0.001f)
            << what << " from height " << from.y << " at " << from.z;
    };
    for (float z : {0.f, -0.05f, -0.3f, -0.9f, -2.f, -3.5f}) {
        for (float y : {7.25f, 7.85f, 8.f, 8.5f, 8.8f}) {
            const Vec3 from{1, y, z};
            for (float swing : {1.f, 10.f}) {
                Return(0, from, {0, swing});
                expectSound("a return", from);
            }
            for (int i = 0; i < 10; ++i) {
                Shuttle().node.SetLocalPosition(from);
                // Qualified with Racket::, so the base class's version runs whatever MainRacket
                // does under that name.
                RacketOf(0).Racket::MissShot(&Shuttle(), CAC::MFM()->SurfacePos(), COURT, true, 1);
                expectSound("a miss", from);
            }
        }
    }
}

TEST_F(RacketTest, ASmashLandsOnItsMarkWhateverTheRacketsPower) {
    EnterArea(5);
    for (const Vec3& from : {Vec3(0, 8.8f, -0.9f), Vec3(0, 8.8f, -2)}) {
        float shorter = 0;
        // Must rise, because each landing is compared with the one before it.
        for (float power : {0.88f, 1.f, 1.2f}) {
            Throw(0, from, {});
            // Set before the stroke, which is what works out the launch.
            RacketOf(0).SetSmashPower(power);
            Return(0, from, {0, 10});
            Until([] { return Shuttle().IsPointConfirmed(); });

            const Umpire::Shot& smash = umpire->shots.back();
            ASSERT_TRUE(smash.landing);
            EXPECT_NEAR(smash.landing->z, smash.forecast.z, 0.15f) << "power " << power << " from " << from.z;
            // std::exchange hands back the previous landing and stores this one, so more power
            // must land a little farther, though still within 0.15 of the mark. The starting 0 is
            // the net, which the first smash has to clear.
            EXPECT_GT(smash.landing->z, std::exchange(shorter, smash.landing->z));
        }
    }
}

TEST_F(RacketTest, LandingsOutsAndNetsScoreForTheRightSide) {
    // As the near side's shots; the far side's are their mirror images.
    const struct {
        // The two rows at the back line pin its limit: 0.04 beyond COURT_DEPTH is still in, 0.05
        // is out. Rows without a call-out leave it null, and none is waited for.
        const char* what;
        Vec3 from, velocity;
        bool scores;
        const char* callOut;
    } cases[] = {
        {"in the court", {0, 8, 2}, {}, true},
        {"on the back line", {0, 8, COURT_DEPTH + 0.04f}, {}, true},
        {"just long", {0, 8, COURT_DEPTH + 0.05f}, {}, false, "オーバー"},
        {"off the desk", {3, 8, -1}, {}, false, "ミス"},
        {"in its own court", {0, 8, -2}, {}, false},
        {"into the net", {0, 7.7f, -1}, {0, 0, 45}, false},
        {"under the net", {0, 7.35f, -0.5f}, {0, 0, 45}, false},
    };
    EnterArea(5);
    for (const auto& c : cases) {
        for (int side : {0, 1}) {
            SCOPED_TRACE(testing::Message() << c.what << ", side " << side);
            const Vec3 mirror{1, 1, side == 0 ? 1 : -1};
            Throw(side, c.from * mirror, c.velocity * mirror);
            // Cleared after Throw, whose wait lets the previous point finish. Any other score then
            // comes from this throw, and the 14 throws cannot add up to a won match.
            Match().ArrayPoint() = {};
            if (c.callOut) driver->WaitForText(c.callOut, 4);
            Until([] { return Match().ArrayPoint() != Score{}; }, 6);
            UntilServe();

            // A throw that does not score gives the point to the other side, and whoever wins the
            // point serves next.
            const int winner = c.scores ? side : 1 - side;
            EXPECT_EQ(Match().ArrayPoint(), (winner == 0 ? Score{1, 0} : Score{0, 1}));
            EXPECT_EQ(CAC::MRM()->ServeRacketNo(), winner);
        }
    }
    EXPECT_EQ(umpire->tunnellings, 0);
}

TEST_F(RacketTest, AShuttleThatNeverComesDownScoresForItsHitter) {
    EnterArea(1);
    Throw(1, {0, 9, 1}, {});
    // Without gravity and with no velocity the shuttle hangs in the air, so only the time limit
    // can end the point. The two checks place that limit between 4.9 and 5.1 seconds.
    Shuttle().Rigid()->useGravity = false;
    StepSeconds(4.9f);
    EXPECT_EQ(Match().ArrayPoint(), Score{});
    StepSeconds(0.2f);
    EXPECT_EQ(Match().ArrayPoint(), (Score{0, 1}));
}

TEST_F(RacketTest, TheCatalogueListsEveryRacketOnce) {
    std::vector<int> order = CAC::RLM()->GetSelectOrder();
    EXPECT_THAT(std::span(order).first(8), testing::ElementsAre(0, 1, 2, 3, 4, 5, 18, 19));
    // Once sorted, a list of the right length that matches its own indices can have neither gaps
    // nor duplicates. The display order is checked before this, as sorting destroys it.
    std::ranges::sort(order);
    ASSERT_EQ(std::ssize(order), GameDataParams::GetRacketNum());
    for (int no = 0; no < std::ssize(order); ++no) EXPECT_EQ(order[no], no);
    EXPECT_EQ(CAC::RLM()->GetRacketScript(62), CAC::RLM()->GetRacketScript(0));
}

}  // namespace
}  // namespace brisken
