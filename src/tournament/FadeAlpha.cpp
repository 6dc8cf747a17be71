/*
 * Replaces a node's running colour tween with a new alpha tween, leaving its movement tweens
 * alone.
 */
#include "tournament/FadeAlpha.h"

#include "engine/tween/Tween.h"

namespace brisken {

float FadeAlpha(Node part, float alpha, float time) {
    Tween::Stop(part, Tween::Kind::Color);
    Tween::ColorTo(part, {ALPHA = alpha, TIME = time});
    return time;
}

}  // namespace brisken
