#pragma once

#include "ChallengeArea2Test.h"

namespace brisken {

// The last area's stages in the play slot as the catalogue has them, played as the second area's are.
class Area5Test : public Area2Test {
protected:
    static constexpr int AREA = 4;

    Area5Test() { area = AREA; }
};

}  // namespace brisken
