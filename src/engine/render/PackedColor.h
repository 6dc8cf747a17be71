#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"

namespace brisken {

// A colour as a vertex carries it.
struct PackedColor {
    uint8_t r = 0, g = 0, b = 0, a = 0;

    PackedColor() = default;
    explicit PackedColor(Color color) : r(Byte(color.r)), g(Byte(color.g)), b(Byte(color.b)), a(Byte(color.a)) {}

private:
    static uint8_t Byte(float channel) {
        // NOLINTNEXTLINE(bugprone-incorrect-roundings): clamped to 0..1 first, and + 0.5 rounds those the same
        return channel > 0 ? static_cast<uint8_t>(math::Clamp01(channel) * 255 + 0.5f) : 0;
    }
};

}  // namespace brisken
