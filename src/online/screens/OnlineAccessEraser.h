#pragma once

#include "engine/scene/Component.h"

namespace brisken {

// One of the search panel's two figures, which take turns in the middle: one waits there while the other slides in
// from the right, then slides out to the left and comes round again.
class OnlineAccessEraser : public Component {
public:
    enum class STATE_TYPE { RIGHT, CENTER, LEFT };

    STATE_TYPE StateType = STATE_TYPE::CENTER;
    float num = 0;  // 0 for the figure that starts in the middle
    Ref<OnlineAccessEraser> oppornent;
    Vec3 pos;
    float speed = 5;  // units a physics step

    void OnCreate() override;
    void OnPhysicsStep() override;
};

}  // namespace brisken
