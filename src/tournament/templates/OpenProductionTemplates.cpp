#include "engine/ui/Text.h"
#include "frame/kit/Depth.h"
#include "frame/kit/Kit.h"
#include "frame/widgets/UiSlicedController.h"
#include "tournament/OpenProduction.h"
#include "tournament/templates/Builders.h"

namespace brisken {

namespace {
constexpr float PRODUCTION_Z = kit::depth::SCREEN_FRONT + 60;
constexpr Vec2 STRIP_SIZE{300, 120};
constexpr float GLYPH = 60;
}  // namespace

Ref<OpenProduction> BuildOpenProduction(Node parent) {
    const Node root = parent.AddChild("OpenProduction", {0, 0, PRODUCTION_Z});
    const auto production = root.Add<OpenProduction>();
    production->fade = kit::Backdrop(root, {.alpha = 0});
    const auto strip = AddUiSprite<UiSlicedController>(root, "underlay44", {.at = {0, 80, -2}, .size = STRIP_SIZE});
    production->tournamentNameBack = strip;
    TextStyle name = kit::CaptionStyle(GLYPH * 10);
    name.characterSize = 0.1f;
    name.outline = GLYPH * 0.12f;
    production->tournamentNameText = AddText(strip->node, "", {0, 4, -1}, name);
    production->ballSprite = AddUiSprite(strip->node, "icon_shuttle", {.at = {-STRIP_SIZE.x / 2 - 10, 8, -2}});
    return production;
}

}  // namespace brisken
