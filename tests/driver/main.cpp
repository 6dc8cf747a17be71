/*
 * Turns the command line into DriverOptions, starts one Driver with them and feeds it the script
 * line by line until the input ends or a line throws. Mistakes in the options and failures while
 * running take separate ways out, with different exit codes.
 */
#include <fstream>
#include <iostream>

#include <fmt/core.h>
#include <CLI/CLI.hpp>

#include "driver/Driver.h"
#include "engine/core/Strings.h"
#include "support/TempFolder.h"

namespace {

using namespace brisken;

constexpr int EXIT_USAGE = 2;
constexpr int LARGEST_SIDE = 8192;

DateTime ParseClock(const std::string& text) {
    if (const auto clock = DateTime::Parse(text)) return *clock;
    // The option callbacks run inside app.parse, and ValidationError is a ParseError, so main
    // reports this as a usage mistake.
    throw CLI::ValidationError("--clock", "write it as 2027-01-05T10:00:00Z");
}

void ParseSize(const std::string& text, DriverOptions& options) {
    const auto sides = strings::Split(text, 'x');
    const auto pixels = [&sides](size_t index) {
        // A wrong number of parts and an unreadable side both become 0, which the range check then
        // refuses: "750x1334" passes, "750" and "750x0" do not.
        const int side = sides.size() == 2 ? strings::ParseInt(sides[index]).value_or(0) : 0;
        if (side < 1 || side > LARGEST_SIDE) throw CLI::ValidationError("--size", "write it as 750x1334");
        return side;
    };
    options.screenWidth = pixels(0);
    options.screenHeight = pixels(1);
}

int Play(Driver& driver, std::istream& script) {
    int number = 0;
    for (std::string line; std::getline(script, line);) {
        // Blank and comment lines count too, so the number in the message matches the script as an
        // editor shows it.
        ++number;
        try {
            driver.Run(line);
        } catch (const std::exception& error) {
            fmt::print(stderr, "brisken-drive: line {}: {}\n  {}\n", number, line, error.what());
            // The dump goes to standard output and the error to standard error, so the two can be
            // redirected apart.
            fmt::print("{}\n", driver.Dump());
            return EXIT_FAILURE;
        }
    }
    return EXIT_SUCCESS;
}

int Drive(DriverOptions options, const std::string& scriptPath) {
    std::ifstream file;
    if (!scriptPath.empty()) {
        file.open(scriptPath);
        if (!file) throw std::runtime_error(fmt::format("cannot read {}", scriptPath));
    }
    // Declared before the driver and so destroyed after it: the temporary folder object outlives
    // the game that uses its path. It stays empty when a data folder was given.
    std::optional<TempFolder> scratch;
    if (options.dataFolder.empty()) options.dataFolder = scratch.emplace().Path();
    Driver driver(options);
    return Play(driver, scriptPath.empty() ? std::cin : file);
}

}  // namespace

// NOLINTNEXTLINE(bugprone-exception-escape): outside the try, only a mistake in the options' set-up throws
int main(int argc, char** argv) {
    DriverOptions options;
    std::string scriptPath;

    CLI::App app("Starts the game headless and plays a script through its touch path.", "brisken-drive");
    app.add_option("--data-dir", options.dataFolder, "The data folder (default: a fresh temporary one)");
    app.add_option("--seed", options.seed, "Seeds the game's random numbers (default: 1)");
    // The callbacks hold options by reference and run during the parse, so it has to be declared
    // before them and stay in this scope.
    app.add_option_function<std::string>(
        "--clock", [&](const std::string& text) { options.clock = ParseClock(text); },
        "The time at the start (default: 2027-01-05T10:00:00Z)");
    app.add_flag("--offline", options.isOffline, "Play as a phone with no network would");
    app.add_option("--backend", options.backendUrl, "Use the server at this URL, not the built-in one");
    app.add_option("--backend-store", options.backendStore,
                   "The store of that server, for the script's backend command")
        ->check(CLI::ExistingFile);
    app.add_option_function<std::string>(
        "--size", [&](const std::string& text) { ParseSize(text, options); }, "The screen (default: 750x1334)");
    app.add_option("script", scriptPath, "The script (default: standard input)")->check(CLI::ExistingFile);

    try {
        app.parse(argc, argv);
        return Drive(options, scriptPath);
    } catch (const CLI::Success& request) {
        // A request for help arrives as an exception as well. Success derives from ParseError, so
        // this handler must come first, or --help would end with EXIT_USAGE.
        return app.exit(request);
    } catch (const CLI::ParseError& error) {
        fmt::print(stderr, "brisken-drive: {} (see --help)\n", error.what());
        return EXIT_USAGE;
    } catch (const std::exception& error) {
        fmt::print(stderr, "brisken-drive: {}\n", error.what());
        // An unreadable script or a driver that fails to start ends here; Play has already handled
        // what a script line throws.
        return EXIT_FAILURE;
    }
}
