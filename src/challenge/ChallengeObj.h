#pragma once

#include "engine/core/Math.h"
#include "frame/StateBaseClass.h"

namespace brisken {

class RigidBody;

// A stage object that the rules watch: it tells whether it moves, rests or has dropped onto the floor, and raises the
// NG flag when it does what the stage forbids. Tagged "Target" when the clear counts it, else "Object".
class ChallengeObj : public StateBaseClass {
public:
    float STOP_SPEED = 0.1f;
    float STOP_LIMIT_TIME = 4;
    Vec3 FALL_CHECK_ROT{45, 0, 45};
    int ADD_VALUE = 1;
    bool IS_FALL_NG = false;
    bool IS_DROP_NG = false;
    bool IS_BALL_HIT_NG = false;
    bool IS_OBJ_HIT_NG = false;
    bool IS_NG_INVALID_AFTER_CLEAR = false;
    bool IS_MOVING_ONCE_GAME_START = false;
    Node centerOfMassAnchor;

    void STATE_STOP_CHECK();
    bool IsStopCheck() const;
    bool IsStop() const;
    bool IsDrop() const;
    bool IsFall() const;
    Ref<RigidBody> Rigid() const { return rigid; }
    int GetAddValue() const { return ADD_VALUE; }
    void SetIsDirectStop(bool _flg) { isDirectStop = _flg; }
    void ResetBallHit() { isBallHit = false; }
    void SetInvisible(bool, bool) {}

protected:
    Ref<RigidBody> rigid;
    bool isDirectStop = false;
    bool isBallHit = false;
};

}  // namespace brisken
