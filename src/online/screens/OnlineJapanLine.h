#pragma once

#include "engine/scene/Component.h"

namespace brisken {

// One of the map's four crosshair lines, which reaches from its edge of the map to the cursor. It is pivoted at that
// edge and stretched along its own x alone; the vertical two are turned by 90 degrees.
class OnlineJapanLine : public Component {
public:
    enum class STATE_TYPE { UP, BOTTOM, LEFT, RIGHT };  // the edge it starts from

    static constexpr float HALF_HEIGHT = 245;  // of the map, from its centre to the top and bottom edges
    static constexpr float HALF_WIDTH = 295;   // to the left and right edges

    STATE_TYPE StateType = STATE_TYPE::UP;
    Node obj;     // the line
    Node target;  // the cursor
    Vec3 pos, scale;

    void OnCreate() override;
    void OnUpdate() override;
};

}  // namespace brisken
