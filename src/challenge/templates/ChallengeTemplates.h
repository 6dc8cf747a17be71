#pragma once

#include "engine/scene/Node.h"

namespace brisken {

// The play slot: the desk with its camera, shuttle, rackets and field, and the HUD over it. It waits to be
// registered as "Scene_Challenge" until the whole mode can be played.
void BuildChallengeScene(Node root);
// The call-out that opens play.
void BuildChallengeStartProduction(Node root);

}  // namespace brisken
