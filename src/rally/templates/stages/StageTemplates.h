#pragma once

#include <vector>

#include "rally/field/StageListManager.h"

namespace brisken {

class DeskScript;
class MeshRenderer;
class Sprite;

// Stages, desks, nets, accessories and graffiti.
void RegisterStageTemplates();
std::vector<StageListManager::StageData> StageList();

// A stage gives these two their material and picture.
Ref<MeshRenderer> AddFloor(Node field);
Ref<Sprite> AddCourtLines(Node field);
// Fills the desk's three lists of props.
void AddDeskProps(Ref<DeskScript> desk);

}  // namespace brisken
