#pragma once

#include "engine/tween/Tween.h"

// Small motions that the match's boards and screens share.
namespace brisken {

inline constexpr Vec3 SHRUNK_AWAY{0, 0, 1};

// Scales x and y alike.
void ScaleFlatTo(Node node, float scale, float time, Ease ease, float delay = 0);
// Comes down from three times its size, like a rubber stamp.
void Stamp(Node node, float time);
// A burst of stars that removes itself.
void PlayPointEffect(Node parent, Vec3 localPosition, float scale = 1);

}  // namespace brisken
