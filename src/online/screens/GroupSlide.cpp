/*
 * Moves a group by its local x and y, either at once or by a tween.
 */
#include "online/screens/GroupSlide.h"

#include "engine/tween/Tween.h"

namespace brisken::group_slide {

void Place(Node group, Vec2 at) {
    if (!group) return;
    // A slide still running would carry the group away from its new place.
    Tween::Stop(group, Tween::Kind::Move);
    group.SetLocalPosition({at.x, at.y, group.LocalPosition().z});
}

void Slide(Node group, Vec2 to, float delay) {
    if (!group) return;
    Tween::MoveTo(
        group, {X = to.x, Y = to.y, TIME = SLIDE_TIME, DELAY = delay, IS_LOCAL = true, EASE_TYPE = Ease::easeOutQuad});
}

}  // namespace brisken::group_slide
