#pragma once

#include <string>

#include "engine/core/Service.h"
#include "platform/Settings.h"

namespace brisken {

struct PlatformOptions {
    Settings settings;
    std::string dataFolder;
    std::string backendUrl;  // empty for the embedded backend
    bool isOffline = false;
    // Run by a script or a test: nothing is opened or written outside the data folder, and answers are repeatable.
    bool isScripted = false;
};

// Owns what a phone would give the game. It lives within the Engine's life.
class Platform : public Service<Platform> {
public:
    explicit Platform(PlatformOptions options);
    ~Platform();

    static const PlatformOptions& Options() { return Get().options; }
    static const Settings& GetSettings() { return Options().settings; }
    static bool IsReachable() { return !Options().isOffline; }

    // Delivers the answers that have come in. Called once before each logic frame.
    void Step();

private:
    PlatformOptions options;
};

}  // namespace brisken
