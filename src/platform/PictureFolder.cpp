/*
 * Finds the user's pictures folder and makes a Brisken folder in it. Prepare returns that folder's
 * path, or an empty string when there is none to use.
 */
#include "platform/PictureFolder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/Platform.h"

namespace brisken::PictureFolder {
namespace {

namespace fs = std::filesystem;

fs::path FromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    // A path cannot be built from null, so an unset variable reads as an empty one.
    return value ? value : "";
}

// Desktops translate the folder's name, and record it as XDG_PICTURES_DIR="$HOME/画像".
fs::path UserPictures() {
    constexpr std::string_view ENTRY = "XDG_PICTURES_DIR=\"", HOME = "$HOME/";
    const fs::path home = FromEnvironment("HOME");
    if (home.empty()) return {};
    const fs::path config = FromEnvironment("XDG_CONFIG_HOME");
    std::ifstream folders((config.empty() ? home / ".config" : config) / "user-dirs.dirs");
    for (std::string line; std::getline(folders, line);) {
        if (!line.starts_with(ENTRY)) continue;
        // In the example above, the text between the quotes is $HOME/画像.
        const std::string value = line.substr(ENTRY.size(), line.rfind('"') - ENTRY.size());
        // HOME includes the slash: joining a path that starts with one would drop home.
        if (value.starts_with(HOME)) return home / value.substr(HOME.size());
        if (value.starts_with('/')) return value;
    }
    return home / "Pictures";
}

}  // namespace

std::string Prepare() {
    const PlatformOptions& options = Platform::Options();
    // A scripted run keeps to its data folder and never turns to the user's pictures.
    if (options.isScripted && options.dataFolder.empty()) return {};
    const fs::path pictures = options.isScripted ? fs::path(options.dataFolder) / "Pictures" : UserPictures();
    if (pictures.empty()) return {};
    std::error_code error;
    // With the error code it does not throw, and a folder that already exists is no error.
    fs::create_directories(pictures / "Brisken", error);
    return error ? fs::path() : pictures / "Brisken";
}

void Announce(const std::string&, std::string_view) {}

}  // namespace brisken::PictureFolder
