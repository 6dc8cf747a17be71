#include "frame/effects/FlashingScript.h"

#include "engine/render/Drawable.h"
#include "engine/tween/Tween.h"

namespace brisken {

void FlashingScript::OnEnable() {
    // Linear, so that the value is exactly 0 or 1 only at the ends of a leg.
    Tween::ValueTo(node, {FROM = 0.f, TO = 1.f, TIME = INTERVAL_FLASHING_TIME, LOOP_TYPE = LoopType::pingPong,
                          EASE_TYPE = Ease::linear,
                          CALL_UPDATE_METHOD = Delegate<void(float)>(this, &FlashingScript::UpdateHandler)});
    UpdateHandler(0);
}

void FlashingScript::OnDisable() {
    Tween::Stop(node);
}

void FlashingScript::UpdateHandler(float value) {
    if (value == 0 || value == 1) node.Get<Drawable>()->SetEnabled(value == 0);
}

}  // namespace brisken
