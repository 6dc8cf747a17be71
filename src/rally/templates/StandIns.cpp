// Plain shapes that let the rules run until the real models and effects replace them.

#include "data/ResourceName.h"
#include "engine/render/Shapes.h"
#include "engine/ui/Sprite.h"
#include "rally/Geometry.h"
#include "rally/field/DeskScript.h"
#include "rally/field/StageScript.h"
#include "rally/templates/DeskRig.h"
#include "rally/templates/stages/StageTemplates.h"

namespace brisken {

using namespace geometry;

// Stages

void RegisterStageTemplates() {
    Templates::Register("Stage/Plain", [](Node root) {
        const auto stage = root.Add<StageScript>();
        stage->COURT_SPRITE = pictures::WHITE;
        stage->FLOOR_MATERIAL.color = Color::Hex(0x8899AA);
    });
    Templates::Register("Desk/Desk_0", [](Node root) {
        // The box is 0.3 thick and centred 0.15 below the surface, so its top is level with the
        // desk colliders.
        AddMesh(root, Share(Mesh().Add(shape::Box({4, 0.3f, 8}), 0xD9A566)), {},
                {.at = {0, SURFACE_HEIGHT - 0.15f, 0}});
    });
    // These build nothing, but keep the five names registered for code that asks for them.
    for (int i = 0; i < 5; ++i) Templates::Register(ResourceName::DESK_SUBSET_NORMAL + std::to_string(i), [](Node) {});
    for (int i = 0; i < 2; ++i) {
        Templates::Register(ResourceName::NET + std::to_string(i), [](Node root) {
            // Must run first: it adds the root's box, whose size and centre the visible net
            // copies.
            AddNetColliders(root);
            const auto box = root.Get<BoxCollider>();
            AddMesh(root, Share(shape::Box(box->size)), {.color = {1, 1, 1, 0.5f}}, {.at = box->center});
        });
    }
}

std::vector<StageListManager::StageData> StageList() {
    // Makes DESK_NUM copies of a single entry, so every desk number has the same stage.
    return {GameDataParams::DESK_NUM, {"教室", pictures::WHITE, "Plain"}};
}

Ref<MeshRenderer> AddFloor(Node field) {
    return AddMesh(field, Share(shape::Plane(Vec2(FLOOR_SIZE))));
}

Ref<Sprite> AddCourtLines(Node field) {
    // One sprite covers both courts, hence twice the depth. It floats 0.005 above the desk so that
    // the two faces do not flicker through each other.
    const auto court = AddSprite(
        field, "",
        {.at = {0, SURFACE_HEIGHT + 0.005f}, .size = Vec2(COURT_WIDTH, 2 * COURT_DEPTH), .color = {1, 1, 1, 0.3f}});
    // Sprites stand upright, so this one is turned to lie flat on the desk.
    court->node.SetLocalEuler({90, 0, 0});
    return court;
}

// Adds nothing, yet the match field calls it on every build, so the definition has to stay.
void AddDeskProps(Ref<DeskScript>) {}

}  // namespace brisken
