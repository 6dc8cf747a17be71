#pragma once

#include "engine/core/Math.h"
#include "frame/StateBaseClass.h"

namespace brisken {

class RigidBody;

// A stage object that the rules watch: it tells whether it moves, rests or has dropped onto the floor, and raises the
// NG flag when it does what the stage forbids. Tagged "Target" when the clear counts it, else "Object".
class ChallengeObj : public StateBaseClass {
public:
    float STOP_SPEED = 0.1f;         // units a second; the spin may be half of it, in radians a second
    float STOP_LIMIT_TIME = 4;       // seconds of shuttle flight before a rocking object counts as at rest
    Vec3 FALL_CHECK_ROT{45, 0, 45};  // degrees about x and z
    int ADD_VALUE = 1;
    bool IS_FALL_NG = false;
    bool IS_DROP_NG = false;  // by a "Floor" trigger only: a solid floor drops the object without it
    bool IS_BALL_HIT_NG = false;
    bool IS_OBJ_HIT_NG = false;
    bool IS_NG_INVALID_AFTER_CLEAR = false;
    // Frozen (kinematic, no gravity) until play starts, then free once.
    bool IS_MOVING_ONCE_GAME_START = false;
    Node centerOfMassAnchor;  // a child whose local position becomes the body's centre of mass

    void STATE_STOP_CHECK();
    bool IsStopCheck() const;
    bool IsStop() const;
    bool IsDrop() const;
    bool IsFall() const;
    Ref<RigidBody> Rigid() const { return rigid; }
    int GetAddValue() const { return ADD_VALUE; }
    void SetIsDirectStop(bool _flg) { isDirectStop = _flg; }
    bool IsDirectStop() const { return isDirectStop; }
    void ResetBallHit() { isBallHit = false; }
    bool IsBallHit() const { return isBallHit; }
    bool IsMovingOnceGameStart() const { return isMovingOnceGameStart; }
    // Stage objects stay as they are in an invisibility area.
    void SetInvisible(bool, bool) {}

    void OnCollisionEnter(const Collision& collision) override;
    void OnTriggerEnter(Collider& other) override;

protected:
    void Init() override;

    Ref<RigidBody> rigid;
    float stopLimitTime = 0;
    bool isDirectStop = false;
    bool isBallHit = false;
    bool isMovingOnceGameStart = false;

private:
    void StateStopCheck();
    void StateStopInit() {}
    void StateStop();
    void StateDrop() {}
    void STATE_STOP();
    void STATE_DROP();
    void ReleaseAtGameStart();
    bool IsMoving() const;
    bool IsInPlayState() const { return IsStopCheck() || IsStop(); }
};

}  // namespace brisken
