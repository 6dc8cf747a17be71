#include "online/screens/OnlineProfileList.h"

namespace brisken {

void OnlineProfileList::Show(int) {}

void OnlineProfileList::ClickList(int) {}

void OnlineProfileList::Hide() {}

void OnlineProfileList::OnStart() {}

}  // namespace brisken
