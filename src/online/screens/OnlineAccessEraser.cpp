#include "online/screens/OnlineAccessEraser.h"

namespace brisken {

namespace {

constexpr float EDGE_X = 600;      // beyond the panel on either side, hidden
constexpr float MAKE_WAY_X = 230;  // the one in the middle leaves when the newcomer is this close

}  // namespace

void OnlineAccessEraser::OnCreate() {
    pos = node.LocalPosition();
    if (num == 0) {
        pos.x = 0;
        StateType = STATE_TYPE::CENTER;
    } else {
        pos.x = EDGE_X;
        StateType = STATE_TYPE::RIGHT;
    }
    node.SetLocalPosition(pos);
}

void OnlineAccessEraser::OnPhysicsStep() {
    if (StateType == STATE_TYPE::LEFT) {
        pos.x -= speed;
        if (pos.x < -EDGE_X) {
            pos.x = EDGE_X;
            StateType = STATE_TYPE::RIGHT;
        }
    } else if (StateType == STATE_TYPE::RIGHT) {
        pos.x -= speed;
        if (pos.x < 0) {
            pos.x = 0;
            StateType = STATE_TYPE::CENTER;
        }
    }
    if (StateType == STATE_TYPE::CENTER && oppornent && oppornent->pos.x < MAKE_WAY_X &&
        oppornent->StateType == STATE_TYPE::RIGHT) {
        StateType = STATE_TYPE::LEFT;
    }
    node.SetLocalPosition(pos);
}

}  // namespace brisken
