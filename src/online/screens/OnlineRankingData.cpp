#include "online/screens/OnlineRankingData.h"

namespace brisken {

void OnlineRankingData::SetData(int, int, Color, RANK_TYPE) {}

void OnlineRankingData::OnCreate() {}

}  // namespace brisken
