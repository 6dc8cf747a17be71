#include "online/screens/OnlineProfile.h"

namespace brisken {

void OnlineProfile::Entry() {}

void OnlineProfile::SignUp() {}

void OnlineProfile::UpdateData() {}

}  // namespace brisken
