#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/TweenParams.h"

namespace brisken {

// The record of a tween request on an object, with the ease functions. It animates nothing: Tween does that.
class cTween : public Component {
public:
    using EASE_TYPE = Ease;
    enum class LOOP_TYPE { NONE, LOOP, PING_POING };
    enum class MODE { TO, FROM, ADD, BY, SHAKE };
    enum class TYPE { POS, ROTATE, SCALE, COLOR, VALUE };
    enum class PLAY_MODE { WAIT, PLAY, PAUSE };
    enum class SHOW_LOG_TYPE { VERVOSE, WARNING, ERROR, NONE };

    TweenParams params;
    TYPE type = TYPE::POS;
    MODE mode = MODE::TO;
    PLAY_MODE playMode = PLAY_MODE::WAIT;
    float runningTime = 0;
    float delay = 0;

    static Ref<cTween> MoveFrom(Node target, TweenParams params);

    static float EaseBetween(Ease ease, float start, float end, float value) {
        return math::Mix(start, end, EaseValue(ease, value));
    }
    // Between two angles in degrees, the shorter way.
    static float Clerp(float start, float end, float value) { return start + math::DeltaAngle(start, end) * value; }
};

}  // namespace brisken
