#pragma once

#include <span>
#include <vector>

#include "frame/scroll/RecyclingList.h"
#include "online/client/OnlineUserData.h"
#include "online/screens/OnlineAchieveList.h"

namespace brisken {

// One tab's rows of the title picker: its table without the hidden titles.
class OnlineSetAchieveList : public RecyclingListSetup {
public:
    int max = 30;  // rows
    std::vector<OnlineUserData::Achive> profName;
    Ref<RecyclingList> scrollRect;
    OnlineAchieveList::ACHIEVE_TYPE StateType = OnlineAchieveList::ACHIEVE_TYPE::ACHIEVE1;
    int selectIndex = 0;  // the current word's title number

    void SetListType(OnlineAchieveList::ACHIEVE_TYPE type, OnlineAchieveList::TAG_TYPE tag,
                     Ref<OnlineProfileUser> onlineProfileUser);

    // The catalogue's rows on a tab, hidden ones among them.
    static std::span<const OnlineUserData::Achive> TableOf(int tag);

    void OnPostSetupItems() override;
    void OnUpdateItem(int rankCount, Node obj) override;
};

}  // namespace brisken
