#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace brisken {

class ChallengeObj;

// The turning piece that the sticks stand on: it turns a fixed angle each frame, however long the frame, and lets go
// of every stick that has toppled, so that it lies where it fell.
class Stage_RollingPinponDrop : public Component {
public:
    float x = 0, y = 0, z = 0;  // degrees a frame about the piece's own axes
    std::vector<Ref<ChallengeObj>> sticklist;

    void OnUpdate() override;
};

}  // namespace brisken
