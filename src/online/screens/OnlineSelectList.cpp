#include "online/screens/OnlineSelectList.h"

namespace brisken {

void OnlineSelectList::SetRacket(int) {}

void OnlineSelectList::CreateSelectRacket(int) {}

}  // namespace brisken
