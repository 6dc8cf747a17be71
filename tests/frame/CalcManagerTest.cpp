/*
 * Checks the ballistic solvers, the rotation and angle helpers, the weighted draws and the string
 * conversions. Solvers are held to known values, to round trips through one another and to a small
 * simulation, and then fed input that has no solution, where they must still return finite
 * numbers.
 */
#include "frame/CalcManager.h"
#include "frame/StringExtension.h"
#include "support/EngineTest.h"

namespace brisken {
namespace {

using namespace CalcManager;

TEST(CalcManagerTest, SolversGiveKnownValues) {
    EXPECT_NEAR(GetInitialSpeed(9.81f, 1, 1, 10, 45, 0), 16.736f, 2e-3);
    EXPECT_NEAR(GetInitialSpeed(9.81f, 0.5f, 1, 6, 30, 1), 8.567f, 2e-3);
    // W(x) is defined by W * e^W = x, so the check needs no table. The first value lies just above
    // -1/e, about -0.368, where the real solutions begin.
    for (const float x : {-0.36f, -0.2f, 0.f, 1.f, 1000.f}) {
        EXPECT_NEAR(GetLambertW(x) * std::exp(GetLambertW(x)), x, 1e-5 * (1 + std::abs(x)));
    }
    EXPECT_NEAR(GetVelocityFallGroundTime({}, {0, 1, 0}, 0), 0.4515f, 1e-4);

    const Vec3 start{1, 2, 3}, target{-2, 0.5f, 7};
    // A round trip: the velocity that arrives after 1.2 s must pass through the target when
    // followed to the target's height, and again when followed to its depth.
    const Vec3 velocity = GetVelocityPositionVec(start, target, 1.2f);
    EXPECT_THAT(GetVelocityFallPositionY(velocity, start, target.y), IsNear(target, 1e-4f));
    EXPECT_THAT(GetVelocityFallPositionZ(velocity, start, target.z, 9.81f, false), IsNear(target, 1e-4f));
}

TEST(CalcManagerTest, ALaunchUnderDragLandsOnItsTarget) {
    constexpr float DRAG = 1.5f, STEP = 1e-4f;
    const Vec3 target{-3, 0, 4};
    for (const float angle : {10.f, 45.f, 70.f}) {
        Vec3 position = math::ZERO, velocity = CalcInitialVelocity(position, target, angle, DRAG, 1, -9.81f);
        // Integrates the flight until it drops below the ground. Falling speed stays under 9.81 /
        // 1.5 = 6.54, so the last step overshoots by less than 0.001, well within the tolerance.
        while (position.y >= 0) {
            velocity += (Vec3(0, -9.81f, 0) - velocity * DRAG) * STEP;
            position += velocity * STEP;
        }
        EXPECT_THAT(position, IsNear(target, 0.02f)) << angle;
    }
}

TEST(CalcManagerTest, SolversStayFiniteOutsideTheirDomain) {
    for (const float gravity : {0.f, 9.81f})
        for (const float drag : {-1.f, 0.f, 2.f})
            for (const float mass : {0.f, 1.f})
                for (const float distance : {0.f, 4.f})
                    for (const float angle : {-90.f, -30.f, 0.f, 90.f, 120.f})
                        for (const float drop : {-2.f, 0.f, 1e-7f, 1.f}) {
                            const float speed = GetInitialSpeed(gravity, drag, mass, distance, angle, drop);
                            ASSERT_TRUE(std::isfinite(speed) && speed >= 0) << speed;
                        }
    // Aimed 30 degrees down, a straight line has already fallen 2.31 at distance 4, below a target
    // that is 1 down. No speed can hit it, and the result must still be a usable one.
    EXPECT_THAT(GetInitialSpeed(9.81f, 1, 1, 4, -30, 1), testing::AllOf(testing::Gt(5), testing::Lt(50)));

    EXPECT_TRUE(std::isfinite(GetLambertW(-5)));
    // These have no true answer: a height above the top of the arc, no gravity, no speed along the
    // axis, and no time to travel in.
    EXPECT_TRUE(math::IsFinite(GetVelocityFallPositionY({1, 1, 1}, {}, 10)));
    EXPECT_TRUE(math::IsFinite(GetVelocityFallPositionY({1, 1, 1}, {}, -1, 0)));
    EXPECT_TRUE(math::IsFinite(GetVelocityFallPositionX({0, 1, 1}, {}, 3)));
    EXPECT_TRUE(math::IsFinite(GetVelocityPositionVec({}, {1, 0, 0}, 0)));
    EXPECT_EQ(GetVelocityTopVec(-1), 0);
}

TEST(CalcManagerTest, RotationsAndAnglesKeepTheirSenses) {
    EXPECT_THAT(PosRotation2D({0, 0, 1}, {}, 90, AXIS::Y), IsNear(Vec3(1, 0, 0), 1e-6f));
    EXPECT_THAT(PosRotation2D({0, 0, 1}, {}, -30, AXIS::X), IsNear(Vec3(0, 0.5f, 0.866f), 1e-4f));
    // The turn about Z has the opposite sense to those about X and Y: the offset (0, 1) from the
    // centre goes to (1, 0), where the right-hand rule would give (-1, 0).
    EXPECT_THAT(PosRotation2D({1, 2, 5}, {1, 1, 0}, 90, AXIS::Z), IsNear(Vec3(2, 1, 5), 1e-6f));
    EXPECT_FLOAT_EQ(Rot({1, 9, 1}, AXIS::Y), 45);
    EXPECT_FLOAT_EQ(Rot({9, -1, 1}, AXIS::X), -45);
    // The angle given is the whole cone and height is ignored. The target stands 26.6 degrees off
    // at a distance of 2.24, inside half of 60 but outside half of 50.
    EXPECT_TRUE(CheckInSight({}, {1, 50, 2}, {0, 0, 1}, 60, 3, AXIS::Y));
    EXPECT_FALSE(CheckInSight({}, {1, 50, 2}, {0, 0, 1}, 50, 3, AXIS::Y));
}

using ChanceTest = EngineTest;

TEST_F(ChanceTest, DrawsFollowTheirWeights) {
    std::array<int, 3> drawn{};
    int hitsAtZero = 0;
    for (int i = 0; i < 10000; ++i) {
        ++drawn.at(GetRandomIndex(std::array{1, 0, 3}));
        hitsAtZero += IsPer(0);
    }
    EXPECT_NEAR(drawn[0], 2500, 200);
    EXPECT_EQ(drawn[1], 0);
    // A chance of 0 still hits about once in a hundred.
    EXPECT_NEAR(hitsAtZero, 100, 40);
    EXPECT_EQ(GetRandomIndex(std::array{0, 0}), 0);
    EXPECT_EQ(GetRandomIndex(std::vector<float>()), -1);
}

TEST(StringExtensionTest, ConvertsWidthsAndCutsByBytes) {
    using namespace StringExtension;
    EXPECT_EQ(ConvStrEm("1回戦 Az!"), "１回戦　Ａｚ!");
    EXPECT_EQ(ConvStrEm("1 2", false), "１ ２");
    EXPECT_EQ(ConvStrHalf("１回戦　Ａｚ！"), "1回戦 Az！");
    // Counts one byte for a half-width character and two for a full-width one, so 1 + 2 + 1, not
    // the UTF-8 length of 7.
    EXPECT_EQ(GetByteCount("aあｱ"), 4);
    EXPECT_EQ(SubstringInByte("aあb", 2), "a");
    EXPECT_EQ(SafeSubstringInByte("aあb", 3), "aあ");
}

}  // namespace
}  // namespace brisken
