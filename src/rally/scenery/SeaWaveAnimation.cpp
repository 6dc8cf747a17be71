/*
 * Swings the surf sprite's height between the two water marks at a constant width. The tween
 * passes each height to OnUpdateAnim, so waveSprite must be set by then.
 */
#include "rally/scenery/SeaWaveAnimation.h"

#include "engine/tween/Tween.h"
#include "engine/ui/Sprite.h"

namespace brisken {

void SeaWaveAnimation::OnStart() {
    Tween::ValueTo(node, {FROM = HIGH_WATER, TO = LOW_WATER, TIME = animTime, EASE_TYPE = Ease::easeInOutSine,
                          LOOP_TYPE = LoopType::pingPong,
                          CALL_UPDATE_METHOD = Delegate<void(float)>{this, &SeaWaveAnimation::OnUpdateAnim}});
}

void SeaWaveAnimation::OnUpdateAnim(float height) {
    waveSprite->size = Vec2(WIDTH, height);
}

}  // namespace brisken
