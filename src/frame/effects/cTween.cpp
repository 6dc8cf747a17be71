/*
 * Records a request to move an object from somewhere as a cTween on that object, and starts
 * nothing itself.
 */
#include "frame/effects/cTween.h"

namespace brisken {

Ref<cTween> cTween::MoveFrom(Node target, TweenParams params) {
    const Ref<cTween> tween = target.Add<cTween>();
    tween->mode = MODE::FROM;
    // Read before the next line moves params away.
    tween->delay = params.delay;
    tween->params = std::move(params);
    return tween;
}

}  // namespace brisken
