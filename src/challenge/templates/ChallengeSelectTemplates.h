#pragma once

#include "engine/scene/Node.h"

namespace brisken {

// The selection's slot. Its place in the list of slots comes once the stages can be played.
void BuildChallengeSelect(Node root);
// The catalogue, the result and the data scene that holds the catalogue.
void RegisterChallengeSelectTemplates();

}  // namespace brisken
