#pragma once

#include "engine/ui/Text.h"

namespace brisken::kit {

inline constexpr Color ORANGE = Color::Hex(0xFF6C00);
inline constexpr Color ORANGE_LIT = Color::Hex(0xFFA040);
inline constexpr Color ORANGE_SHADE = Color::Hex(0xC24E00);
inline constexpr Color PAPER = Color::Hex(0xFFF8EA);
inline constexpr Color INK = colors::INK;
inline constexpr Color WHITE = colors::WHITE;
inline constexpr Color CHALKBOARD = Color::Hex(0x2F5D50);
inline constexpr Color WOOD = Color::Hex(0xD9A566);
inline constexpr Color BLUE = Color::Hex(0x2E9BF0);  // the near player
inline constexpr Color RED = Color::Hex(0xF0465A);   // the far player
inline constexpr Color YELLOW = Color::Hex(0xFFD22E);
inline constexpr Color GREEN = Color::Hex(0x3DBE6C);
inline constexpr Color GREY = Color::Hex(0xA39B92);

// White with an ink outline, for buttons and over pictures. A wider text than maxWidth shrinks.
constexpr TextStyle CaptionStyle(float size = 36, float maxWidth = 0, Color color = WHITE) {
    return {
        .fontSize = size, .color = color, .weight = FontWeight::Black, .outline = size * 0.12f, .maxWidth = maxWidth};
}

// Running text on paper.
constexpr TextStyle BodyStyle(float size = 30, float maxWidth = 0, Color color = INK) {
    return {.fontSize = size, .color = color, .maxWidth = maxWidth};
}

// Text on a chalkboard.
constexpr TextStyle ChalkStyle(float size = 36, float maxWidth = 0, Color color = WHITE) {
    return {.fontSize = size, .color = color, .weight = FontWeight::ExtraBold, .maxWidth = maxWidth};
}

// The same style, starting or ending at its position.
constexpr TextStyle LeftAligned(TextStyle style) {
    style.align = TextAlign::Left;
    style.pivot = pivots::LEFT;
    return style;
}
constexpr TextStyle RightAligned(TextStyle style) {
    style.align = TextAlign::Right;
    style.pivot = pivots::RIGHT;
    return style;
}

}  // namespace brisken::kit
