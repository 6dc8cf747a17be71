#pragma once

#include "frame/BehaviourBase.h"

namespace brisken {

// A mark that flashes where the shuttle bounced, and fades.
class BoundPoint : public BehaviourBase {
public:
    void SetWave();

    void OnStart() override;

private:
    Vec3 defScale = math::ONE;
};

}  // namespace brisken
