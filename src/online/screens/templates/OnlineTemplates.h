#pragma once

namespace brisken {

// The online slot, "Scene_OnlineBattle", and the result layer and in-match overlay that tests open, "OnlineResult"
// and "OnlineOverlay".
void RegisterOnlineTemplates();

}  // namespace brisken
