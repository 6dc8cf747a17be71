#include "engine/core/Assets.h"

#include <filesystem>

namespace brisken {

std::string Assets::DefaultFolder() {
    std::error_code ignored;  // the path is then relative, and whoever opens an asset reports it
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", ignored);
    return program.parent_path().parent_path() / "share/games/brisken";
}

}  // namespace brisken
