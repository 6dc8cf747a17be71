#pragma once

#include <vector>

#include "frame/LayerClose.h"
#include "frame/StateBaseClass.h"

namespace brisken {

// The root of a challenge stage's slot, built anew for every attempt. Its flags are the shared state of the attempt:
// stage objects, zones and scripts read them and may set the clear and NG flags.
class Scene_Challenge : public StateBaseClass {
public:
    static inline bool IsGameStart = false;
    static inline bool IsGameEnd = false;
    static inline bool IsStageClear = false;
    static inline bool IsStageFailed = false;      // by stock or time
    static inline bool IsStageOnceFailed = false;  // an NG
    static inline bool IsGameRetry = false;

    // With isStartInc, play must also have started; in any case no end condition has arisen yet.
    static bool IsDuringGame(bool _isStartInc) {
        if (_isStartInc && !IsGameStart) return false;
        return !(IsGameEnd || IsStageClear || IsStageFailed || IsStageOnceFailed);
    }

    std::vector<Node> invisibleScreenShotObj;

    void OpenLayer();
    void LayerEnd(LayerCloseType closeType);
    bool IsActive() const;
    void ShowResult(bool _clear);
};

}  // namespace brisken
