#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/DateTime.h"
#include "engine/core/Service.h"

namespace brisken {

// The game clock, the unscaled clock and the calendar. Both clocks count logic frames, never the wall clock.
class Time : public Service<Time> {
public:
    static constexpr int FRAME_RATE = 60;
    static constexpr float FRAME_SECONDS = 1.f / FRAME_RATE;
    // Seconds of slack that keep a wait of a whole number of frames from lasting one more.
    static constexpr double ROUNDING = 1e-5;

    static int FramesIn(float seconds);  // to the nearest frame

    // With a start, the calendar begins there and moves with the frames; otherwise it is the device's.
    explicit Time(std::optional<DateTime> calendarStart) : calendarStart(calendarStart) {}

    static float Delta() { return Get().delta; }
    static float UnscaledDelta() { return FRAME_SECONDS; }
    static double Elapsed() { return Get().elapsed; }
    static double UnscaledElapsed() { return static_cast<double>(Frame()) / FRAME_RATE; }
    static int64_t Frame() { return Get().frame; }

    // A new scale takes effect with the next frame.
    static float Scale() { return Get().scale; }
    static void SetScale(float scale) { Get().scale = scale; }

    static DateTime UtcNow();
    static DateTime Now() { return UtcNow().ToLocal(); }

    void BeginFrame();

private:
    std::optional<DateTime> calendarStart;
    int64_t frame = 0;
    double elapsed = 0;
    float delta = 0;
    float scale = 1;
};

}  // namespace brisken
