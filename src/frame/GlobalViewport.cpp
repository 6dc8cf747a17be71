/*
 * Copies the shared viewport to this object's camera, or leaves it alone without a manager.
 */
#include "frame/GlobalViewport.h"

#include "engine/render/Camera.h"
#include "frame/GlobalCameraManager.h"

namespace brisken {

void GlobalViewport::Apply() {
    if (GlobalCameraManager::Exists()) node.Get<Camera>()->viewport = GlobalCameraManager::Instance()->GetGlobalRect();
}

}  // namespace brisken
