#pragma once

#include "engine/scene/Node.h"

namespace brisken {

// A production's fade of one of its parts, and of what stands on it, to `alpha` in `time` seconds, in place of the
// fade that was under way. Gives the time, to be waited for.
float FadeAlpha(Node part, float alpha, float time);

}  // namespace brisken
