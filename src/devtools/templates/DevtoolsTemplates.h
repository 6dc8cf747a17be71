#pragma once

#include "engine/scene/Node.h"

namespace brisken {

// Adds this folder's part of the main scene. `main` is at the centre of the layout, on Layer::Ui.
void AddDevtoolsManagers(Node main);

// The backend test screen, which has no scene slot. NetworkTestTemplates.cpp.
void BuildNetworkTest(Node root);
// Registers what a developer build adds: the test screen, as "NetworkTest".
void RegisterDevtoolsTemplates();

}  // namespace brisken
