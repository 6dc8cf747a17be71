#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace brisken {

// Puts its object at a random place when it is created: round one of its entries, within half the entry's range on
// each axis.
class ObjRandomStartPos : public Component {
public:
    struct RANDOM_POS_DATA {
        Vec3 centerPos;  // from the object's own position, when there is no anchor
        Node anchor;
        Vec3 randomRange;
    };

    std::vector<RANDOM_POS_DATA> randomPosData;

    int RandomNo() const { return randomNo; }

    void OnCreate() override;

protected:
    int randomNo = 0;
    Vec3 posTemp;
};

}  // namespace brisken
