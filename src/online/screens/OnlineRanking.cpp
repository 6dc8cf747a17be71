#include "online/screens/OnlineRanking.h"

namespace brisken {

void OnlineRanking::Show() {}

void OnlineRanking::Hide(float) {}

bool OnlineRanking::IsActive() const {
    return false;
}

bool OnlineRanking::IsActiveDailyRanking() const {
    return false;
}

void OnlineRanking::CloseDailyRanking() {}

void OnlineRanking::GetDairyRanking() {}

void OnlineRanking::ClickGetDairyRanking() {}

void OnlineRanking::ClickGetRanking() {}

void OnlineRanking::ClickReturn() {}

void OnlineRanking::ClickPrivacyPolicy() {}

void OnlineRanking::OnUpdate() {}

}  // namespace brisken
