#include "online/screens/OnlineRankBase.h"

namespace brisken {

void OnlineRankBase::SetData(int, int, std::string_view, bool) {}

void OnlineRankBase::Click() {}

}  // namespace brisken
