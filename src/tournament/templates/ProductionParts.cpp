/*
 * Supplies the pieces that the tournament productions share: caption strips, a tap hint and a
 * full-screen colour sheet. The strip builders return the strip and hand back its text through a
 * reference parameter, so a caller can store both at once.
 */
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "frame/kit/Kit.h"
#include "frame/widgets/UiSlicedController.h"
#include "tournament/templates/Builders.h"

namespace brisken {
namespace {

constexpr Vec2 ROUND_STRIP{460, 96};
constexpr float ROUND_SIZE = 44;
constexpr float CAPTION_MARGIN = 60, NAME_MARGIN = 70;  // the strip's ends that a caption leaves free
constexpr Vec2 SCREEN_COVER{4000, 4000};
}  // namespace

Ref<UiSlicedController> AddRoundStrip(Node production, float y, Ref<Text>& caption) {
    const auto strip =
        AddUiSprite<UiSlicedController>(production, "underlay37", {.at = {0, y, -4}, .size = ROUND_STRIP});
    // The caption starts empty and gets 400 of the strip's 460 units, which leaves 30 free at each
    // end.
    caption =
        AddText(strip->node, "", {0, 4, -1}, kit::CaptionStyle(ROUND_SIZE, ROUND_STRIP.x - CAPTION_MARGIN, kit::INK));
    caption->style.outline = 0;
    return strip;
}

Ref<UiSlicedController> AddNameStrip(Node parent, const NameStrip& look, Ref<Text>& caption) {
    const auto strip = AddUiSprite<UiSlicedController>(parent, look.picture, {.at = look.at, .size = look.size});
    // Players' names are drawn as they are and shrink to fit, never clipped.
    caption = AddText(strip->node, "", {0, 4, -1}, kit::CaptionStyle(look.fontSize, look.size.x - NAME_MARGIN));
    return strip;
}

// Starts hidden; the caller must activate the returned node when a tap is expected.
Node AddTapHint(Node parent, Vec3 at) {
    const Node hint = kit::TapHint(parent, at);
    hint.SetActive(false);
    return hint;
}

// A plain sprite with no button or backdrop behaviour, stretched far beyond the screen's edges.
Ref<UiSpriteController> AddScreenSheet(Node production, std::string_view name, Color color, float z) {
    const auto sheet =
        AddUiSprite(production, pictures::WHITE, {.at = {0, 0, z}, .size = SCREEN_COVER, .color = color});
    sheet->node.SetName(name);
    return sheet;
}

}  // namespace brisken
