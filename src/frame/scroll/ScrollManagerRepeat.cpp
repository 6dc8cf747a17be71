/*
 * Shows a horizontal list of pages with three recycled objects: the previous, the current and the
 * next page. A page turn steps them by moving one object from one end to the other, while a
 * sliding bar, which can skip pages, has them placed afresh. Both ways end in FillRepeatObjects,
 * which reads nowAnchorNo, so that number must be up to date first.
 */
#include <algorithm>
#include <limits>

#include "frame/PlacementExtensions.h"
#include "frame/scroll/ScrollBarManager.h"
#include "frame/scroll/ScrollManager.h"

namespace brisken {
namespace {

// Must match the size of the saveRepeatObj and repeatObjDef arrays.
constexpr int PAGE_COUNT = 3;
constexpr float PAGE_Z = -10;

}  // namespace

// InitData already fills the pages once, so a callback set after it hears only of later fills.
void ScrollManager::SetCallBackReplaceRepeatObj(DelCallBackReplaceRepeatObj callBack) {
    onReplace.Clear();
    onReplace.Add(std::move(callBack));
}

void ScrollManager::CreateRepeatObjects() {
    for (int i = 0; i < PAGE_COUNT; ++i) {
        repeatObjDef[i] = Instantiate(repeatObject, scrollObj);
        repeatObjDef[i].SetName(std::to_string(i));
        repeatObjDef[i].SetLocalPosition({repeatInterval * (i - 1), 0, PAGE_Z});
    }
    // repeatObjDef keeps the order of creation, which PlaceRepeatObjectsByBar counts on, while
    // saveRepeatObj is reordered as pages turn.
    saveRepeatObj = repeatObjDef;
    FillRepeatObjects();
}

void ScrollManager::StepRepeatObjects(RepeatScrollDir dir) {
    if (dir == RepeatScrollDir::RIGHT) {
        // With an interval of 750, pages at -750, 0 and 750 become 0, 750 and 1500: the first
        // jumps three intervals and turns into the next page.
        AddLocalPositionX(saveRepeatObj.front(), PAGE_COUNT * repeatInterval);
        std::rotate(saveRepeatObj.begin(), saveRepeatObj.begin() + 1, saveRepeatObj.end());
    } else {
        AddLocalPositionX(saveRepeatObj.back(), -PAGE_COUNT * repeatInterval);
        std::rotate(saveRepeatObj.begin(), saveRepeatObj.end() - 1, saveRepeatObj.end());
    }
    FillRepeatObjects();
}

void ScrollManager::OnPhysicsStep() {
    // During a glide StateAutoScroll owns the list's position, so the bar must not set it as well.
    if (!isRepeatScroll || !scrollBarManager || IsAutoScrolling() || !scrollBarManager->GetIsKnobSlide()) return;
    SetLocalPositionX(scrollObj, endPos.x * scrollBarManager->GetScrollValue());
    PlaceRepeatObjectsByBar();
}

void ScrollManager::PlaceRepeatObjectsByBar() {
    // The unlimited reach finds the closest anchor however far it is. Without anchors the current
    // number comes back, and the method returns before it indexes the list.
    const int nearest = NearestAnchor(math::ZERO, std::numeric_limits<float>::max());
    if (nearest == std::exchange(nowAnchorNo, nearest)) return;
    for (int i = 0; i < PAGE_COUNT; ++i) {
        // The remainder gives each object the same item that stepping would. On page 4 the order
        // is objects 1, 2 and 0, and with anchors 750 apart they stand at 2250, 3000 and 3750.
        saveRepeatObj[i] = repeatObjDef[(nowAnchorNo + i) % PAGE_COUNT];
        SetLocalPositionX(saveRepeatObj[i], repeatInterval * (i - 1) - autoScrollAnchor[nowAnchorNo].x);
    }
    FillRepeatObjects();
}

void ScrollManager::FillRepeatObjects() {
    // The first page has no previous one and the last no next, so with a single anchor only the
    // middle object shows.
    saveRepeatObj[0].SetActive(nowAnchorNo > 0);
    saveRepeatObj[1].SetActive(true);
    saveRepeatObj[2].SetActive(nowAnchorNo < LastAnchorNo());
    for (int i = 0; i < PAGE_COUNT; ++i) onReplace(saveRepeatObj[i], nowAnchorNo + i - 1);
}

}  // namespace brisken
