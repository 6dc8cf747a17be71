#pragma once

#include "engine/scene/Node.h"

namespace brisken {

// The play slot, "Scene_Challenge": the desk with its camera, shuttle, rackets and field, and the HUD over it.
void BuildChallengeScene(Node root);
// The call-out that opens play.
void BuildChallengeStartProduction(Node root);

}  // namespace brisken
