#pragma once

#include <span>
#include <string_view>

#include "frame/scroll/RecyclingList.h"
#include "online/screens/OnlineProfileList.h"

namespace brisken {

// The list picker's rows: the words of one table, in display order.
class OnlineSetProfileList : public RecyclingListSetup {
public:
    int max = 30;                                    // rows
    std::span<const std::string_view> profName;      // the table by stored number
    std::span<const std::string_view> profNameSort;  // in display order
    Ref<RecyclingList> scrollRect;
    OnlineProfileList::LIST_TYPE StateType = OnlineProfileList::LIST_TYPE::ADDRESS;
    int selectIndex = 0;  // the display row of the form's value

    void SetListType(OnlineProfileList::LIST_TYPE type, Ref<OnlineProfileUser> onlineProfileUser);

    void OnPostSetupItems() override;
    void OnUpdateItem(int rankCount, Node obj) override;
};

}  // namespace brisken
