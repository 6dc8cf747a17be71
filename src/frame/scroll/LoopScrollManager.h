#pragma once

#include <vector>

#include "engine/scene/Templates.h"

namespace brisken {

class ScrollManager;

// Shows a paging list of many pages with a few page objects, which it places round the current page and has refilled.
class LoopScrollManager : public Component {
public:
    using PageUpdateMethod = Delegate<void(int no, Node page)>;

    Ref<ScrollManager> scrollManager;
    Vec3 PAGE_WIDTH{750, 0, 0};
    int CREATE_PAGE_NUM = 3;

    // lastPageNo is the highest page number. Calling it again keeps the objects and refills them.
    void Init(int lastPageNo, const Template& pageTemplate, PageUpdateMethod update);

    // The page that an object shows, which may lie beyond either end.
    int GetAreaNo(int partsNo) const { return partsNo + nowPageNo - (CREATE_PAGE_NUM - 1) / 2; }
    bool IsActivePage(int partsNo) const { return GetAreaNo(partsNo) >= 0 && GetAreaNo(partsNo) <= areaNum; }
    // Empty when no object shows the list's current page.
    Node GetCenterObj() const;

    void OnLateUpdate() override;

private:
    void PlacePages();

    std::vector<Node> selectPageList;
    int areaNum = 0;
    int nowPageNo = 0;
    PageUpdateMethod pageUpdate;
};

}  // namespace brisken
