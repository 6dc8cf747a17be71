#pragma once

#include "engine/scene/Component.h"

namespace brisken {

class ParticleScaler : public Component {
public:
    // Multiplies the particle size of every system on and below its object.
    void SetStartSize(float scale);
};

}  // namespace brisken
