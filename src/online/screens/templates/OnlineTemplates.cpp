/*
 * Pairs three template names with the functions that fill a root node; the builders are handed
 * over here and not called.
 */
#include "online/screens/templates/OnlineTemplates.h"

#include "engine/scene/Templates.h"
#include "online/screens/templates/Builders.h"

namespace brisken {

void RegisterOnlineTemplates() {
    Templates::Register("Scene_OnlineBattle", online_templates::BuildOnlineScene);
    Templates::Register("OnlineResult", online_templates::BuildOnlineResult);
    Templates::Register("OnlineOverlay", online_templates::BuildOnlineOverlay);
}

}  // namespace brisken
