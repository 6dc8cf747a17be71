/*
 * Moves its object off screen and deactivates it unless a DebugManager already exists with its
 * switch on. A missing manager counts as off.
 */
#include "devtools/DebugObject.h"

#include "devtools/DebugManager.h"

namespace brisken {

void DebugObject::OnCreate() {
    constexpr float OFF_SCREEN_Y = 2000;
    const Ref<DebugManager> manager = DebugManager::Instance();
    if (manager && manager->IsDebug()) return;
    const Vec3 position = node.LocalPosition();
    node.SetLocalPosition({position.x, OFF_SCREEN_Y, position.z});
    node.SetActive(false);
}

}  // namespace brisken
