/*
 * Makes a uniquely named folder through mkdtemp, which fills in the X's of `path` in place.
 * Copying is barred, since a copy's destructor would remove the folder under the other.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

// A fresh temporary folder, removed with all it holds.
class ScratchFolder {
public:
    ScratchFolder() {
        if (!mkdtemp(path.data())) throw std::runtime_error("cannot make " + path);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }

    std::string operator/(const std::string& name) const { return path + "/" + name; }

    std::string path = std::filesystem::temp_directory_path() / "brisken-XXXXXX";
};
