#include "online/screens/OnlineRankingUser.h"

namespace brisken {

void OnlineRankingUser::Show(UserData, int) {}

void OnlineRankingUser::ClickHide() {}

void OnlineRankingUser::Hide() {}

}  // namespace brisken
