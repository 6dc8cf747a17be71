#include "online/screens/OnlineAchieveBase.h"

namespace brisken {

void OnlineAchieveBase::SetData(OnlineAchieveList::ACHIEVE_TYPE, int, std::string_view, std::string_view, bool, bool) {}

void OnlineAchieveBase::Click() {}

}  // namespace brisken
