#pragma once

#include <string>

namespace brisken {

// Links, keys and ids that an operator may change without a new build.
struct Settings {
    std::string backendApplicationKey;
};

}  // namespace brisken
