#pragma once

#include "engine/scene/Component.h"

namespace brisken {

class Scene_Online;

// Reports a failed request. Its button only closes it, or, for a failed start or a broken reveal, also leads to the
// title. DISCONNECT stops the game clock a moment after it has opened, and its button starts it again.
class OnlineAccessFailedDialog : public Component {
public:
    enum class FAILED_TYPE { NONE, TITLE, DISCONNECT };

    FAILED_TYPE FailedType = FAILED_TYPE::NONE;
    Ref<Scene_Online> sceneOnline;
    Node dialog;  // the root
    Node frame;   // the window that pops

    void Show(FAILED_TYPE type);
    void ClickHide();
    void Hide();

private:
    void StopClock();
    void Closed();
};

}  // namespace brisken
