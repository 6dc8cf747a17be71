#pragma once

#include "engine/scene/Component.h"

namespace brisken {

// Makes its object swell and shrink about the scale it started with.
class ScalingProduction : public Component {
public:
    float mScalingSpeed = 2;  // radians a second
    Vec3 mScalingSize{0.05f, 0.05f, 0};

    void OnStart() override;
    void OnUpdate() override;

private:
    Vec3 mDefScale;
    float mScalingTime = 0;
};

}  // namespace brisken
