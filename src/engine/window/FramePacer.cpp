/*
 * Turns elapsed time into a count of due logic frames.
 */
#include "engine/window/FramePacer.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace brisken {
namespace {

constexpr auto FRAME = std::chrono::nanoseconds(std::chrono::seconds(1)) / Time::FRAME_RATE;

}  // namespace

int FramePacer::TakeDueFrames(Clock::time_point now) {
    if (now < next) return 0;
    const int64_t due = 1 + (now - next) / FRAME;
    // Moves on by the uncapped count, so frames beyond the cap are dropped, not owed.
    next += due * FRAME;
    return static_cast<int>(std::min<int64_t>(due, MOST_FRAMES_AT_ONCE));
}

}  // namespace brisken
