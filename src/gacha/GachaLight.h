#pragma once

#include "engine/scene/Component.h"

namespace brisken {

// Switches on one of four light set-ups by the local clock's hour, once, when it starts.
class GachaLight : public Component {
public:
    enum class LIGHT_TYPE { MORNING, NOON, EVENING, NIGHT };

    Node morningLight, noonLight, eveningLight, nightLight;
    bool morningFlg = false, noonFlg = false, eveningFlg = false, nightFlg = false;
    // A developer's setting: debugHour stands for the clock's hour. One outside 0 to 23 logs and is not used.
    bool debugFlg = false;
    int debugHour = 0;

    // 5 to 10 morning, 11 to 15 noon, 16 to 18 evening, the rest night.
    static LIGHT_TYPE LightOfHour(int hour);

    void OnStart() override;

    bool CheckMorning() const { return morningFlg; }
    bool CheckNoon() const { return noonFlg; }
    bool CheckEvening() const { return eveningFlg; }
    bool CheckNight() const { return nightFlg; }

private:
    int Hour() const;
};

}  // namespace brisken
