/*
 * Writes the chosen kinds of sheets into one folder, giving each kind its own engine with the same
 * seed. An exception ends the run, while logged faults only make the exit code 1.
 */
#include <filesystem>
#include <map>

#include <fmt/core.h>
#include <CLI/CLI.hpp>

#include "Sheets.h"
#include "engine/Engine.h"
#include "engine/core/Log.h"

using namespace brisken;

int main(int argc, char** argv) {
    const std::map<std::string, void (*)(const std::string&)> writers{
        {"rackets", WriteRacketSheets}, {"effects", WriteEffectSheets},       {"stages", WriteStageSheets},
        {"gacha", WriteGachaSheets},    {"thumbnails", WriteStageThumbnails}, {"challenge", WriteChallengeThumbnails},
    };

    std::string folder;
    std::vector<std::string> kinds;
    CLI::App app("Renders contact sheets of the game's 3D content.");
    app.add_option("folder", folder, "Where the pictures go")->required();
    app.add_option("kinds", kinds, "Which sheets; all when none is named")->check(CLI::IsMember(writers));
    CLI11_PARSE(app, argc, argv);

    bool isFaultless = true;
    try {
        std::filesystem::create_directories(folder);
        // Kinds run in the map's key order, not as typed: "stages effects" writes effects first,
        // and a repeated kind runs once.
        for (const auto& [kind, write] : writers) {
            if (!kinds.empty() && std::ranges::count(kinds, kind) == 0) continue;
            Engine engine({.seed = 1});
            write(folder);
            // Once false this stays false, yet the remaining kinds still run.
            isFaultless &= Log::TakeFaults().empty();
        }
    } catch (const std::exception& error) {
        fmt::print(stderr, "brisken-sheets: {}\n", error.what());
        return 1;
    }
    return isFaultless ? 0 : 1;
}
