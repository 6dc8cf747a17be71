/*
 * Ties two template names to their builder functions, so that either scene can be made by name.
 */
#include "gacha/templates/GachaTemplates.h"

#include "engine/scene/Templates.h"
#include "gacha/templates/Builders.h"

namespace brisken {

void RegisterGachaTemplates() {
    Templates::Register("Scene_Gacha", gacha_templates::BuildGachaScene);
    Templates::Register("GachaPieces", gacha_templates::BuildGachaPieces);
}

}  // namespace brisken
