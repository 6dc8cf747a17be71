#include "engine/core/Log.h"
#include "engine/ui/Sprite.h"
#include "frame/kit/Depth.h"
#include "gacha/GachaGraffiti.h"
#include "gacha/GachaLight.h"
#include "gacha/templates/Builders.h"
#include "rally/templates/stages/kit/Scenery.h"

namespace brisken::gacha_templates {
namespace {

// A doodle picture is 200 units across and covers this much of the desk.
constexpr float GRAFFITI_SCALE = 1.9f / 200;
constexpr float GRAFFITI_LIFT = 0.005f;  // above the desk top, which it would otherwise flicker through
// The most that the tallest and the widest screens show of the layout.
constexpr Vec2 WASH_SIZE{1000, 1700};
constexpr float LIGHT_Z = kit::depth::BACKGROUND - 50;  // behind every panel, in front of the desk

void AddGraffiti(Node surface) {
    const auto graffiti = surface.AddChild("Graffiti", {0, GRAFFITI_LIFT}).Add<GachaGraffiti>();
    for (int slot = 0; slot < GachaGraffiti::SLOT_NUM; ++slot) {
        const auto sprite = AddSprite(graffiti->node, "", {});
        sprite->node.SetName("Doodle");
        sprite->scale = Vec3(GRAFFITI_SCALE);
        sprite->renderQueue = stages::GRAFFITI;
        graffiti->graffitiList.push_back(sprite);
    }
    graffiti->SetGrafifiti();
}

Node AddLightSetUp(Node lights, std::string_view name) {
    const Node setUp = lights.AddChild(name);
    AddSprite(setUp, "light_" + std::string(name), {.size = WASH_SIZE});
    return setUp;
}

// The renderer's light does not change, so each set-up is a wash laid over the desk; the night's has a lamp.
void AddLight(Node root) {
    const Node lights = root.AddChild("Light", {0, 0, LIGHT_Z});
    lights.SetLayer(Layer::Ui);
    const auto light = lights.Add<GachaLight>();
    light->morningLight = AddLightSetUp(lights, "morning");
    light->noonLight = AddLightSetUp(lights, "noon");
    light->eveningLight = AddLightSetUp(lights, "evening");
    light->nightLight = AddLightSetUp(lights, "night");
    // It hangs from the top right corner, clear of the capsules.
    AddSprite(light->nightLight, "light_lamp", {.at = {380, 667, -1}, .pivot = pivots::TOP_RIGHT});
}

}  // namespace

void AddGachaDecorations(const GachaShow& show) {
    const DeskRig& rig = show.rig;
    if (!rig.surface) return Log::Warning("AddGachaDecorations: the show has no desk");
    AddGraffiti(rig.surface);
    AddLight(rig.field.Parent());
}

}  // namespace brisken::gacha_templates
