/*
 * Sets a bar's width in proportion to a racket parameter.
 */
#include "menus/racket/ParamGauge.h"

#include "data/GameDataParams.h"
#include "engine/ui/Sprite.h"

namespace brisken {

void ParamGauge::SetData(float param) {
    const float value = gaugeType == GaugeType::CHARGE_GAUGE ? 2 * param : param;
    const float width = value * (gaugeMaxLength / GameDataParams::MAX_PARAM_VALUE);
    // A param of 0 still leaves a bar 10 wide; large ones stop at gaugeMaxLength.
    gauge->size = Vec2(math::Clamp(width, MIN_GAUGE_SIZE, gaugeMaxLength), gauge->Size().y);
}

}  // namespace brisken
