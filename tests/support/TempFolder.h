/*
 * Owns a uniquely named folder on disk for as long as the object lives.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

namespace brisken {

// A fresh folder that is removed with everything in it.
class TempFolder {
public:
    TempFolder() : path(std::filesystem::temp_directory_path() / "brisken-XXXXXX") {
        // Replaces the X's in place, so path then holds the real name.
        if (!mkdtemp(path.data())) throw std::runtime_error("cannot make a temporary folder");
    }
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    // A copy would remove the same folder a second time.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& Path() const { return path; }
    std::string operator/(const std::string& name) const { return path + "/" + name; }

private:
    std::string path;
};

}  // namespace brisken
