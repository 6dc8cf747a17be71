/*
 * Makes a long row of pages out of a few objects. Init gives the scroll manager one anchor per
 * page and creates the objects. OnLateUpdate then compares the manager's anchor number with
 * nowPageNo, and PlacePages moves and refills the objects when they differ.
 */
#include "frame/scroll/LoopScrollManager.h"

#include "frame/PlacementExtensions.h"
#include "frame/scroll/ScrollManager.h"

namespace brisken {

void LoopScrollManager::Init(int lastPageNo, const Template& pageTemplate, PageUpdateMethod update) {
    pageUpdate = std::move(update);
    areaNum = lastPageNo;

    std::vector<Vec3> anchors;
    // The content moves left to show later pages: with a last page of 4 and a width of 750, the
    // anchors run from 0 to -3000.
    for (int no = 0; no <= areaNum; ++no) anchors.emplace_back(-PAGE_WIDTH.x * no, 0, 0);
    scrollManager->SetEndAnchorPos(-PAGE_WIDTH.x * areaNum, 0, 0);
    scrollManager->SetAutoScrollAnchor(anchors);

    while (std::ssize(selectPageList) < CREATE_PAGE_NUM)
        selectPageList.push_back(Instantiate(pageTemplate, scrollManager->GetScrollObj()));
    PlacePages();
}

void LoopScrollManager::OnLateUpdate() {
    if (scrollManager->GetNowAnchorNo() != nowPageNo) PlacePages();
}

void LoopScrollManager::PlacePages() {
    nowPageNo = scrollManager->GetNowAnchorNo();
    for (int i = 0; i < std::ssize(selectPageList); ++i) {
        const Node page = selectPageList[i];
        // On page 0 three objects stand for pages -1, 0 and 1, so the first is hidden and not
        // filled.
        page.SetActive(IsActivePage(i));
        if (!IsActivePage(i)) continue;
        SetLocalPositionX(page, PAGE_WIDTH.x * GetAreaNo(i));
        pageUpdate(GetAreaNo(i), page);
    }
}

Node LoopScrollManager::GetCenterObj() const {
    for (int i = 0; i < std::ssize(selectPageList); ++i) {
        if (GetAreaNo(i) == scrollManager->GetNowAnchorNo()) return selectPageList[i];
    }
    return {};
}

}  // namespace brisken
