#include "layers/LayerRules.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <optional>
#include <regex>
#include <string_view>

namespace brisken::layers {
namespace {

struct Folder {
    std::string_view name;
    int layer;
};

constexpr int GAME = 5;

// The first folder whose name starts a path decides its layer.
constexpr std::array FOLDERS{
    Folder{"engine", 0},
    Folder{"backend", 1},
    Folder{"platform", 2},
    Folder{"data", 3},
    Folder{"frame", 4},
    Folder{"rally", GAME},
    Folder{"match", GAME},
    Folder{"online/client", GAME},
    Folder{"online/screens", GAME},
    Folder{"menus", GAME},
    Folder{"practice", GAME},
    Folder{"challenge", GAME},
    Folder{"gacha", GAME},
    Folder{"tournament", GAME},
    Folder{"promotion", GAME},
    Folder{"devtools", GAME},
    Folder{"app", 6},
};

// What each layer may include besides itself, as the design's table has it.
bool MayInclude(int from, int to) {
    if (from == 3) return to == 0 || to == 2;  // data: the platform and the engine
    return to < from;
}

// Within the game, headers build on one another only in this order: every mode's racket and shuttle derive from the
// rally's, the modes show the match's navigator, and the menus hold the online client's replies.
constexpr std::array<std::string_view, 3> GAME_HEADER_ORDER{"rally", "match", "online/client"};

int HeaderRank(std::string_view folder) {
    const auto found = std::ranges::find(GAME_HEADER_ORDER, folder);
    return static_cast<int>(found - GAME_HEADER_ORDER.begin());
}

// The libraries behind the engine and the platform, by the first part of their headers' names.
constexpr std::array<std::string_view, 14> WRAPPED_HEADERS{
    "SDL",
    "GL/",
    "GLES",
    "EGL/",
    "KHR/",
    "bullet/",
    "btBulletDynamicsCommon",
    "BulletCollision",
    "BulletDynamics",
    "LinearMath",
    "AL/",
    "ft2build",
    "sqlite3",
    "httplib",
};
constexpr std::string_view FREETYPE = "freetype/";

std::optional<Folder> FolderOf(std::string_view path) {
    for (const Folder& folder : FOLDERS) {
        if (path.starts_with(folder.name) && path.size() > folder.name.size() && path[folder.name.size()] == '/')
            return folder;
    }
    return std::nullopt;
}

std::optional<std::string> CheckInclude(const Folder& from, bool isHeader, std::string_view target, bool isAngled) {
    if (isAngled) {
        const bool wrapped =
            std::ranges::any_of(WRAPPED_HEADERS, [&](std::string_view h) { return target.starts_with(h); });
        if (from.layer > 2 && (wrapped || target.starts_with(FREETYPE)))
            return "game code includes <" + std::string(target) + ">, which only the engine and the platform may";
        return std::nullopt;
    }
    const std::optional<Folder> to = FolderOf(target);
    if (!to) {
        // A name without a folder is a neighbour of the including file, or nothing of ours.
        if (target.find("../") != std::string_view::npos)
            return "includes \"" + std::string(target) + "\" by a relative path; name it from src/";
        return std::nullopt;
    }
    if (to->name == from.name) return std::nullopt;
    const std::string quoted = "\"" + std::string(target) + "\"";
    if (from.layer == GAME && to->layer == GAME) {
        if (!isHeader) return std::nullopt;
        if (HeaderRank(to->name) < HeaderRank(from.name)) return std::nullopt;
        return "header includes " + quoted + " of another game folder; include it from the .cpp file";
    }
    if (MayInclude(from.layer, to->layer)) return std::nullopt;
    return "includes " + quoted + ", which is not below " + std::string(from.name) + "/";
}

}  // namespace

std::vector<Fault> FindFaults(const std::filesystem::path& sources) {
    static const std::regex includeLine(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
    std::vector<Fault> faults;
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(sources)) {
        const std::string extension = entry.path().extension().string();
        if (entry.is_regular_file() && (extension == ".cpp" || extension == ".h")) files.push_back(entry.path());
    }
    std::ranges::sort(files);

    for (const std::filesystem::path& path : files) {
        const std::string relative = path.lexically_relative(sources).generic_string();
        const std::optional<Folder> from = FolderOf(relative);
        if (!from) {
            faults.push_back({relative, 0, "stands in no folder of the layers"});
            continue;
        }
        std::ifstream in(path);
        std::string text;
        for (int line = 1; std::getline(in, text); ++line) {
            std::smatch match;
            if (!std::regex_search(text, match, includeLine)) continue;
            const std::optional<std::string> reason =
                CheckInclude(*from, path.extension() == ".h", match[2].str(), match[1].str() == "<");
            if (reason) faults.push_back({relative, line, *reason});
        }
    }
    return faults;
}

}  // namespace brisken::layers
