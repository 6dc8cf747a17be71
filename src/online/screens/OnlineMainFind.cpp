#include "online/screens/OnlineMain.h"

namespace brisken {

void OnlineMain::FindRival() {}

void OnlineMain::PlayFase1() {}

}  // namespace brisken
