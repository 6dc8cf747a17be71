#pragma once

#include "engine/core/Math.h"

union SDL_Event;

namespace brisken {

// Hands a mouse, finger or key event to Input. Mouse positions come in the desktop's points, of which the window
// measures `windowPoints`; on a HiDPI display the screen has more pixels than that.
void FeedInput(const SDL_Event& event, Vec2 windowPoints);

}  // namespace brisken
