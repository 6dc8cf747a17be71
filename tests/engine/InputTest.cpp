/*
 * Feeds raw finger, key and text events to Input between frames and checks what a frame then sees
 * of them. Events wait until the next step, which is why the tests queue several and then run
 * frames one at a time. The FramePacer tests are separate: they pass made-up times to a pacer and
 * count the frames that it says are due.
 */
#include "engine/input/Input.h"

#include <fmt/core.h>

#include "engine/window/FramePacer.h"
#include "support/EngineTest.h"

namespace brisken {
namespace {

class InputTest : public EngineTest {
protected:
    // Runs a frame, and gives its touches as "id:phase@x ".
    std::string NextTouches() {
        Step();
        std::string text;
        for (const Touch& touch : Input::Touches()) {
            // The phase is used as an index: 0 is down, 1 moved, 2 up. Of the position just x is
            // shown.
            text += fmt::format("{}:{}@{} ", touch.id, "DMU"[static_cast<int>(touch.phase)], touch.position.x);
        }
        return text;
    }

    Input& input = Input::Get();
};

TEST_F(InputTest, TwoClicksBetweenFramesLoseNoPhase) {
    for (float x : {1.f, 3.f}) {
        input.FingerDown(7, {x, 0});
        input.FingerMove(7, {x + 1, 0});
        input.FingerUp(7);
    }
    // Each comparison runs a frame. The move to x + 1 shares a frame with the release, so two
    // clicks take four frames.
    for (const char* expected : {"7:D@1 ", "7:U@2 ", "7:D@3 ", "7:U@4 ", ""}) EXPECT_EQ(NextTouches(), expected);
}

TEST_F(InputTest, FingersKeepTheirOrderAndAFifthIsIgnored) {
    for (int id : {9, 2, 5, 3, 8}) input.FingerDown(id, {0, 0});
    EXPECT_EQ(NextTouches(), "9:D@0 2:D@0 5:D@0 3:D@0 ");

    input.FingerUp(9);
    input.FingerMove(5, {1, 0});
    input.FingerMove(5, {2, 0});
    // A held finger is reported as moved even when it stays still, and of several moves the last
    // counts.
    EXPECT_EQ(NextTouches(), "9:U@0 2:M@0 5:M@2 3:M@0 ");

    // Finger 8 was refused when it went down, so it stays unknown even now that finger 9 has made
    // room.
    input.FingerMove(8, {1, 0});
    EXPECT_EQ(NextTouches(), "2:M@0 5:M@2 3:M@0 ");
}

TEST_F(InputTest, AKeyPressAndTypedTextLastOneFrame) {
    input.KeyDown(Key::Back);
    input.KeyUp(Key::Back);
    input.KeyDown(Key::Shift);
    input.Type("机");
    EXPECT_FALSE(Input::WasBackPressed());

    Step();
    EXPECT_TRUE(Input::WasBackPressed());
    // Asking doesn't use up the press: a second reader in the same frame sees it too.
    EXPECT_TRUE(Input::WasBackPressed());
    EXPECT_EQ(Input::TypedText(), "机");

    Step();
    EXPECT_FALSE(Input::WasBackPressed());
    EXPECT_FALSE(Input::IsKeyHeld(Key::Back));
    EXPECT_TRUE(Input::IsKeyHeld(Key::Shift));
    EXPECT_EQ(Input::TypedText(), "");
}

TEST(FramePacerTest, GivesSixtyFramesASecondOnAnyDisplay) {
    using namespace std::chrono_literals;
    for (int hertz : {20, 30, 50, 60, 75, 144, 240}) {
        FramePacer pacer({});
        int frames = 0;
        for (int refresh = 0; refresh <= hertz * 10; ++refresh) {
            // Multiplied before it is divided, so rounding doesn't add up over the refreshes.
            frames += pacer.TakeDueFrames(FramePacer::Clock::time_point(refresh * 1'000'000'000ns / hertz));
        }
        // Ten seconds give 600 frames, and the refresh at time 0 gives one more.
        EXPECT_EQ(frames, 601) << hertz << " Hz";
    }
}

TEST(FramePacerTest, DoesNotRaceToMakeUpForALongStall) {
    using namespace std::chrono_literals;
    FramePacer pacer({});
    const FramePacer::Clock::time_point later(1h);
    EXPECT_EQ(pacer.TakeDueFrames(later), FramePacer::MOST_FRAMES_AT_ONCE);
    // The rest of the hour is dropped, not handed out by later calls.
    EXPECT_EQ(pacer.TakeDueFrames(later), 0);
}

}  // namespace
}  // namespace brisken
