#include "gacha/templates/GachaTemplates.h"

#include "engine/scene/Templates.h"
#include "gacha/templates/Builders.h"

namespace brisken {

void RegisterGachaTemplates() {
    // "Scene_Gacha" is registered once the slot is complete; until then the scene manager shows its coming-soon page.
    Templates::Register("GachaPieces", gacha_templates::BuildGachaPieces);
}

}  // namespace brisken
