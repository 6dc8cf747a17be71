/*
 * Keeps one switch object alive across scene loads and answers whether debugging is on, in general
 * or for one type.
 */
#include "devtools/DebugManager.h"

namespace brisken {

bool DebugManager::IsDebug(DEBUG_TYPE type) const {
    if (type == DEBUG_TYPE::MAX) return DEBUG;
    const auto index = static_cast<size_t>(type);
    return DEBUG && index < mDebugFlg.size() && mDebugFlg[index];
}

void DebugManager::OnCreate() {
    if (instance) return node.Destroy();
    instance = this;
    node.KeepAcrossLoads();
}

void DebugManager::OnUpdate() {
    if (mDebugText) mDebugText.SetActive(DEBUG);
}

void DebugManager::OnDestroy() {
    // A duplicate that destroys itself must not clear the instance still in use.
    if (instance == Ref(this)) instance = {};
}

}  // namespace brisken
