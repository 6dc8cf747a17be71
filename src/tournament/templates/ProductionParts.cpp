#include "engine/effects/Animator.h"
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
constexpr float HINT_SIZE = 32;
constexpr float HINT_TEXT_X = -26, HINT_ARROW_X = 122, HINT_BOB = 6, HINT_BOB_TIME = 0.8f;
}  // namespace

Ref<UiSlicedController> AddRoundStrip(Node production, float y, Ref<Text>& caption) {
    const auto strip =
        AddUiSprite<UiSlicedController>(production, "underlay37", {.at = {0, y, -4}, .size = ROUND_STRIP});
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

Node AddTapHint(Node parent, Vec3 at) {
    const Node hint = parent.AddChild("TapHint", at);
    AddText(hint, "タップでつぎへ", {HINT_TEXT_X, 0}, kit::CaptionStyle(HINT_SIZE));
    const Node arrow = AddSprite(hint, "talk_next")->node;
    const auto bobbing = hint.Add<Animator>();
    bobbing->playOnEnable = true;
    const Vec3 high{HINT_ARROW_X, HINT_BOB, 0}, low{HINT_ARROW_X, -HINT_BOB, 0};
    const AnimationClip::Track bob{
        .node = arrow,
        .position = {
            {0, high}, {HINT_BOB_TIME / 2, low, Ease::easeInOutSine}, {HINT_BOB_TIME, high, Ease::easeInOutSine}}};
    bobbing->clips = {{.name = "Bob", .length = HINT_BOB_TIME, .loop = true, .tracks = {bob}}};
    hint.SetActive(false);
    return hint;
}

Ref<UiSpriteController> AddScreenSheet(Node production, std::string_view name, Color color, float z) {
    const auto sheet =
        AddUiSprite(production, pictures::WHITE, {.at = {0, 0, z}, .size = SCREEN_COVER, .color = color});
    sheet->node.SetName(name);
    return sheet;
}

}  // namespace brisken
