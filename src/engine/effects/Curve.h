#pragma once

#include <initializer_list>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/tween/Ease.h"

namespace brisken {

// A value over time, through keys in rising order: {{0, 0.f}, {0.2f, 1.f, Ease::easeOutBack}, {1, 0.f}}.
// It holds its first and last values outside them.
template <class T>
struct Keyframes {
    struct Key {
        float time;
        T value;
        Ease ease = Ease::linear;  // on the way to this key
    };

    std::vector<Key> keys;

    Keyframes() = default;
    Keyframes(std::initializer_list<Key> keys) : keys(keys) {}

    bool IsEmpty() const { return keys.empty(); }

    T Evaluate(float time, T whenEmpty = {}) const {
        if (keys.empty()) return whenEmpty;
        if (time <= keys.front().time) return keys.front().value;
        for (size_t i = 1; i < keys.size(); ++i) {
            const Key &from = keys[i - 1], &to = keys[i];
            if (time < to.time) {
                return math::Mix(from.value, to.value, EaseValue(to.ease, (time - from.time) / (to.time - from.time)));
            }
        }
        return keys.back().value;
    }
};

using Curve = Keyframes<float>;
using Gradient = Keyframes<Color>;

}  // namespace brisken
