#pragma once

#include "ChallengeArea2Test.h"

namespace brisken {

// The third area's stages in the play slot as the catalogue has them, played as the second area's are.
class Area3Test : public Area2Test {
protected:
    static constexpr int AREA = 2;

    Area3Test() { area = AREA; }
};

}  // namespace brisken
