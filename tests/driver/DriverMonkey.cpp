/*
 * Plays at random for a stretch of time. Each turn draws an antic, carries it out through the
 * driver's ordinary touch methods and rests for a random number of frames. Every choice comes from
 * `whim`, so adding or reordering a draw changes all that follows it.
 */
#include "driver/Driver.h"
#include "engine/core/Time.h"
#include "engine/render/Screen.h"

namespace brisken {
namespace {

// Of the twelve entries in the table below, six tap a button, two tap anywhere, two drag, one taps
// two buttons and one goes back.
enum class Antic { TapButton, TapTwoButtons, TapAnywhere, Drag, Back };

// The more often one is listed, the more often it is done.
constexpr Antic ANTICS[] = {
    Antic::TapButton,     Antic::TapButton,   Antic::TapButton,   Antic::TapButton, Antic::TapButton, Antic::TapButton,
    Antic::TapTwoButtons, Antic::TapAnywhere, Antic::TapAnywhere, Antic::Drag,      Antic::Drag,      Antic::Back,
};

constexpr int SECOND_FINGER = 101;
constexpr int LONGEST_DRAG_FRAMES = 30;
constexpr int LONGEST_REST_FRAMES = 30;

Vec2 AnyPoint(RandomStream& whim) {
    return {whim.Range(0.f, LAYOUT_SIZE.x), whim.Range(0.f, LAYOUT_SIZE.y)};
}

Vec2 AnyButton(RandomStream& whim) {
    const auto buttons = screen_reader::TappableButtons();
    // With no button on the screen this falls back to a point, as there would be nothing to index.
    return buttons.empty() ? AnyPoint(whim) : buttons[whim.Range(0, static_cast<int>(buttons.size()))].center;
}

}  // namespace

void Driver::Monkey(float seconds) {
    // Unscaled time goes on while the game is paused with a time scale of 0. The end is checked
    // between turns, so the last one may run past it.
    const double end = Time::UnscaledElapsed() + seconds;
    while (Time::UnscaledElapsed() < end) {
        MonkeyAround();
        Step(whim.Range(0, LONGEST_REST_FRAMES));
    }
}

void Driver::MonkeyAround() {
    switch (ANTICS[whim.Range(0, static_cast<int>(std::size(ANTICS)))]) {
        case Antic::TapButton: return TapAt(AnyButton(whim));
        case Antic::TapTwoButtons:
            // No frame runs between these two calls and the tap that follows.
            FingerDown(SECOND_FINGER, AnyButton(whim));
            FingerUp(SECOND_FINGER);
            return TapAt(AnyButton(whim));
        case Antic::TapAnywhere: return TapAt(AnyPoint(whim));
        case Antic::Drag: {
            // Drawn one after the other, so that the order of the draws is fixed.
            const Vec2 from = AnyPoint(whim);
            const Vec2 to = AnyPoint(whim);
            return Drag(from, to, whim.Range(1, LONGEST_DRAG_FRAMES));
        }
        case Antic::Back: return Back();
    }
}

}  // namespace brisken
