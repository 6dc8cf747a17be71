#pragma once

#include "engine/scene/Node.h"

namespace brisken {

// Adds this folder's part of the main scene. `main` is at the centre of the layout, on Layer::Ui.
void AddDevtoolsManagers(Node main);

}  // namespace brisken
