#pragma once

#include <cstdlib>

namespace brisken {

// The endurance tests take seconds, unless tools/endurance asks for their full size.
inline bool IsFullEndurance() {
    return std::getenv("BRISKEN_ENDURANCE") != nullptr;
}

}  // namespace brisken
