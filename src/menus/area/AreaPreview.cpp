/*
 * Restarts a slide and a fade on the preview's sprites, then gives them the pictures of the
 * requested course. The name only fades, while the other three also move.
 */
#include "menus/area/AreaPreview.h"

#include <fmt/core.h>

#include "engine/tween/Tween.h"
#include "engine/ui/Sprite.h"

namespace brisken {
namespace {

constexpr float ANIM_TIME = 0.3f;

void SlideIn(Ref<Sprite> sprite, float fromX, float delay) {
    // A move left from an earlier call would fight the new start position, so it is stopped first.
    // The sprite then waits at fromX until the delay has passed.
    Tween::Stop(sprite->node, Tween::Kind::Move);
    sprite->node.SetLocalPosition({fromX, 0, 0});
    Tween::MoveTo(sprite->node, {X = 0.f, IS_LOCAL = true, TIME = ANIM_TIME, DELAY = delay, EASE_TYPE = Ease::linear});
}

void FadeIn(Ref<Sprite> sprite, float delay) {
    Tween::Stop(sprite->node, Tween::Kind::Color);
    sprite->color = colors::WHITE.WithAlpha(0);
    Tween::ColorTo(sprite->node, {COLOR = colors::WHITE, TIME = ANIM_TIME, DELAY = delay, EASE_TYPE = Ease::linear});
}

}  // namespace

void AreaPreview::ShowAreaPreview(int num, float waitTime) {
    SlideIn(areaTable, 150, waitTime);
    SlideIn(areaNameFrame, -80, waitTime);
    SlideIn(areaText, 180, waitTime);
    for (const Ref<Sprite>& sprite : {areaTable, areaName, areaNameFrame, areaText}) FadeIn(sprite, waitTime);

    // The pictures change after FadeIn has made the sprites transparent. Course 3 loads
    // "course_Illust_area03".
    areaTable->SetPicture(fmt::format("course_Illust_area{:02}", num));
    areaName->SetPicture(fmt::format("font_area{:02}", num));
    areaText->SetPicture(fmt::format("text_area{:02}", num));
}

}  // namespace brisken
