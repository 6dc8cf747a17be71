#pragma once

#include "engine/scene/Node.h"

namespace brisken {

// The selection's slot.
void BuildChallengeSelect(Node root);
// The catalogue, the result, the data scene that holds the catalogue, the stages, and the selection's and play's slots.
void RegisterChallengeSelectTemplates();

}  // namespace brisken
