/*
 * Keeps one crosshair line joined to the cursor: every frame it follows the cursor across its own
 * axis and stretches with the distance from its edge, scale 1 being half the map.
 */
#include "online/screens/OnlineJapanLine.h"

namespace brisken {

void OnlineJapanLine::OnCreate() {
    pos = obj.LocalPosition();
    scale = obj.LocalScale();
}

void OnlineJapanLine::OnUpdate() {
    const Vec3 cursor = target.LocalPosition();
    switch (StateType) {
        case STATE_TYPE::UP:
            // Cursor y 49 gives 0.8 here and 1.2 for BOTTOM.
            scale.x = 1 - cursor.y / HALF_HEIGHT;
            pos.x = cursor.x;
            break;
        case STATE_TYPE::BOTTOM:
            scale.x = 1 + cursor.y / HALF_HEIGHT;
            pos.x = cursor.x;
            break;
        case STATE_TYPE::LEFT:
            scale.x = 1 + cursor.x / HALF_WIDTH;
            pos.y = cursor.y;
            break;
        case STATE_TYPE::RIGHT:
            scale.x = 1 - cursor.x / HALF_WIDTH;
            pos.y = cursor.y;
            break;
    }
    // Past the edge the scale would turn negative and mirror the line; written this way, the test
    // also turns a NaN into 0.
    if (!(scale.x > 0)) scale.x = 0;
    obj.SetLocalPosition(pos);
    obj.SetLocalScale(scale);
}

}  // namespace brisken
