#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace brisken::layers {

// An include that breaks the layers: where it stands, and why it may not.
struct Fault {
    std::string file;  // relative to the source folder
    int line = 0;
    std::string reason;

    std::string Describe() const { return file + ":" + std::to_string(line) + ": " + reason; }
};

// Reads every #include of every file under `sources` (the src/ folder) and returns those that point up the layers:
// engine, backend, platform, data, frame, the game's other folders, app. Game folders may include one another from
// .cpp files; a header includes, of the other game folders, only those below it in GAME_HEADER_ORDER. Code above the
// platform includes no header of the libraries that the engine and the platform wrap.
std::vector<Fault> FindFaults(const std::filesystem::path& sources);

}  // namespace brisken::layers
