#pragma once

#include <vector>

#include "backend/Change.h"

namespace brisken::backend {

// The one ServerData record of a new store: in service, version 1, house ads picked at random.
Change InitialServerData();

// Made-up players, one for each prefecture, with win ratios spread evenly over 0 to 1. Without them a new
// store could offer no rival and could never draw a national tournament.
std::vector<Change> PracticeRivals(Date now);

}  // namespace brisken::backend
