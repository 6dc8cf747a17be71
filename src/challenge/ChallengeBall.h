#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "rally/ball/Ball.h"

namespace brisken {

class ParticleSystem;

// The challenge's shuttle: it waits for the serve, flies, rests or drops off the desk, and is served again only at
// rest. It awards no points: the rally's rules only tell it when a flight is over.
class ChallengeBall : public Ball {
public:
    enum class State { NONE, STANDBY, SERVE_STANDBY, STOP_CHECK, STOP, DROP };

    static constexpr float STOP_SPEED = 0.5f;  // at or below it the shuttle is still; its spin, at half of it

    std::vector<Ref<ParticleSystem>> hitEffect;  // the first is the contact effect of PlayHitEffect

    void Init(Ref<DeskScript> _desk);
    void UpdateMethod();

    void STATE_STANDBY(Vec3 _standbyPos, bool _init);
    void STATE_SERVE_STANDBY(bool _init);
    void STATE_STOP_CHECK(Vec3 _serveVec, bool _isToss, bool _init);
    void STATE_STOP(bool /*_init*/) { state = State::STOP; }
    void STATE_DROP(bool /*_init*/) { state = State::DROP; }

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
    bool IsRally() const { return isRally; }
    bool IsServeBall() const { return isServeBall; }
    bool IsServeBind() const { return isServeBind; }
    bool IsTossBall() const { return isTossBall; }
    bool IsShowForecastDropPosMark() const { return isShowForecastDropPosMark; }
    bool IsDirectStop() const { return isDirectStop; }
    float FlightTime() const { return stopTimeLimit; }
    Node GetCloneBall() const { return cloneBall; }

    // Leaves a copy of itself where it lies: a body with its collider and looks, which only pushes things.
    void CloneBall();
    void PlayHitEffect(Vec3 _pos);
    // _drawing hides the shuttle and its shadows; _collider lets it pass through things.
    void BallInvisible(bool _drawing, bool _collider);

    void OutArea(bool _outsideDesk) override;
    void OnCollisionEnter(const Collision& contact) override;
    void OnTriggerEnter(Collider& other) override;

protected:
    State state = State::NONE;
    int boundCnt = 0, hitCnt = 0, rallyCnt = 0;

private:
    static constexpr float FLIGHT_TRAIL_TIME = 0.75f;
    static constexpr float CONTACT_EFFECT_MIN_SPEED_SQ = 0.1f;

    void StandbyInit();
    void ServeStandbyInit();
    void CheckFlight();
    void CheckRest();
    bool IsStill() const;
    void SetTrailTimes(float seconds);

    Vec3 standbyPos;
    float stopTimeLimit = 0;  // seconds since the last launch or stroke
    bool isDirectStop = false;
    bool isRally = false, isServeBall = false, isServeBind = false, isTossBall = false;
    bool isShowForecastDropPosMark = false;
    Node cloneBall;
};

}  // namespace brisken
