#pragma once

#include "engine/core/Math.h"

struct SDL_Window;

namespace brisken {

struct WindowSize {
    Vec2 points;  // the desktop's, in which the mouse moves
    Vec2 pixels;  // drawn
};

// The size that the window system has granted the window, which drawing and the mouse follow. SDL's own figure is
// the size that it last asked for, and goes on saying so when the request was refused: a bare X server, with no window
// manager, leaves a window as it was when asked for the full screen.
WindowSize GrantedSize(SDL_Window* window);

// Gives the engine's screen the window's pixels, and returns the points that mouse events come in.
Vec2 FitScreenToWindow(SDL_Window* window);

}  // namespace brisken
