/*
 * Names the fixed colours that other code can share, as compile-time constants with red, green,
 * blue and alpha from 0 to 1.
 */
#pragma once

#include "engine/core/Color.h"

namespace brisken::ColorPalet {

inline constexpr Color purple{0.7f, 0, 1, 1};
inline constexpr Color red{1, 0, 0, 1};
inline constexpr Color blue{0, 0, 1, 1};
inline constexpr Color white{1, 1, 1, 1};
inline constexpr Color green{0, 1, 0, 1};
inline constexpr Color lightgreen{0.6f, 1, 0, 1};
// Written with channels from 0 to 255, unlike its neighbours, and without an alpha.
inline constexpr Color yellow = Color::Bytes(255, 235, 4);
inline constexpr Color gray{0.5f, 0.5f, 0.5f, 1};
inline constexpr Color cyan{0, 1, 1, 1};
inline constexpr Color magenta{1, 0, 1, 1};
inline constexpr Color orange{1, 0.6f, 0.35f, 1};
inline constexpr Color lightblue{0.3f, 0.9f, 1, 1};
inline constexpr Color black{0, 0, 0, 1};

}  // namespace brisken::ColorPalet
