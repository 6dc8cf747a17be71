#pragma once

#include <cstdio>
#include <optional>

#include <gmock/gmock.h>

#include "driver/Driver.h"
#include "engine/core/Log.h"
#include "engine/storage/Prefs.h"
#include "frame/SceneManager.h"
#include "support/TempFolder.h"

namespace brisken {

// The real game, headless and at its title, with a fixed seed and clock. A wait that runs out or a fault in the game
// throws, which ends the test as failed.
class GameTest : public testing::Test {
protected:
    // The place for the preferences that the game should find at its first start.
    virtual void BeforeStart() {}

    void SetUp() override {
        options.dataFolder = dataFolder.Path();
        driver.emplace(options);
        BeforeStart();
        driver->WaitForScene("TITLE");
    }

    void TearDown() override {
        if (!driver) return;
        EXPECT_THAT(Log::TakeFaults(), testing::IsEmpty());
        if (HasFailure()) std::puts(driver->Dump().c_str());
    }

    // Quits, and starts again on the same data folder with `options` as they now stand.
    void Restart() {
        EXPECT_THAT(Log::TakeFaults(), testing::IsEmpty());
        driver.emplace(options);
        driver->WaitForScene("TITLE");
    }

    // Straight there, without the way that a player would take.
    void GoTo(SceneType scene) {
        SceneManager::Instance()->NextScene(scene);
        driver->WaitUntil([scene] { return SceneManager::Instance()->CheckNowScene(scene); });
    }

    // Script commands, one a line.
    void Play(std::string_view script) { driver->Run(script); }
    void Step(int frames = 1) { driver->Step(frames); }
    void StepSeconds(float seconds) { driver->Wait(seconds); }

    TempFolder dataFolder;
    DriverOptions options;  // a fixture's constructor may change them
    std::optional<Driver> driver;
};

}  // namespace brisken
