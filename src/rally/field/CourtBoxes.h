#pragma once

#include <array>

#include "engine/physics/Collider.h"

namespace brisken {

// One box for each side of the net: 0 near, 1 far.
using CourtBoxes = std::array<Ref<BoxCollider>, 2>;

}  // namespace brisken
