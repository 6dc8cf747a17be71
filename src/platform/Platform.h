#pragma once

#include <memory>
#include <string>

#include "engine/core/Service.h"
#include "platform/Settings.h"

namespace brisken {

class BackendClient;

struct PlatformOptions {
    Settings settings = Settings::Shipped();
    std::string dataFolder;
    std::string backendUrl;  // empty for the embedded backend
    bool isOffline = false;
    // Run by a script or a test: nothing is opened or written outside the data folder, and answers are repeatable.
    bool isScripted = false;
};

// Owns what a phone would give the game. It lives within the Engine's life.
class Platform : public Service<Platform> {
public:
    // Throws std::runtime_error, in words for the player, when an option is unusable.
    explicit Platform(PlatformOptions options);
    ~Platform();

    static const PlatformOptions& Options() { return Get().options; }
    static const Settings& GetSettings() { return Options().settings; }
    static bool IsReachable() { return !Options().isOffline; }
    static BackendClient& Backend() { return *Get().backendClient; }

    // Delivers the answers that have come in. Called once before each logic frame.
    void Step();

private:
    PlatformOptions options;
    std::unique_ptr<BackendClient> backendClient;
};

}  // namespace brisken
