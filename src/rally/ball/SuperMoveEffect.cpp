/*
 * Paints every drawable at or below its node in the colour listed for a super-shot type.
 */
#include "rally/ball/SuperMoveEffect.h"

#include "engine/render/Drawable.h"

namespace brisken {

void SuperMoveEffect::ChangeColor(GameDataParams::SuperShotType type) {
    for (const auto& part : node.GetAllInChildren<Drawable>(true)) part->SetColor(mainColor.at(static_cast<int>(type)));
}

}  // namespace brisken
