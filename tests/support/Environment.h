#pragma once

#include <cstdlib>

#include "engine/core/Strings.h"

namespace brisken {

// A whole number from the environment, which turns a quick test into a measurement; the fallback when it is unset or
// not a number.
inline int FromEnvironment(const char* name, int fallback) {
    const char* wanted = std::getenv(name);
    return strings::ParseInt(wanted ? wanted : "").value_or(fallback);
}

}  // namespace brisken
