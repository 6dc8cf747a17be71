#pragma once

#include "engine/scene/Node.h"

namespace brisken {

class FireWorksManager;

void RegisterTournamentTemplates();

// Fireworks over `parent`, launched from a box as wide as `launchBox` and as high, above `at`. Turned off until the
// caller enables its types, sets the rate and plays it.
Ref<FireWorksManager> AddFireWorks(Node parent, At at, Vec2 launchBox, float effectScale = 1);

}  // namespace brisken
