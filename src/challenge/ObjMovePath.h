#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/TweenParams.h"

namespace brisken {

class TweenPath;

// Moves its object along a named path once play starts, over MOVE_TIME, as a tween on the game clock. Pads pause and
// stop it; a hit stops it for good with HIT_STOP.
class ObjMovePath : public Component {
public:
    static constexpr float TURN_MIN_MOVE = 0.01f;  // a smaller step keeps the heading

    bool START_WAIT = true;
    bool END_STOP = true;
    bool HIT_STOP = false;
    bool IS_CHECK_BALL = false;
    bool IS_CHECK_OBJECT = false;
    bool IS_CHECK_TARGET = false;
    float START_DERAY = 0;  // seconds before it sets off
    float MOVE_TIME = 2;    // for the whole path
    LoopType loopType = LoopType::none;
    Ease easeType = Ease::easeInQuad;
    Ref<TweenPath> movePath;  // its nodes are offset by the path object's position
    bool LOOK_AT_TARGET = false;

    bool IsMoveStart() const { return isMoveStart; }
    bool IsTweenStop() const { return isTweenStop; }
    bool IsTweenPause() const { return isTweenPause; }
    void MovePause(float _time);
    void MoveResume();
    void Stop();

    void OnCreate() override;
    void OnUpdate() override;
    void OnCollisionEnter(const Collision& collision) override;

protected:
    bool isMoveStart = false;
    bool isHit = false;
    bool isTweenStop = false;
    bool isTweenPause = false;
    float isTweenPauseTime = 0;
    float delayTime = 0;
    Vec3 prevPos;
};

}  // namespace brisken
