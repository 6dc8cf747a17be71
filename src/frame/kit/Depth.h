#pragma once

namespace brisken::kit::depth {

// The z of the main scene's overlays; smaller is nearer. Each may use 90 units either way.
inline constexpr float BACKGROUND = 900;
inline constexpr float SCREEN = 0;           // a screen keeps between BACKGROUND and SCREEN_FRONT
inline constexpr float SCREEN_POPUP = -600;  // a screen's own popups
inline constexpr float SCREEN_FRONT = -900;
inline constexpr float NAVIGATOR = -1000;
inline constexpr float PAUSE = -1400;
inline constexpr float HELP = -1800;  // the pause menu opens it
inline constexpr float POINTS_POPUP = -2200;
inline constexpr float ADS = -2600;
inline constexpr float DIALOG = -3000;
inline constexpr float TOAST = -3400;
inline constexpr float FADE = -3800;

}  // namespace brisken::kit::depth
