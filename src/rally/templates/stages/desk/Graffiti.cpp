/*
 * Registers the template for drawings on the desk: two sprites just above the root, each with the
 * atlas pictures that belong to it.
 */
#include "data/ResourceName.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Sprite.h"
#include "rally/field/DeskGraffiti.h"
#include "rally/templates/stages/desk/DeskTemplates.h"
#include "rally/templates/stages/kit/Scenery.h"

namespace brisken::stages {

void RegisterGraffiti() {
    Templates::Register(ResourceName::DESK_GRAFFITI, [](Node root) {
        const auto graffiti = root.Add<DeskGraffiti>();
        for (const char* collection : {"graffiti_near", "graffiti_far"}) {
            const auto sprite =
                AddSprite(root, "", {.at = {0, 0.005f}, .scale = DeskGraffiti::WORLD_SIZE / DeskGraffiti::SPRITE_SIZE});
            sprite->renderQueue = GRAFFITI;
            // The two arrays are filled in step, so that an index means the same layer in both: 0
            // near, 1 far.
            graffiti->arraySprite.push_back(sprite);
            graffiti->arrayCollectionData.push_back(pictures::InAtlas(collection));
        }
    });
}

}  // namespace brisken::stages
