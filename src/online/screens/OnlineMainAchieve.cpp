#include "online/screens/OnlineMain.h"

namespace brisken {

void OnlineMain::CheckAchieve(bool) {}

}  // namespace brisken
