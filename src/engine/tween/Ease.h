#pragma once

namespace brisken {

// clang-format off
enum class Ease {
    easeInQuad, easeOutQuad, easeInOutQuad,
    easeInCubic, easeOutCubic, easeInOutCubic,
    easeInQuart, easeOutQuart, easeInOutQuart,
    easeInQuint, easeOutQuint, easeInOutQuint,
    easeInSine, easeOutSine, easeInOutSine,
    easeInExpo, easeOutExpo, easeInOutExpo,
    easeInCirc, easeOutCirc, easeInOutCirc,
    linear, spring,
    easeInBounce, easeOutBounce, easeInOutBounce,
    easeInBack, easeOutBack, easeInOutBack,
    easeInElastic, easeOutElastic, easeInOutElastic,
    punch,
    easeOutBackPowerful, easeInBackPowerful, easeOutBackFeeble, easeInBackFeeble,
};
// clang-format on

// The share of the way covered at the fraction v of the time: 0 at v = 0 and 1 at v = 1, with overshoot in between.
// Only punch comes back to 0.
float EaseValue(Ease ease, float v);

}  // namespace brisken
