#include "online/screens/OnlineRewardManager.h"

namespace brisken {

void OnlineRewardManager::ShowRewardDialog() {}

bool OnlineRewardManager::CheckReward() {
    return false;
}

bool OnlineRewardManager::IsAlreadyGetReward(int) {
    return false;
}

void OnlineRewardManager::GetRewardFlg(int) {}

void OnlineRewardManager::CloseDialog() {}

void OnlineRewardManager::OnDestroy() {}

}  // namespace brisken
