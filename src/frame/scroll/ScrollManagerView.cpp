#include <algorithm>
#include <cmath>

#include "frame/scroll/ScrollManager.h"

namespace brisken {
namespace {

// How far beyond an end a drag can pull an elastic list at most: each step out moves it less, in proportion.
constexpr float ELASTIC_REACH = 240;

}  // namespace

void ScrollManager::MoveElastic() {
    const Vec3 position = ListPosition();
    Vec3 next = position + accele;
    for (const Axis& axis : Axes()) {
        const int i = axis.coordinate;
        const float inRange = CheckScrollArea(position, false)[i];
        const float bound = CheckScrollArea(next, false)[i];
        const float outward = next[i] - bound;
        if (outward == 0 || (outward > 0) != (next[i] > position[i])) continue;
        // Past the end, the pull's give shrinks with its distance: it nears ELASTIC_REACH and never gets there.
        const float before = std::abs(position[i] - inRange);
        const float beyond = std::abs(next[i] - bound) - (bound == inRange ? before : 0);
        const float over = ELASTIC_REACH - (ELASTIC_REACH - before) * std::exp(-beyond / ELASTIC_REACH);
        next[i] = bound + (outward > 0 ? over : -over);
    }
    accele = next - position;
    scrollObj.Translate(accele);
    if (isTouch) return;

    // Let go beyond an end, it springs back rather than coasting on.
    const Vec3 target = CheckScrollArea(false);
    if (math::Distance(ListPosition(), target) > 0) {
        accele = math::ZERO;
        GlideTo(target);
    }
}

void ScrollManager::SetContentPosition(Vec3 position) {
    InitData();
    accele = math::ZERO;
    GetScrollObj().SetLocalPosition(position);
    if (IsAutoScrolling()) {
        isAutoScroll = false;
        SetState({this, &ScrollManager::StateScrollCheck});
    }
}

void ScrollManager::StopMovement() {
    accele = math::ZERO;
    if (!IsAutoScrolling()) return;
    isAutoScroll = false;
    isScroll = false;
    SetState({this, &ScrollManager::StateScrollCheck});
}

}  // namespace brisken
