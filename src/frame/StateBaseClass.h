#pragma once

#include "engine/scene/Component.h"

namespace brisken {

// A component that runs as a state machine: an init step once per state, then a state step every frame.
// It also holds the game-wide pause levels.
class StateBaseClass : public Component {
public:
    using StateMethod = Action;

    // Bits. ALL and GAME stop the game clock.
    enum class PAUSE_LEVEL {
        NONE = 0,
        ALL = 1,
        GAME = 2,
        EFFECT_CUT_IN = 4,
        EFFECT = 8,
        CHARACTER = 16,
        OBJECT = 32,
        MAX = 64,
    };

    // NONE clears every level; any other is added.
    static void SetPauseFlg(PAUSE_LEVEL level);
    // NONE asks whether no level is set.
    static bool CheckPauseFlg(PAUSE_LEVEL level);

    // This component's time step.
    float DELTA_TIME() const;

    // With no interval the init step runs inside the call, and a state that it sets is overwritten by `method`.
    void SetState(StateMethod initMethod, StateMethod method, float interval = 0);
    // With isInit, the current init step is kept for the new state.
    void SetState(StateMethod method, float interval = 0, bool isInit = false);
    // The previous step for as long as the new state's init step is pending.
    const StateMethod& GetState() const { return mStateInitFlg ? mStateMethod : mStateMethodBackUp; }
    bool IsState(const StateMethod& method) const { return GetState() == method; }

    void ResetState();
    void ReduceState() { ResetState(); }
    void ResetStateInit() { mStateInitMethod = {}; }
    void ResetStateInitFlg() { mStateInitFlg = false; }
    void StatePause() {}
    void StateResume() {}

    // One frame's worth of a motion given per second.
    void CalcTranslate(Node object, Vec3 direction) const;
    void CalcRotate(Node object, Vec3 angles) const;
    void CalcScale(Node object, Vec3 scale) const;

    void OnCreate() override;
    void OnEnable() override { Resume(); }
    void OnUpdate() override;
    void OnLateUpdate() override { LateUpdateMethod(); }

protected:
    virtual void Init() {}
    virtual void Resume() {}
    virtual void UpdateMethod() {}
    virtual void LateUpdateMethod() {}

    float mTotalTime = 0;
    float mStateTime = 0;
    bool mStateInitFlg = false;
    float mIntervalTime = 0;
    bool mStateDebugFlg = false;
    PAUSE_LEVEL mPauseLevel = PAUSE_LEVEL::NONE;  // stops this component's clock while it is set
    bool mIsUnscaledDeltaTime = false;

private:
    void RunStep(const StateMethod& step, const char* name) const;

    StateMethod mStateMethod, mStateInitMethod, mStateMethodBackUp;
};

using PAUSE_LEVEL = StateBaseClass::PAUSE_LEVEL;

}  // namespace brisken
