#pragma once

#include <string_view>

#include "ChallengeArea2Test.h"

namespace brisken {

// The fourth area's stages in the play slot as the catalogue has them, played as the second area's are.
class Area4Test : public Area2Test {
protected:
    static constexpr int AREA = 3;

    Area4Test() { area = AREA; }

    // One serve from x, played until the shuttle is set up for the next or the attempt ends.
    End ServeOnce(float x, float drift);
    // The first object of the stage with that name.
    static Node Find(std::string_view name);
};

}  // namespace brisken
