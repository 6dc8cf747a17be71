#pragma once

#include <vector>

#include "engine/core/Service.h"

namespace brisken {

class TouchArea;

// The live touch areas, in no order. A held finger looks for its area in every frame, too often to walk the tree.
struct TouchAreaList : Service<TouchAreaList> {
    TouchAreaList() = default;

    std::vector<TouchArea*> areas;
};

}  // namespace brisken
