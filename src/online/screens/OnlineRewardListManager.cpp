#include "online/screens/OnlineRewardListManager.h"

namespace brisken {

void OnlineRewardListManager::ClickRewardList() {}

void OnlineRewardListManager::CloseDialog() {}

void OnlineRewardListManager::CreateSelectRacket() {}

void OnlineRewardListManager::OnDestroy() {}

}  // namespace brisken
