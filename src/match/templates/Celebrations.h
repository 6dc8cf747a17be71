#pragma once

#include "engine/effects/ParticleSystem.h"

namespace brisken::match_templates {

// Stars that fly out once from the middle.
ParticleSettings StarBurst();
// Confetti that keeps falling over the whole screen, from a node at the screen's centre.
void AddConfetti(Node parent);

}  // namespace brisken::match_templates
