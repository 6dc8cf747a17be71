#include "devtools/OnlineDebugAccessFailed.h"

namespace brisken {

void OnlineDebugAccessFailed::ClickSwitch() {}

void OnlineDebugAccessFailed::OnUpdate() {}

}  // namespace brisken
