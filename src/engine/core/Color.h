/*
 * Holds a colour as four floats, built from 0..255 bytes or a packed 0xRRGGBB value, with the
 * channel-wise arithmetic that math::Mix needs to blend two of them. Alpha takes part in every
 * operator and nothing is clamped, so a sum or difference can leave 0..1.
 */
#pragma once

#include <cstdint>

namespace brisken {

// sRGB with straight alpha, each channel 0..1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color Bytes(int r, int g, int b, int a = 255) {
        return {r / 255.f, g / 255.f, b / 255.f, a / 255.f};
    }
    static constexpr Color Hex(uint32_t rgb, float alpha = 1) {
        // Bits above the low 24 are masked away: 0x4A2A12 gives 74, 42 and 18.
        return Bytes(rgb >> 16 & 0xFF, rgb >> 8 & 0xFF, rgb & 0xFF).WithAlpha(alpha);
    }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
    bool operator==(const Color&) const = default;
};

namespace colors {
inline constexpr Color WHITE{1, 1, 1, 1};
inline constexpr Color BLACK{0, 0, 0, 1};
inline constexpr Color CLEAR{0, 0, 0, 0};
inline constexpr Color INK = Color::Hex(0x4A2A12);
}  // namespace colors

}  // namespace brisken
