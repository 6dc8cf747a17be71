#pragma once

#include <string>
#include <string_view>

#include "engine/core/Service.h"

namespace brisken {

// The folder of built assets: atlases/, textures/, fonts/ and sounds/.
class Assets : public Service<Assets> {
public:
    explicit Assets(std::string folder) : folder(std::move(folder)) {}

    // ../share/games/brisken seen from the running program, in a build folder as in an installation.
    static std::string DefaultFolder();

    static std::string Path(std::string_view name) { return Get().folder + "/" + std::string(name); }

private:
    std::string folder;
};

}  // namespace brisken
