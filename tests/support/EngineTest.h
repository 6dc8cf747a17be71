/*
 * Gives engine tests a seeded engine with a fixed calendar and a folder of its own, helpers to
 * step it, and a matcher for points in space.
 */
#pragma once

#include <gmock/gmock.h>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Templates.h"
#include "support/TempFolder.h"

namespace brisken {

// A headless engine with an empty scene. A fault that the test has not taken fails it.
class EngineTest : public testing::Test {
protected:
    void TearDown() override { EXPECT_THAT(Log::TakeFaults(), testing::IsEmpty()); }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine.Step();
    }
    void StepSeconds(float seconds) { Step(Time::FramesIn(seconds)); }

    TempFolder dataFolder;
    // Declared after dataFolder because it reads the path; destruction runs in reverse, so the
    // engine goes before its folder.
    Engine engine{
        {.dataFolder = dataFolder.Path(), .seed = 1, .calendarStart = DateTime::Parse("2027-01-05T10:00:00Z")}};
};

MATCHER_P2(IsNear, expected, tolerance, "") {
    *result_listener << "(" << arg.x << ", " << arg.y << ", " << arg.z << ") against (" << expected.x << ", "
                     << expected.y << ", " << expected.z << ")";
    return math::Distance(Vec3(arg), Vec3(expected)) <= tolerance;
}

}  // namespace brisken
