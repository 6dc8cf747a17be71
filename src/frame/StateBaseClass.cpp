/*
 * Runs a component's state machine and holds the pause bits that all such components share.
 * SetState stores an init step and a state step; OnUpdate waits out the interval, runs the init
 * step in one frame and the state step from the next frame on. The timers advance by DELTA_TIME,
 * so a pause holds an interval where it is, but once the interval is over the steps are still
 * called, with a time step of 0.
 */
#include "frame/StateBaseClass.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "frame/GameWide.h"

namespace brisken {
namespace {

GameWide<int> pauseBits;

}  // namespace

void StateBaseClass::SetPauseFlg(PAUSE_LEVEL level) {
    // Levels add up as bits: GAME on top of EFFECT gives 2 | 8 = 10. A single level cannot be
    // taken off, since NONE clears them all.
    pauseBits.Set(level == PAUSE_LEVEL::NONE ? 0 : pauseBits.Get() | static_cast<int>(level));
    Time::SetScale(CheckPauseFlg(PAUSE_LEVEL::ALL) || CheckPauseFlg(PAUSE_LEVEL::GAME) ? 0 : 1);
}

bool StateBaseClass::CheckPauseFlg(PAUSE_LEVEL level) {
    if (level == PAUSE_LEVEL::NONE) return pauseBits.Get() == 0;
    return (pauseBits.Get() & static_cast<int>(level)) != 0;
}

float StateBaseClass::DELTA_TIME() const {
    if (mIsUnscaledDeltaTime) return Time::UnscaledDelta();
    // ALL stops each component that runs on scaled time, and mPauseLevel adds its own bit. With
    // CHARACTER the mask is 1 | 16 = 17, so a pause of EFFECT, 8, does not stop it.
    const int stoppedBy = static_cast<int>(PAUSE_LEVEL::ALL) | static_cast<int>(mPauseLevel);
    return pauseBits.Get() & stoppedBy ? 0 : Time::Delta();
}

void StateBaseClass::SetState(StateMethod initMethod, StateMethod method, float interval) {
    mStateMethodBackUp = mStateMethod;
    mStateTime = 0;
    mStateInitMethod = std::move(initMethod);
    mIntervalTime = interval;
    mStateInitFlg = interval == 0;
    // mStateMethod is replaced only after this call, so GetState still returns the previous step
    // while the init step runs.
    if (mStateInitFlg) mStateInitMethod();
    mStateMethod = std::move(method);
}

void StateBaseClass::SetState(StateMethod method, float interval, bool isInit) {
    SetState(isInit ? mStateInitMethod : StateMethod(), std::move(method), interval);
}

void StateBaseClass::ResetState() {
    mStateMethod = {};
    mStateInitMethod = {};
}

void StateBaseClass::CalcTranslate(Node object, Vec3 direction) const {
    object.Translate(direction * DELTA_TIME());
}

void StateBaseClass::CalcRotate(Node object, Vec3 angles) const {
    object.Rotate(angles * DELTA_TIME());
}

void StateBaseClass::CalcScale(Node object, Vec3 scale) const {
    object.SetLocalScale(object.LocalScale() + scale * DELTA_TIME());
}

// A state that was set while the object was still inactive starts afresh, init step included.
void StateBaseClass::OnCreate() {
    mIntervalTime = mTotalTime = mStateTime = 0;
    mStateMethodBackUp = {};
    mStateInitFlg = false;
    // Comes after the resets, so a state that Init sets is not wiped by them.
    Init();
}

void StateBaseClass::OnUpdate() {
    const float delta = DELTA_TIME();
    mTotalTime += delta;
    if (mStateDebugFlg) Log::Info("mTotalTime = " + std::to_string(mTotalTime));

    // The frame that uses up the interval runs no step. With 0.1 left and frames of 0.04, the
    // third frame reaches -0.02, the fourth runs the init step and the fifth the state step.
    if (mIntervalTime > 0) {
        mIntervalTime -= delta;
    } else {
        mStateTime += delta;
        if (mStateInitFlg) {
            RunStep(mStateMethod, "mStateMethod");
        } else {
            RunStep(mStateInitMethod, "mStateInitMethod");
            mStateInitFlg = true;
        }
    }
    UpdateMethod();
}

void StateBaseClass::RunStep(const StateMethod& step, const char* name) const {
    if (mStateDebugFlg) Log::Info(node.Name() + " > " + name + (step ? "" : " = null"));
    step();
}

}  // namespace brisken
