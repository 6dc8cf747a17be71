/*
 * Lets a tween request be written as a braced list of keys. Assigning to a key constant changes
 * nothing in it but returns a Setting, which holds the value and knows its field from the key's
 * type. The constructor of TweenParams or ValueTweenParams then applies the settings one by one. A
 * key whose field the request lacks, such as FROM in a plain TweenParams, does not compile.
 */
#pragma once

#include <optional>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/scene/Delegate.h"
#include "engine/tween/Ease.h"

namespace brisken {

// Both loops run until stopped: loop starts over from the beginning, pingPong goes back and forth.
enum class LoopType { none, loop, pingPong };

template <class Setting, class Params>
concept TweenSetting = requires(Setting setting, Params& params) {
    setting.ApplyTo(params);
};

// A tween request, written as a list of keys: {X = 0.f, TIME = 1.f, EASE_TYPE = Ease::easeOutBack}.
struct TweenParams {
    // Empty optionals mean "not named", which differs from 0: such an axis keeps its value.
    std::optional<Vec3> vector;
    std::optional<float> x, y, z;
    std::optional<Color> color;
    std::optional<float> alpha;
    std::vector<Vec3> path;
    // Used only above 0; otherwise `time` applies. A distance of 10 at speed 5 takes 2 seconds.
    std::optional<float> speed;
    float time = 1;
    float delay = 0;
    bool isLocal = false;
    bool ignoreTimeScale = false;
    Ease ease = Ease::easeOutExpo;
    LoopType loop = LoopType::none;
    Action onStart, onComplete;

    TweenParams() = default;
    // Not explicit, so that a braced list can stand where a request is expected. Settings apply
    // from left to right, and the later of two for one field wins.
    template <TweenSetting<TweenParams>... Keys>
    TweenParams(Keys... keys) {
        (keys.ApplyTo(*this), ...);
    }

    // The runner drops repeated requests by this test, so a new field takes part in it by itself.
    bool operator==(const TweenParams&) const = default;
};

// A request for a plain value, which also takes FROM, TO and CALL_UPDATE_METHOD.
template <class T>
struct ValueTweenParams : TweenParams {
    T from{}, to{};
    Delegate<void(T)> onUpdate;

    template <TweenSetting<ValueTweenParams>... Keys>
    ValueTweenParams(Keys... keys) {
        (keys.ApplyTo(*this), ...);
    }
};

namespace detail {

template <class T, auto Field>
struct TweenKey {
    struct Setting {
        T value;

        // This constraint is what TweenSetting tests through the call to ApplyTo.
        template <class Params>
        requires requires(Params& params) { params.*Field; }
        void ApplyTo(Params& params) { params.*Field = std::move(value); }
    };

    // An int still converts to a float, so TIME = 2 works, while TIME = true is refused below.
    Setting operator=(T value) const { return {std::move(value)}; }

    // A switch is not a number, and a number is not a switch.
    template <class U>
    requires(std::is_arithmetic_v<U>&& std::is_arithmetic_v<T>&& std::is_same_v<U, bool> !=
             std::is_same_v<T, bool>) void
    operator=(U) const = delete;
};

template <class T>
using FromKey = TweenKey<T, &ValueTweenParams<T>::from>;
template <class T>
using ToKey = TweenKey<T, &ValueTweenParams<T>::to>;
template <class T>
using UpdateKey = TweenKey<Delegate<void(T)>, &ValueTweenParams<T>::onUpdate>;

// One key for three types, where the type of the assigned value picks the field's type. Without
// the using lines the struct's own assignment would hide those of its bases.
template <template <class> class Key>
struct ValueKey : Key<float>, Key<Vec3>, Key<Color> {
    using Key<float>::operator=;
    using Key<Vec3>::operator=;
    using Key<Color>::operator=;
};

}  // namespace detail

// A callback's target and parameter travel in its delegate, so they have no keys of their own.
inline namespace PARAM_LIST {
// All four fill the same field and differ only in how a request reads.
inline constexpr detail::TweenKey<Vec3, &TweenParams::vector> POSITION, ROTATION, SCALE, AMOUNT;
inline constexpr detail::TweenKey<float, &TweenParams::x> X;
inline constexpr detail::TweenKey<float, &TweenParams::y> Y;
inline constexpr detail::TweenKey<float, &TweenParams::z> Z;
inline constexpr detail::TweenKey<Color, &TweenParams::color> COLOR;
inline constexpr detail::TweenKey<float, &TweenParams::alpha> ALPHA;
inline constexpr detail::TweenKey<std::vector<Vec3>, &TweenParams::path> PATH;
inline constexpr detail::TweenKey<float, &TweenParams::speed> SPEED;  // units a second, in place of TIME
inline constexpr detail::TweenKey<float, &TweenParams::time> TIME;
inline constexpr detail::TweenKey<float, &TweenParams::delay> DELAY;
inline constexpr detail::TweenKey<bool, &TweenParams::isLocal> IS_LOCAL;
inline constexpr detail::TweenKey<bool, &TweenParams::ignoreTimeScale> IGNORE_TIME_SCLAE;
inline constexpr detail::TweenKey<Ease, &TweenParams::ease> EASE_TYPE;
inline constexpr detail::TweenKey<LoopType, &TweenParams::loop> LOOP_TYPE;
inline constexpr detail::TweenKey<Action, &TweenParams::onStart> CALL_START_METHOD;
inline constexpr detail::TweenKey<Action, &TweenParams::onComplete> CALL_END_METHOD;
inline constexpr detail::ValueKey<detail::FromKey> FROM;
inline constexpr detail::ValueKey<detail::ToKey> TO;
inline constexpr detail::ValueKey<detail::UpdateKey> CALL_UPDATE_METHOD;
}  // namespace PARAM_LIST

}  // namespace brisken
