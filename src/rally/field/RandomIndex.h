#pragma once

#include "engine/core/Random.h"

namespace brisken {

// One of 0..count - 1, and not `previous` if there is any other.
inline int RandomIndexOtherThan(int previous, int count) {
    if (count < 2 || previous < 0 || previous >= count) return Random::Range(0, count);
    return (previous + Random::Range(1, count)) % count;
}

}  // namespace brisken
