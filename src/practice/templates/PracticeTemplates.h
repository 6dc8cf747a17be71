#pragma once

#include "engine/scene/Node.h"

namespace brisken {

void RegisterPracticeTemplates();
// Adds this folder's part of the main scene. `main` is at the centre of the layout, on Layer::Ui.
void AddPracticeManagers(Node main);

}  // namespace brisken
