#include "frame/scroll/ScrollManager.h"

namespace brisken {

void ScrollManager::SetContentPosition(Vec3) {}

void ScrollManager::StopMovement() {}

}  // namespace brisken
