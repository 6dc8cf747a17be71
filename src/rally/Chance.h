#pragma once

#include "engine/core/Random.h"

namespace brisken {

// A whole number from 0 to 99. Some odds are tuned for `<` and some for `<=`; the difference is deliberate.
inline int RollPercent() {
    return Random::Range(0, 100);
}

}  // namespace brisken
