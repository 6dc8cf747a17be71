#include "online/screens/OnlineSetAchieveList.h"

namespace brisken {

void OnlineSetAchieveList::SetListType(OnlineAchieveList::ACHIEVE_TYPE, OnlineAchieveList::TAG_TYPE,
                                       Ref<OnlineProfileUser>) {}

void OnlineSetAchieveList::OnPostSetupItems() {}

void OnlineSetAchieveList::OnUpdateItem(int, Node) {}

}  // namespace brisken
