#include "online/screens/OnlineAccessEraser.h"

namespace brisken {

void OnlineAccessEraser::OnCreate() {}

void OnlineAccessEraser::OnPhysicsStep() {}

}  // namespace brisken
