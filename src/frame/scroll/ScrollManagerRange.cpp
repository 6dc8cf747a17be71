/*
 * Holds the geometry of the scroll range. Axes turns the three scroll types into a coordinate and
 * a sign for each axis in use, the sign pointing from the start to the end. Multiplying an offset
 * from the start by that sign makes it grow towards the end, so the clamping, share and end checks
 * need no case for each direction. The range itself is startPos, endPos and the lengths that
 * MeasureRange derives from them.
 */
#include "frame/scroll/ScrollBarManager.h"
#include "frame/scroll/ScrollManager.h"

namespace brisken {
namespace {

using SCROLL_TYPE = ScrollManager::SCROLL_TYPE;

SCROLL_TYPE Opposite(SCROLL_TYPE type) {
    using enum ScrollManager::SCROLL_TYPE;
    switch (type) {
        case UP: return DOWN;
        case DOWN: return UP;
        case LEFT: return RIGHT;
        case RIGHT: return LEFT;
        case NEAR: return FAR;
        case FAR: return NEAR;
        case NONE: break;
    }
    return NONE;
}

}  // namespace

// The coordinates 0, 1 and 2 are x, y and z. NONE gets a sign here too, so Axes has to drop such
// entries afterwards.
ScrollManager::Axis ScrollManager::AxisOf(SCROLL_DIR dir, SCROLL_TYPE type) {
    if (dir == SCROLL_DIR::HORIZONTAL) return {dir, type, 0, type == SCROLL_TYPE::LEFT ? -1.f : 1.f};
    if (dir == SCROLL_DIR::VERTIVAL) return {dir, type, 1, type == SCROLL_TYPE::UP ? 1.f : -1.f};
    return {dir, type, 2, type == SCROLL_TYPE::FAR ? 1.f : -1.f};
}

// Built anew on each call, so a changed scroll type takes effect at once.
std::vector<ScrollManager::Axis> ScrollManager::Axes() const {
    std::vector<Axis> axes{AxisOf(SCROLL_DIR::VERTIVAL, scrollTypeVertical),
                           AxisOf(SCROLL_DIR::HORIZONTAL, scrollTypeHorizon),
                           AxisOf(SCROLL_DIR::BACK, scrollTypeDepth)};
    std::erase_if(axes, [](const Axis& axis) { return axis.type == SCROLL_TYPE::NONE; });
    return axes;
}

// The list's own position, with the coordinates that scroll taken from the given one.
Vec3 ScrollManager::OnScrollingAxes(Vec3 position) const {
    Vec3 result = ListPosition();
    for (const Axis& axis : Axes()) result[axis.coordinate] = position[axis.coordinate];
    return result;
}

// Ties go to the later anchor. The current one stays when none is within reach.
int ScrollManager::NearestAnchor(Vec3 offset, float within) const {
    int nearest = nowAnchorNo;
    for (int no = 0; no <= LastAnchorNo(); ++no) {
        // Coordinates that don't scroll come from the list itself, so an anchor's y adds no
        // distance in a horizontal list.
        const float distance = math::Distance(OnScrollingAxes(autoScrollAnchor[no] + offset), ListPosition());
        if (distance > within) continue;
        // Narrows the reach to the best anchor so far: for a list at -700, the anchor at 0 sets it
        // to 700 and the one at -750 then wins with 50.
        within = distance;
        nearest = no;
    }
    return nearest;
}

void ScrollManager::SetEndAnchorPos(Vec3 position) {
    // InitData takes endPos from this node when not paging, so a position set before it has to be
    // stored there as well.
    if (endAnchor) endAnchor.SetLocalPosition(position);
    endPos = position;
    MeasureRange();
}

// Lengths carry no direction: a start of 0 and an end of -3000 give 3000. A call before InitData
// uses a startPos not yet recorded, but InitData measures again.
void ScrollManager::MeasureRange() {
    for (int i = 0; i < 3; ++i) maxScrollLength[i] = std::abs(endPos[i] - startPos[i]);
    if (scrollBarManager) scrollBarManager->SetKnobValue(0);
}

void ScrollManager::SetScrollPosPer(SCROLL_DIR dir, float per) {
    Vec3 position = ListPosition();
    for (const Axis& axis : Axes()) {
        const int i = axis.coordinate;
        // On a LEFT list from 0 to -3000, a share of 0.25 gives -750. The share is not clamped, so
        // one above 1 lands beyond the end.
        if (axis.dir == dir) position[i] = startPos[i] + axis.sign * maxScrollLength[i] * per;
    }
    GetScrollObj().SetLocalPosition(position);
}

float ScrollManager::GetNowScrollPer(SCROLL_DIR dir, SCROLL_TYPE type) const {
    const Axis axis = AxisOf(dir, type);
    const int i = axis.coordinate;
    // The inverse of SetScrollPosPer: -750 of -3000 gives 0.25, and a list pulled back before its
    // start gives a negative share. An axis without length divides by 1 instead of 0.
    return axis.sign * (ListPosition()[i] - startPos[i]) / (maxScrollLength[i] == 0 ? 1 : maxScrollLength[i]);
}

Vec3 ScrollManager::CheckScrollArea(Vec3 position, bool overFlg) const {
    for (const Axis& axis : Axes()) {
        const int i = axis.coordinate;
        // The allowance widens both ends: with 10 over, a LEFT list from 0 to -3000 may stand
        // between 10 and -3010.
        const float allowance = overFlg ? axis.sign * scrollOverLength[i] : 0;
        const float end = endPos[i] + allowance, start = startPos[i] - allowance;
        if (axis.sign * (position[i] - end) > 0) {
            position[i] = end;
        } else if (axis.sign * (position[i] - start) < 0) {
            position[i] = start;
        }
    }
    return position;
}

bool ScrollManager::IsOutScrollArea() {
    const Vec3 position = ListPosition();
    isOver = 0;
    for (const Axis& axis : Axes()) {
        const int i = axis.coordinate;
        // The start reports the axis's own type and the end its opposite, so a LEFT list gives
        // LEFT (8) at its start and RIGHT (16) at its end. With no range it is at both, which
        // gives 24.
        if (axis.sign * (position[i] - endPos[i]) >= 0) isOver |= static_cast<int>(Opposite(axis.type));
        if (axis.sign * (position[i] - startPos[i]) <= 0) isOver |= static_cast<int>(axis.type);
    }
    return isOver != 0;
}

}  // namespace brisken
