/*
 * Turns the command line into game options, opens the window and runs the game in it until the
 * window's loop ends. Failures in parsing or play come back as exceptions to one place, where each
 * becomes a line on stderr and an exit code.
 */
#include <cstdio>
#include <cstdlib>
#include <random>

#include <CLI/CLI.hpp>

#include "app/Game.h"
#include "engine/audio/Mixer.h"
#include "engine/core/Assets.h"
#include "engine/render/Image.h"
#include "engine/window/Window.h"

namespace {

using namespace brisken;

constexpr int EXIT_USAGE = 2;

std::string DefaultDataFolder() {
    // The XDG rules say to ignore a relative path.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && data[0] == '/') return std::string(data) + "/brisken";
    if (const char* home = std::getenv("HOME"); home && home[0]) return std::string(home) + "/.local/share/brisken";
    // Ends in main as one line on stderr and a failing exit code, before a window opens.
    throw std::runtime_error("HOME is not set; name a folder for saved games with --data-dir");
}

void Play(GameOptions options, bool fullscreen) {
    // Still empty when --data-dir was not given.
    if (options.engine.dataFolder.empty()) options.engine.dataFolder = DefaultDataFolder();
    std::random_device entropy;
    // Each draw gives 32 bits: one fills the upper half of the seed, the other the lower. The
    // first is widened before the shift, since a 32-bit value cannot be shifted by 32.
    options.engine.seed = uint64_t{entropy()} << 32 | entropy();
    options.engine.audio = AudioOutput::Device;

    // Made before the game and so destroyed after it: the game never outlives its window.
    Window window("Brisken", fullscreen);
    Game game(options);
    if (Mixer::Get().IsSilent()) std::fputs("brisken: no sound device was found; playing without sound\n", stderr);
    if (const auto icon = Image::Load(Assets::Path("icon.png"))) window.SetIcon(*icon);
    window.Run([&game](bool draw) { game.Step(draw); });
}

}  // namespace

// NOLINTNEXTLINE(bugprone-exception-escape): outside the try, only a mistake in the options' set-up throws
int main(int argc, char** argv) {
    GameOptions options;
    bool fullscreen = false;

    CLI::App app("Badminton on a school desk. Drag to swing; Escape goes back; F11 switches to full screen.",
                 "brisken");
    app.set_version_flag("--version", "brisken " BRISKEN_VERSION);
    app.add_flag("--fullscreen", fullscreen, "Fill the screen");
    app.add_option("--data-dir", options.engine.dataFolder, "Keep saved games here, not in ~/.local/share/brisken")
        ->type_name("DIR");
    app.add_flag("--offline", options.isOffline, "Play as a phone with no network would");
    app.add_option("--backend", options.backendUrl, "Use this server for online play, not the built-in one")
        ->type_name("URL");

    try {
        app.parse(argc, argv);
        Play(options, fullscreen);
        return EXIT_SUCCESS;
    } catch (const CLI::Success& request) {
        // Help and version requests arrive here. The library derives CLI::Success from
        // CLI::ParseError, so this handler has to come first, or --help would be reported as a
        // usage error.
        return app.exit(request);
    } catch (const CLI::ParseError& error) {
        std::fprintf(stderr, "brisken: %s (see --help)\n", error.what());
        return EXIT_USAGE;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "brisken: %s\n", error.what());
        return EXIT_FAILURE;
    }
}
