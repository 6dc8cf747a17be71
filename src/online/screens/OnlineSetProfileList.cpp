#include "online/screens/OnlineSetProfileList.h"

namespace brisken {

void OnlineSetProfileList::SetListType(OnlineProfileList::LIST_TYPE, Ref<OnlineProfileUser>) {}

void OnlineSetProfileList::OnPostSetupItems() {}

void OnlineSetProfileList::OnUpdateItem(int, Node) {}

}  // namespace brisken
