/*
 * Shows ranked users as rows of a recycling list: SetData takes the whole vector over, and
 * OnUpdateItem fills rows from it by position.
 */
#pragma once

#include <vector>

#include "frame/scroll/RecyclingList.h"
#include "online/client/UserData.h"

namespace brisken {

// The daily ranking's rows.
class OnlineSetRanking : public RecyclingListSetup {
public:
    int max = 30;  // rows
    std::vector<UserData> dailyUser;
    Ref<RecyclingList> scrollRect;

    void SetData(std::vector<UserData> value);

    void OnPostSetupItems() override;
    void OnUpdateItem(int rankCount, Node obj) override;
};

}  // namespace brisken
