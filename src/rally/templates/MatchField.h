#pragma once

#include "engine/scene/Node.h"

namespace brisken {

// The 3D side of the match's slot: field, camera, desk, rackets, shuttle, and MainFieldManager, MainRacketManager and
// MainGameManager.
void BuildMatchField(Node slotRoot);

}  // namespace brisken
