#pragma once

// What ads take of the layout, along its top or bottom edge and over its whole width. Screens keep it free.
namespace brisken::adspace {

inline constexpr float BANNER_HEIGHT = 90;
inline constexpr float RECTANGLE_HEIGHT = 250;  // also of the top and bottom native panels

// As distances from the layout's centre.
inline constexpr float EDGE = 667;
inline constexpr float BANNER_INNER_EDGE = EDGE - BANNER_HEIGHT;
inline constexpr float RECTANGLE_INNER_EDGE = EDGE - RECTANGLE_HEIGHT;

}  // namespace brisken::adspace
