/*
 * Turns finger input into a knob position between two anchors, and that position into a share of
 * the bar. OnUpdate decides whether the knob is held, and FollowFinger moves it. The bar's length
 * is cached at the start, so UpdateBarLength must run again after an anchor moves.
 */
#include "frame/scroll/ScrollBarManager.h"

#include "frame/CalcManager.h"
#include "frame/TouchManager.h"

namespace brisken {

void ScrollBarManager::UpdateBarLength() {
    barLength = CalcManager::Length(scrollStartAnchor, scrollEndAnchor);
}

float ScrollBarManager::GetScrollValue() const {
    // On a bar 400 long, a knob 100 from the start gives 0.25. A bar of no length divides by 1
    // instead of 0.
    return CalcManager::Length(scrollStartAnchor, knob) / (barLength == 0 ? 1 : barLength);
}

void ScrollBarManager::SetKnobValue(float value) {
    knob.SetPosition(math::Lerp(scrollStartAnchor.Position(), scrollEndAnchor.Position(), value));
}

void ScrollBarManager::OnUpdate() {
    const TouchManager& touches = *TouchManager::Instance();
    if (touches.CheckTouchDown()) {
        if (touches.CheckHitObject(knob)) {
            isKnobTouch = true;
        } else if (touches.CheckHitObject(background)) {
            isKnobTouch = true;
            FollowFinger();
        }
    } else if (!touches.CheckTouchMove()) {
        isKnobTouch = isKnobSlide = false;
    } else if (isKnobTouch) {
        isKnobSlide = true;
        FollowFinger();
    }
}

void ScrollBarManager::FollowFinger() {
    const Vec3 finger = TouchManager::Instance()->GetTouchPos();
    const Vec3 start = scrollStartAnchor.Position(), end = scrollEndAnchor.Position();
    // The start is the top or left end, so it is the upper bound for y but the lower one for x.
    knob.SetPosition({math::Clamp(finger.x, start.x, end.x), math::Clamp(finger.y, end.y, start.y), knob.Position().z});
}

}  // namespace brisken
