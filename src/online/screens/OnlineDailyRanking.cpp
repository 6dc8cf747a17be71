#include "online/screens/OnlineDailyRanking.h"

namespace brisken {

void OnlineDailyRanking::Show(bool, std::vector<UserData>) {}

void OnlineDailyRanking::Show(int, float) {}

void OnlineDailyRanking::Hide() {}

void OnlineDailyRanking::ShowUser(int, int) {}

void OnlineDailyRanking::ClickToDayDaily() {}

void OnlineDailyRanking::ClickYesterdayDaily() {}

void OnlineDailyRanking::OnUpdate() {}

}  // namespace brisken
