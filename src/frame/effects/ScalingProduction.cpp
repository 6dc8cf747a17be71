/*
 * Adds a sine wave to the scale remembered at start; at speed 2 a cycle takes about 3.14 seconds.
 */
#include "frame/effects/ScalingProduction.h"

#include "engine/core/Time.h"

namespace brisken {

void ScalingProduction::OnStart() {
    mDefScale = node.LocalScale();
}

void ScalingProduction::OnUpdate() {
    mScalingTime += Time::Delta();
    node.SetLocalScale(mDefScale + mScalingSize * std::sin(mScalingTime * mScalingSpeed));
}

}  // namespace brisken
