#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/audio/AudioOutput.h"
#include "engine/core/DateTime.h"
#include "engine/core/Service.h"

namespace brisken {

struct EngineOptions {
    std::string dataFolder;   // nothing is saved when empty
    std::string assetFolder;  // Assets::DefaultFolder() when empty
    uint64_t seed = 0;
    std::optional<DateTime> calendarStart;
    int screenWidth = 750, screenHeight = 1334;
    AudioOutput audio = AudioOutput::None;
};

// Owns every engine service and runs the frame. One exists at a time.
class Engine : public Service<Engine> {
public:
    explicit Engine(const EngineOptions& options);
    ~Engine();

    // One logic frame. With `draw`, it is drawn between the late steps and the end-of-frame waits.
    void Step(bool draw = false);

    void Resize(int width, int height);
    void SetPaused(bool paused);
    // Destroys every object while all services still stand. Whoever keeps services of their own calls it first.
    void Shutdown();

    // Asks whoever runs the frames to end the application.
    static void Quit() { Get().quitRequested = true; }
    bool IsQuitRequested() const { return quitRequested; }

private:
    struct Services;

    std::unique_ptr<Services> services;
    bool quitRequested = false;
};

}  // namespace brisken
