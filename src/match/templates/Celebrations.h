#pragma once

#include "engine/effects/ParticleSystem.h"

namespace brisken::match_templates {

// Stars that fly out once from the middle.
ParticleSettings StarBurst();
// Confetti that keeps falling across the whole screen, from that height above the parent.
void AddConfetti(Node parent, float height);

}  // namespace brisken::match_templates
