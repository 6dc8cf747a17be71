#pragma once

#include <chrono>

namespace brisken {

// Turns the wall clock into logic frames, 60 a second whatever the display does.
class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    // A machine that falls further behind than this slows the game down instead.
    static constexpr int MOST_FRAMES_AT_ONCE = 6;

    explicit FramePacer(Clock::time_point start) : next(start) {}

    Clock::time_point NextFrameTime() const { return next; }
    int TakeDueFrames(Clock::time_point now);

private:
    Clock::time_point next;
};

}  // namespace brisken
