/*
 * Times game frames by stepping the driver and drawing by hand, and mixes in runs of a fixed
 * yardstick drawing for comparison. Outside Measure a watcher on the driver does the drawing;
 * Measure takes it off, times its own frames and puts it back. Yardstick times pile up over all
 * Measure calls, while frame times belong to one call.
 */
#include "benchmark/FrameMeter.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "driver/Driver.h"
#include "engine/render/Renderer.h"

namespace brisken {
namespace {

using Clock = std::chrono::steady_clock;

// The yardstick is taken all along, so that it meets the same load on the machine as the frames do.
constexpr int FRAMES_BETWEEN_YARDSTICKS = 120;
constexpr int YARDSTICK_RUNS = 10;

double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// By nearest rank.
double Percentile(std::vector<double> times, int percent) {
    std::ranges::sort(times);
    // Rounds the rank up: of 400 times, 99 percent takes rank 396, at index 395. An empty list
    // wraps the index round, and at() throws.
    return times.at((times.size() * percent + 99) / 100 - 1);
}

}  // namespace

FrameMeter::FrameMeter(Driver& driver) : driver(driver) {
    DrawUntimedFrames();
}

void FrameMeter::DrawUntimedFrames() {
    driver.SetWatcher([] { Renderer::Get().Draw(); });
}

FrameMeter::Figures FrameMeter::Measure(int frames, const std::function<void(int frame)>& play) {
    Renderer& renderer = Renderer::Get();
    std::vector<double> frameTimes, logicTimes;
    int drawCalls = 0;
    // With the watcher left on, Step would draw too, and drawing would count as logic.
    driver.SetWatcher({});
    for (int frame = 0; frame < frames; ++frame) {
        // 400 frames take it before frames 0, 120, 240 and 360, which adds 40 times.
        if (frame % FRAMES_BETWEEN_YARDSTICKS == 0) TakeYardstick();
        play(frame);

        const Clock::time_point start = Clock::now();
        driver.Step();
        logicTimes.push_back(MillisecondsSince(start));
        renderer.Draw();
        renderer.Finish();
        // Counted from the same start as the logic time, which it therefore includes.
        frameTimes.push_back(MillisecondsSince(start));
        drawCalls = std::max(drawCalls, renderer.DrawCalls());
    }
    DrawUntimedFrames();
    return {Percentile(frameTimes, 50), Percentile(frameTimes, 99), Percentile(logicTimes, 50),
            Percentile(logicTimes, 99), drawCalls};
}

double FrameMeter::YardstickMedian() const {
    return Percentile(yardstickTimes, 50);
}

void FrameMeter::TakeYardstick() {
    Renderer& renderer = Renderer::Get();
    // Run 0 only fills the caches; counting it would make the yardstick longer.
    for (int run = 0; run <= YARDSTICK_RUNS; ++run) {
        const Clock::time_point start = Clock::now();
        renderer.DrawYardstick();
        renderer.Finish();
        if (run > 0) yardstickTimes.push_back(MillisecondsSince(start));
    }
}

}  // namespace brisken
