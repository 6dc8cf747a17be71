#include "online/screens/OnlineAchieveList.h"

namespace brisken {

void OnlineAchieveList::Show(int) {}

void OnlineAchieveList::ChangeTag(int) {}

void OnlineAchieveList::ClickList(int) {}

void OnlineAchieveList::Hide() {}

void OnlineAchieveList::OnStart() {}

}  // namespace brisken
