#pragma once

#include "data/GameDataParams.h"
#include "engine/scene/Component.h"

namespace brisken {

// One side's super-shot gauge. No mode fills it, so it has no look.
class SuperGauge : public Component {
public:
    int memberNo = 0;

    void Init() { ResetGauge(); }
    void ResetGauge() {
        gaugeValue = 0;
        isUseSuperShot = false;
    }
    void SetSuperShotType(GameDataParams::SuperShotType type) { superShotType = type; }
    void AddGauge(float value, bool /*setting*/) { gaugeValue = math::Clamp01(gaugeValue + value); }
    float GetGaugeValue() const { return gaugeValue; }
    bool IsGaugeMax() const { return gaugeValue >= 1; }
    bool IsUseSuperShot() const { return isUseSuperShot; }
    // Arms or disarms a person's full gauge.
    void ClickChangeUseSuperShot();

private:
    float gaugeValue = 0;
    bool isUseSuperShot = false;
    GameDataParams::SuperShotType superShotType{};
};

}  // namespace brisken
