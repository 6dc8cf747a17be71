#pragma once

#include "engine/core/Math.h"
#include "rally/ball/Ball.h"

namespace brisken {

// The challenge's shuttle: it waits for the serve, flies, rests or drops off the desk, and is served again only at
// rest.
class ChallengeBall : public Ball {
public:
    enum class State { NONE, STANDBY, SERVE_STANDBY, STOP_CHECK, STOP, DROP };

    State GetState() const { return state; }
    bool IsNone() const { return state == State::NONE; }
    bool IsStandby() const { return state == State::STANDBY; }
    bool IsServeStandby() const { return state == State::SERVE_STANDBY; }
    bool IsStopCheck() const { return state == State::STOP_CHECK; }
    bool IsStop() const { return state == State::STOP; }
    bool IsDrop() const { return state == State::DROP; }

    void SetIsDirectStop(bool _flg);
    void ResetStopTimeLimit();
    int GetBoundCnt() const { return boundCnt; }
    void AddBoundCnt(int _value) { boundCnt += _value; }
    void ResetBoundCnt() { boundCnt = 0; }
    int GetHitCnt() const { return hitCnt; }
    void ResetHitCnt() { hitCnt = 0; }
    int GetRallyCnt() const { return rallyCnt; }
    void AddRallyCnt() { ++rallyCnt; }
    void ResetRallyCnt() { rallyCnt = 0; }
    void PlayHitEffect(Vec3 _pos);
    void BallInvisible(bool _drawing, bool _collider);

protected:
    State state = State::NONE;
    int boundCnt = 0, hitCnt = 0, rallyCnt = 0;
};

}  // namespace brisken
