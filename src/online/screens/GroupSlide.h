#pragma once

#include "engine/scene/Node.h"

// How the online screens bring their groups of parts in and take them out: a group waits off screen, and slides to
// where it rests and back. An empty group is left alone.
namespace brisken::group_slide {

inline constexpr float SLIDE_TIME = 0.4f;

// Stops its slide and puts it there at once, at its own depth.
void Place(Node group, Vec2 at);
// There in SLIDE_TIME after `delay`, slowing as it comes.
void Slide(Node group, Vec2 to, float delay = 0);

}  // namespace brisken::group_slide
