/*
 * Turns a fraction of the time into a share of the way. EaseValue settles both ends itself and
 * picks a curve for what lies between, so the curves need only work for v between 0 and 1. Each
 * family is written once, and Out and InOut derive the other two forms from it.
 */
#include "engine/tween/Ease.h"

#include "engine/core/Math.h"

namespace brisken {
namespace {

constexpr float BACK = 1.70158f;
constexpr float BACK_IN_OUT = 2.5949094f;
constexpr float BACK_POWERFUL = 5.00158f;
constexpr float BACK_FEEBLE = 1.00158f;
constexpr float ELASTIC_PERIOD = 0.3f;

// Each family is given by its "in" curve; Out and InOut mirror that.
float Quad(float v) {
    return v * v;
}
float Cubic(float v) {
    return v * v * v;
}
float Quart(float v) {
    return Quad(Quad(v));
}
float Quint(float v) {
    return Quart(v) * v;
}
float Sine(float v) {
    return 1 - std::cos(v * math::PI / 2);
}
// Gives about 0.001 rather than 0 at v = 0; EaseValue's own answer for the ends hides that.
float Expo(float v) {
    return std::exp2(10 * (v - 1));
}
// Beyond v = 1 the root would be of a negative number.
float Circ(float v) {
    return 1 - std::sqrt(1 - v * v);
}

// At v = 1 the sine stands at -1, a quarter of a period before zero, so the curve ends on 1.
float Elastic(float v) {
    return -Expo(v) * std::sin((v - 1 - ELASTIC_PERIOD / 4) * 2 * math::PI / ELASTIC_PERIOD);
}

float Bounce(float v) {
    const float u = (1 - v) * 2.75f;
    if (u < 1) return 1 - Quad(u);
    if (u < 2) return 0.25f - Quad(u - 1.5f);
    if (u < 2.5f) return 0.0625f - Quad(u - 2.25f);
    return 0.015625f - Quad(u - 2.625f);
}

// Dips below 0 first: with an overshoot of 1.70158, v = 0.5 gives about -0.088.
auto Back(float overshoot) {
    return [overshoot](float v) { return v * v * ((overshoot + 1) * v - overshoot); };
}

float Out(auto in, float v) {
    return 1 - in(1 - v);
}

// Two half-size curves joined at 0.5. With Quad, 0.25 gives 0.125 and 0.75 gives 0.875.
float InOut(auto in, float v) {
    return v < 0.5f ? in(2 * v) / 2 : 1 - in(2 - 2 * v) / 2;
}

float Spring(float v) {
    return (v + std::sin(v * math::PI * (0.2f + 2.5f * Cubic(v))) * std::pow(1 - v, 2.2f)) * (1 + 1.2f * (1 - v));
}

}  // namespace

float EaseValue(Ease ease, float v) {
    if (v <= 0) return 0;
    if (v >= 1) return ease == Ease::punch ? 0 : 1;

    using enum Ease;
    switch (ease) {
        case easeInQuad: return Quad(v);
        case easeOutQuad: return Out(Quad, v);
        case easeInOutQuad: return InOut(Quad, v);
        case easeInCubic: return Cubic(v);
        case easeOutCubic: return Out(Cubic, v);
        case easeInOutCubic: return InOut(Cubic, v);
        case easeInQuart: return Quart(v);
        case easeOutQuart: return Out(Quart, v);
        case easeInOutQuart: return InOut(Quart, v);
        case easeInQuint: return Quint(v);
        case easeOutQuint: return Out(Quint, v);
        case easeInOutQuint: return InOut(Quint, v);
        case easeInSine: return Sine(v);
        case easeOutSine: return Out(Sine, v);
        case easeInOutSine: return InOut(Sine, v);
        case easeInExpo: return Expo(v);
        case easeOutExpo: return Out(Expo, v);
        case easeInOutExpo: return InOut(Expo, v);
        case easeInCirc: return Circ(v);
        case easeOutCirc: return Out(Circ, v);
        case easeInOutCirc: return InOut(Circ, v);
        case linear: return v;
        case spring: return Spring(v);
        case easeInBounce: return Bounce(v);
        case easeOutBounce: return Out(Bounce, v);
        case easeInOutBounce: return InOut(Bounce, v);
        case easeInBack: return Back(BACK)(v);
        case easeOutBack: return Out(Back(BACK), v);
        case easeInOutBack: return InOut(Back(BACK_IN_OUT), v);
        case easeInElastic: return Elastic(v);
        case easeOutElastic: return Out(Elastic, v);
        case easeInOutElastic: return InOut(Elastic, v);
        // Swings around 0 and dies away; the first peak is near v = 0.075, a quarter of a period.
        case punch: return std::exp2(-10 * v) * std::sin(v * 2 * math::PI / ELASTIC_PERIOD);
        case easeOutBackPowerful: return Out(Back(BACK_POWERFUL), v);
        case easeInBackPowerful: return Back(BACK_POWERFUL)(v);
        case easeOutBackFeeble: return Out(Back(BACK_FEEBLE), v);
        case easeInBackFeeble: return Back(BACK_FEEBLE)(v);
    }
    return v;
}

}  // namespace brisken
