#pragma once

#include <vector>

#include "engine/scene/Node.h"

namespace brisken {

// Adds this folder's part of the main scene. `main` is at the centre of the layout, on Layer::Ui.
void AddDevtoolsManagers(Node main);

// The challenge debug panel, down the left edge under the stage's corner buttons. `hud` is what a capture of the stage
// leaves out besides the panel; each of them must be active. The panel hides itself while ChallengeData::DEBUG is off.
void AddChallengeDebug(Node hudRoot, std::vector<Node> hud);

// The K key's capture of a match, which leaves out `hud`. Only a developer build has it.
void AddThumbnailScreenShot(Node matchRoot, std::vector<Node> hud);

// The backend test screen, which has no scene slot. NetworkTestTemplates.cpp.
void BuildNetworkTest(Node root);
// Whether this is a developer build, which alone has the test screen and the online scene's failure switch.
bool HasDeveloperTools();
// Registers what a developer build adds: the test screen, as "NetworkTest".
void RegisterDevtoolsTemplates();

}  // namespace brisken
