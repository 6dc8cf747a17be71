#pragma once

#include "engine/scene/Node.h"

namespace brisken {

void RegisterPromotionTemplates();
// Adds this folder's part of the main scene. `main` is at the centre of the layout, on Layer::Ui.
void AddPromotionManagers(Node main);

}  // namespace brisken
