#pragma once

#include "engine/scene/Component.h"

namespace brisken {

class Sprite;

// The bar of one of a racket's parameters.
class ParamGauge : public Component {
public:
    enum class GaugeType { POWER, CONTROL, CHARGE_GAUGE };

    static constexpr float MIN_GAUGE_SIZE = 10;

    float gaugeMaxLength = 0;
    Ref<Sprite> gauge;
    GaugeType gaugeType = GaugeType::POWER;

    // The full bar is 2 for power and control, and 1 for charge.
    void SetData(float param);
};

}  // namespace brisken
