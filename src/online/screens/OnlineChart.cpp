#include "online/screens/OnlineChart.h"

namespace brisken {

void OnlineChart::Show(ZedovNetwork::RANKING_KIND, const ReturnData::ProfileRanking&) {}

void OnlineChart::Delete() {}

}  // namespace brisken
