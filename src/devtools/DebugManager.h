#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace brisken {

// The master developer switch. It starts on only in a build made with BRISKEN_DEBUG_TOOLS.
class DebugManager : public Component {
public:
    enum class DEBUG_TYPE { MAX };

    static Ref<DebugManager> Instance() { return instance; }

    bool DEBUG = false;
    std::vector<std::string> DEBUG_NAME;  // this, the flags and the values are indexed by DEBUG_TYPE
    Node mDebugText;                      // shown while the switch is on

    bool IsDebug() const { return DEBUG; }
    bool IsDebug(DEBUG_TYPE type) const;
    void SetDebug(bool debug) { DEBUG = debug; }
    void DebugOff() { DEBUG = false; }

    std::vector<bool>& gsDebugFlg() { return mDebugFlg; }
    std::vector<std::string>& gsDebugValue() { return mDebugValue; }

    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    static inline Ref<DebugManager> instance;

    std::vector<bool> mDebugFlg;
    std::vector<std::string> mDebugValue;
};

}  // namespace brisken
