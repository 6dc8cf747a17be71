/*
 * Advances the frame-based clocks and computes the calendar from a fixed start or the system
 * clock.
 */
#include "engine/core/Time.h"

#include <chrono>
#include <cmath>

namespace brisken {

int Time::FramesIn(float seconds) {
    return static_cast<int>(std::lround(seconds * FRAME_RATE));
}

DateTime Time::UtcNow() {
    if (const auto& start = Get().calendarStart) {
        // Multiplying before dividing keeps fractions of a second: frame 90 gives 1.5 seconds,
        // where dividing first would give 1.
        return start->ToUniversal() + TimeSpan{Frame() * TimeSpan::TICKS_PER_SECOND / FRAME_RATE};
    }
    using Ticks = std::chrono::duration<int64_t, std::ratio<1, TimeSpan::TICKS_PER_SECOND>>;
    const auto sinceEpoch = std::chrono::duration_cast<Ticks>(std::chrono::system_clock::now().time_since_epoch());
    return DateTime(DateTime::UNIX_EPOCH_TICKS + sinceEpoch.count(), DateTime::Kind::Utc);
}

void Time::BeginFrame() {
    ++frame;
    delta = scale * FRAME_SECONDS;
    elapsed += delta;
}

}  // namespace brisken
