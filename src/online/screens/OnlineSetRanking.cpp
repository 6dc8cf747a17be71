#include "online/screens/OnlineSetRanking.h"

#include "frame/scroll/ScrollManager.h"
#include "online/client/ZedovNetwork.h"
#include "online/screens/OnlineRankBase.h"

namespace brisken {

void OnlineSetRanking::SetData(std::vector<UserData> value) {
    dailyUser = std::move(value);
}

void OnlineSetRanking::OnPostSetupItems() {
    if (!scrollRect) return;
    scrollRect->onUpdateItem.Add({this, &OnlineSetRanking::OnUpdateItem});
    if (scrollRect->scrollView) scrollRect->scrollView->isElastic = true;
    // The headroom above the first row belongs to the range too, or the last row would stay below the view.
    scrollRect->SetContentHeight(scrollRect->itemSize * static_cast<float>(max) + scrollRect->topPadding);
}

void OnlineSetRanking::OnUpdateItem(int rankCount, Node obj) {
    // The list also asks for the headroom above the first row, and for rows below the last.
    if (rankCount < 0 || rankCount >= max || rankCount >= std::ssize(dailyUser)) {
        obj.SetActive(false);
        return;
    }
    obj.SetActive(true);
    if (const Ref<OnlineRankBase> row = obj.GetInChildren<OnlineRankBase>(true)) {
        const UserData& user = dailyUser[rankCount];
        const std::string& myId = ZedovNetwork::Instance()->GetUserId();
        row->SetData(rankCount, rankCount + 1, user.userName, !myId.empty() && user.userId == myId);
    }
}

}  // namespace brisken
