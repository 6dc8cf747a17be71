#include "online/screens/OnlineJapanLine.h"

namespace brisken {

void OnlineJapanLine::OnCreate() {}

void OnlineJapanLine::OnUpdate() {}

}  // namespace brisken
