/*
 * Picks one of four lights from the hour, once at start, and switches the other three off; a later
 * change of hour has no effect.
 */
#include "gacha/GachaLight.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace brisken {

GachaLight::LIGHT_TYPE GachaLight::LightOfHour(int hour) {
    if (hour >= 5 && hour <= 10) return LIGHT_TYPE::MORNING;
    if (hour >= 11 && hour <= 15) return LIGHT_TYPE::NOON;
    if (hour >= 16 && hour <= 18) return LIGHT_TYPE::EVENING;
    // Hours 19 to 23 and 0 to 4 end here, so night needs no range that crosses midnight.
    return LIGHT_TYPE::NIGHT;
}

int GachaLight::Hour() const {
    const int clockHour = Time::Now().Hour();
    if (!debugFlg) return clockHour;
    if (debugHour >= 0 && debugHour <= 23) return debugHour;
    Log::Warning("GachaLight: no hour " + std::to_string(debugHour) + ", the clock's is taken");
    return clockHour;
}

void GachaLight::OnStart() {
    const LIGHT_TYPE light = LightOfHour(Hour());
    // LightOfHour gives a single value, so exactly one of the four flags is true.
    morningFlg = light == LIGHT_TYPE::MORNING;
    noonFlg = light == LIGHT_TYPE::NOON;
    eveningFlg = light == LIGHT_TYPE::EVENING;
    nightFlg = light == LIGHT_TYPE::NIGHT;
    morningLight.SetActive(morningFlg);
    noonLight.SetActive(noonFlg);
    eveningLight.SetActive(eveningFlg);
    nightLight.SetActive(nightFlg);
}

}  // namespace brisken
