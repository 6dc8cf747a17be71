#pragma once

#include <memory>
#include <string>

#include "engine/core/Service.h"
#include "platform/Settings.h"

namespace brisken {

struct AdNetworks;
class BackendClient;
class Permissions;
class ShareSheet;
class UrlOpener;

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
    static AdNetworks& Ads() { return *Get().ads; }
    static UrlOpener& Links() { return *Get().links; }
    static ShareSheet& Sharing() { return *Get().sharing; }
    static Permissions& GetPermissions() { return *Get().permissions; }

    // Opens a web link in the browser.
    static void OpenUrl(std::string_view url);

    // Delivers the answers that have come in. Called once before each logic frame.
    void Step();

private:
    PlatformOptions options;
    std::unique_ptr<BackendClient> backendClient;
    std::unique_ptr<AdNetworks> ads;
    std::unique_ptr<UrlOpener> links;
    std::unique_ptr<ShareSheet> sharing;
    std::unique_ptr<Permissions> permissions;
};

}  // namespace brisken
