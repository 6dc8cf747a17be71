#pragma once

#include "engine/scene/Handle.h"
#include "engine/scene/Node.h"

namespace brisken {

class OnlineAccessDialog;

// The online slot, "Scene_OnlineBattle", and the result layer and in-match overlay that tests open, "OnlineResult"
// and "OnlineOverlay".
void RegisterOnlineTemplates();

// The online client's busy dialog, its plain panel and the rival search's both hidden, under `parent` at depth `z`:
// the online scene's own, and that of any other scene whose requests should show it.
Ref<OnlineAccessDialog> AddBusyDialog(Node parent, float z);

}  // namespace brisken
