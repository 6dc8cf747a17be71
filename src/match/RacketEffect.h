#pragma once

#include "engine/scene/Component.h"

namespace brisken {

// Makes the particles of its object fall in proportion to the size of what they belong to.
class RacketEffect : public Component {
public:
    Node baseScaleObj;  // optional

    void OnCreate() override;
};

}  // namespace brisken
