/*
 * Steps tweens, easing curves and animation clips frame by frame and compares the values at chosen
 * frames with ones worked out by hand. A request names a node and a braced set of keys; assigning
 * to a key yields a setting from which the parameters are built, and static assertions check which
 * types and requests fit. Timed tests share one node per test and mostly use linear easing, where
 * progress can be counted in frames. Without a TIME a tween lasts one second, or 60 frames.
 */
#include "engine/tween/Tween.h"

#include "engine/effects/Animator.h"
#include "engine/tween/TweenPath.h"
#include "support/EngineTest.h"

namespace brisken {
namespace {

// The frame of a request shows the start, so a tween of n frames ends with step n + 1.
class TweenTest : public EngineTest {
protected:
    Node node = Node::Create("tweened");
};

TEST_F(TweenTest, ADelayedTweenLeavesTheRunningOneAloneAndThenStartsFromThere) {
    int arrivals = 0;
    Tween::MoveTo(node, {X = 100, EASE_TYPE = Ease::easeOutBack, CALL_END_METHOD = [&] { ++arrivals; }});
    // Waits 120 frames, then runs for 60. The 151 steps below are the first frame, the wait and
    // half the run, so x is midway from 100 to 300. Had the start been taken at the request, where
    // x was 0, it would read 150.
    Tween::MoveTo(node, {X = 300, DELAY = 2, EASE_TYPE = Ease::linear});
    EXPECT_EQ(Tween::Count(node), 2);

    Step(40);
    EXPECT_GT(node.Position().x, 105);
    // Only x was asked for, so a y set from outside in mid-flight has to survive.
    node.SetLocalPosition({node.Position().x, 7, 0});
    Step(21);
    EXPECT_EQ(node.Position(), Vec3(100, 7, 0));
    EXPECT_EQ(arrivals, 1);
    Step(90);
    EXPECT_NEAR(node.Position().x, 200, 0.01);
}

TEST_F(TweenTest, ARepeatIsDroppedAndAChangedRequestReplaces) {
    // The same request comes in each of 31 frames. The first one keeps running and is halfway from
    // 1 to 3 after 30 frames of progress; if repeats restarted it, the scale would still be 1.
    for (int frame = 0; frame <= 30; ++frame) {
        Tween::ScaleTo(node, {X = 3, EASE_TYPE = Ease::linear});
        Step();
    }
    EXPECT_NEAR(node.LocalScale().x, 2, 1e-4);

    Tween::ScaleTo(node, {X = 0, TIME = 0.1f});
    Tween::MoveBy(node, {Y = 1, TIME = 0.1f});
    // The new scale request took the place of the old one, while the move is of another kind and
    // runs beside it.
    EXPECT_EQ(Tween::Count(node), 2);
    StepSeconds(1);
    EXPECT_EQ(node.LocalScale(), Vec3(0, 1, 1));
    EXPECT_NEAR(node.Position().y, 1, 1e-5);
}

TEST_F(TweenTest, StandsStillWhileInactiveOrPausedUnlessItIgnoresTheTimeScale) {
    // Covers one unit a frame, so x shows how many frames counted: 10 before the node is hidden
    // and 10 after time runs again. The 200 steps between add nothing.
    Tween::MoveTo(node, {X = 60, EASE_TYPE = Ease::linear});
    Step(11);
    node.SetActive(false);
    Step(100);
    node.SetActive(true);
    Time::SetScale(0);
    Tween::ScaleTo(node, {X = 5, IGNORE_TIME_SCLAE = true});
    Step(100);
    EXPECT_EQ(node.LocalScale().x, 5);
    Time::SetScale(1);
    Step(10);
    EXPECT_NEAR(node.Position().x, 20, 1e-3);
}

TEST_F(TweenTest, PingPongReportsBothEndsExactly) {
    std::vector<float> values;
    Tween::ValueTo(node, {FROM = 0.1f, TO = 0.7f, TIME = 0.5f, LOOP_TYPE = LoopType::pingPong,
                          CALL_UPDATE_METHOD = [&](float value) { values.push_back(value); }});
    Step(61);
    // Both ends are compared exactly, since an end left to interpolation could be off by a
    // rounding error.
    EXPECT_EQ(values[0], 0.1f);
    EXPECT_EQ(values[30], 0.7f);
    EXPECT_EQ(values[60], 0.1f);
}

TEST_F(TweenTest, RotationsTakeTheShorterWayUnlessAskedForFullTurns) {
    // Sixteen steps are a quarter of the way. The short way to 280 is -80, a quarter of which is
    // -20, read as 340. A target of 720 keeps its two full turns and is at 180 by then.
    const std::pair<float, float> targetAndQuarterWay[] = {{280, 340}, {-80, 340}, {720, 180}};
    for (const auto& [target, quarterWay] : targetAndQuarterWay) {
        node.SetEuler({});
        Tween::RotateTo(node, {Z = target, EASE_TYPE = Ease::linear});
        Step(16);
        EXPECT_NEAR(node.Euler().z, quarterWay, 0.01) << target;
    }
}

TEST_F(TweenTest, ALoopingShakeSettlesAndReportsEachEnd) {
    int ends = 0;
    Tween::ShakePosition(node, {X = 5, TIME = 0.5f, LOOP_TYPE = LoopType::loop, CALL_END_METHOD = [&] { ++ends; }});
    Step(5);
    EXPECT_NE(node.Position().x, 0);
    // Step 61 in all, the end of the second round of 30 frames, where the shake must be back at
    // its starting point.
    Step(56);
    EXPECT_EQ(ends, 2);
    EXPECT_EQ(node.Position(), math::ZERO);
}

TEST_F(TweenTest, NamedPathsAreFoundWhateverTheCaseAndTheLastEnabledCounts) {
    const auto path = [](std::string_view name, std::vector<Vec3> nodes) {
        const auto added = Node::Create("path").Add<TweenPath>();
        // The name is given after the component is added, so a lookup has to use the name as it
        // stands at the time of the call.
        added->name = name;
        added->nodes = std::move(nodes);
        return added;
    };
    const auto first = path("Rail", {{0, 0, 0}, {1, 0, 0}});
    path("other", {{5, 5, 5}});
    // The second argument is added to each node of the path.
    EXPECT_THAT(Tween::PathNodes("rAIL", {0, 2, 0}), testing::ElementsAre(Vec3(0, 2, 0), Vec3(1, 2, 0)));
    EXPECT_THAT(Tween::PathNodes("Rail "), testing::IsEmpty());

    const auto rebuilt = path("RAIL", {{3, 0, 0}});
    EXPECT_THAT(Tween::PathNodes("rail"), testing::ElementsAre(Vec3(3, 0, 0)));
    rebuilt->node.SetActive(false);
    // With the newer path disabled, the older one of the same name counts again.
    EXPECT_THAT(Tween::PathNodes("rail"), testing::ElementsAre(Vec3(0, 0, 0), Vec3(1, 0, 0)));
    first->node.Destroy();
    Step();
    EXPECT_THAT(Tween::PathNodes("rail"), testing::IsEmpty());
}

TEST_F(TweenTest, APathTweenLoopsAndStandsWhilePausedUntilStopped) {
    const std::vector<Vec3> nodes{{0, 0, 0}, {10, 0, 0}, {10, 10, 0}};
    Tween::MoveTo(node, {PATH = nodes, TIME = 1, LOOP_TYPE = LoopType::pingPong, EASE_TYPE = Ease::linear});
    Step(61);
    EXPECT_EQ(node.Position(), Vec3(10, 10, 0));
    // Halfway back along 20 units is 10, which is the corner. The pause then takes no time off the
    // remaining 30 frames.
    Step(30);
    EXPECT_THAT(node.Position(), IsNear(Vec3(10, 0, 0), 0.01f));

    Tween::Pause(node);
    Step(20);
    EXPECT_THAT(node.Position(), IsNear(Vec3(10, 0, 0), 0.01f));
    Tween::Resume(node);
    Step(30);
    EXPECT_EQ(node.Position(), Vec3(0, 0, 0));
    Step(15);
    Tween::Stop(node);
    const Vec3 held = node.Position();
    Step(30);
    EXPECT_EQ(node.Position(), held);
    EXPECT_EQ(Tween::Count(node), 0);
}

TEST(EaseTest, CurvesAreContinuousAndOvershootByTheKnownAmounts) {
    const auto peak = [](Ease ease) {
        float highest = 0;
        for (int i = 1; i <= 1000; ++i) {
            const float value = EaseValue(ease, i / 1000.f);
            // Neighbouring samples lie a thousandth apart, so a jump between the pieces of a curve
            // shows up as a large difference.
            EXPECT_NEAR(value, EaseValue(ease, (i - 1) / 1000.f), 0.05) << static_cast<int>(ease) << " at " << i;
            highest = std::max(highest, value);
        }
        return highest;
    };
    // Called for the checks inside; the peak itself is not used. The range ends at
    // easeInBackFeeble, so a curve placed after it would need a new bound.
    for (int ease = 0; ease <= static_cast<int>(Ease::easeInBackFeeble); ++ease) peak(static_cast<Ease>(ease));
    EXPECT_NEAR(peak(Ease::easeOutBack), 1.100, 0.001);
    EXPECT_NEAR(peak(Ease::easeOutBackPowerful), 1.515, 0.001);
    EXPECT_NEAR(peak(Ease::easeOutBackFeeble), 1.037, 0.001);
}

TEST(EaseTest, CurvesFollowTheirEquations) {
    // The samples lie away from the ends and the middle, where many curves agree. For example
    // easeOutCubic gives 1 - 0.7^3 = 0.657, and easeInOutQuart in its first half 8 * 0.3^4 =
    // 0.0648.
    const struct {
        Ease ease;
        float v, value;
    } CASES[] = {
        {Ease::easeInQuad, 0.3f, 0.09f},        {Ease::easeOutCubic, 0.3f, 0.657f},
        {Ease::easeInOutQuart, 0.3f, 0.0648f},  {Ease::easeOutQuint, 0.3f, 0.83193f},
        {Ease::easeInSine, 0.3f, 0.108993f},    {Ease::easeInOutExpo, 0.3f, 0.03125f},
        {Ease::easeOutCirc, 0.3f, 0.714143f},   {Ease::spring, 0.3f, 0.76142f},
        {Ease::easeOutBounce, 0.3f, 0.680625f}, {Ease::easeInBounce, 0.3f, 0.069375f},
        {Ease::easeInBack, 0.3f, -0.0802f},     {Ease::easeInBackPowerful, 0.3f, -0.2881f},
        {Ease::easeInOutBack, 0.7f, 1.078833f}, {Ease::easeInElastic, 0.3f, -0.003906f},
        {Ease::easeOutElastic, 0.3f, 0.875f},   {Ease::easeInOutElastic, 0.7f, 1.015625f},
        {Ease::punch, 0.1f, 0.433013f},         {Ease::linear, 0.3f, 0.3f},
    };
    for (const auto& [ease, v, value] : CASES) EXPECT_NEAR(EaseValue(ease, v), value, 1e-5) << static_cast<int>(ease);
}

// A key takes only its own type of value, and only a request that has the key takes it.
template <class Key, class Value>
concept Takes = requires(Key key, Value value) {
    key = value;
};
template <class Params, class Setting>
concept Accepts = std::is_constructible_v<Params, Setting>;

static_assert(Takes<decltype(X), int> && Takes<decltype(TIME), double> && Takes<decltype(IS_LOCAL), bool>);
// C++ would convert between bool and numbers silently; the keys have to refuse it, so that a flag
// given to a number key does not compile.
static_assert(!Takes<decltype(IS_LOCAL), int> && !Takes<decltype(X), bool> && !Takes<decltype(EASE_TYPE), int>);
static_assert(!Takes<decltype(LOOP_TYPE), Ease> && !Takes<decltype(POSITION), float> && !Takes<decltype(COLOR), float>);
static_assert(Accepts<ValueTweenParams<float>, decltype(FROM = 1.f)> && !Accepts<TweenParams, decltype(FROM = 1.f)>);
static_assert(!Accepts<ValueTweenParams<Vec3>, decltype(TO = 1.f)>);

TEST_F(TweenTest, AClipStartedWhileHiddenWaitsAndFiresEachEventOnce) {
    std::string fired;
    const auto animator = node.Add<Animator>();
    // The event at 0 must fire although no time has passed by then, and the one at 1 although it
    // sits on the very last key.
    animator->clips.push_back({.tracks = {{.node = node, .position = {{0, Vec3(1, 0, 0)}, {1, Vec3(3, 0, 0)}}}},
                               .events = {{0, [&] { fired += 'a'; }}, {1, [&] { fired += 'z'; }}}});
    node.SetActive(false);
    animator->Play();
    StepSeconds(2);
    EXPECT_EQ(fired, "");
    node.SetActive(true);
    StepSeconds(2);
    EXPECT_EQ(fired, "az");
    EXPECT_EQ(node.Position().x, 3);
}

}  // namespace
}  // namespace brisken
