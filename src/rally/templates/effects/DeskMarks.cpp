#include "frame/widgets/UiSlicedController.h"
#include "rally/Geometry.h"
#include "rally/field/LandingMark.h"
#include "rally/templates/effects/EffectParts.h"
#include "rally/templates/effects/EffectTemplates.h"

namespace brisken {
namespace {

using namespace geometry;

constexpr float MARK_HEIGHT = SURFACE_HEIGHT + 0.015f;

void LayFlat(Ref<Sprite> sprite, effects::Queue queue) {
    sprite->node.SetLocalEuler({90, 0, 0});
    sprite->renderQueue = queue;
}

}  // namespace

Ref<UiSlicedController> AddRacketShadow(Node field) {
    const auto shadow = AddUiSprite<UiSlicedController>(
        field, "racket_shadow",
        {.at = {0, MARK_HEIGHT}, .color = colors::WHITE.WithAlpha(0.26f), .scale = RACKET_SHADOW_SCALE});
    shadow->SetScaleX(2);  // as broad as a head, where the racket sizes it as a line
    LayFlat(shadow->GetSprite(), effects::SHADOW);
    return shadow;
}

Ref<LandingMark> AddLandingMark(Node field) {
    const auto mark = AddUiSprite(field, "landing_mark", {.at = {0, MARK_HEIGHT}, .size = Vec2(0.17f)});
    LayFlat(mark->GetSprite(), effects::MARK);
    const auto ring = AddUiSprite(mark->node, "landing_ring", {.size = Vec2(0.52f)});
    ring->GetSprite()->renderQueue = effects::RING;
    mark->node.SetActive(false);

    const auto landing = mark->node.Add<LandingMark>();
    landing->mark = mark;
    landing->ring = ring;
    return landing;
}

ServeHighlights AddServeHighlights(Node field) {
    constexpr Vec2 SIZE{COURT_WIDTH / 2, COURT_DEPTH};
    const auto quarter = [&](float x, float z) {
        const auto highlight = AddSprite(
            field, "serve_highlight",
            {.at = {x * SIZE.x / 2, MARK_HEIGHT, z * SIZE.y / 2}, .size = SIZE, .color = colors::WHITE.WithAlpha(0)});
        LayFlat(highlight, effects::HIGHLIGHT);
        return highlight;
    };
    return {quarter(1, -1), quarter(-1, -1), quarter(-1, 1), quarter(1, 1)};
}

}  // namespace brisken
