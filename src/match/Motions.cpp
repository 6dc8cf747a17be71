/*
 * Starts the scale tweens and the short-lived point effect that the match's screens share, and
 * leaves them to finish by themselves.
 */
#include "match/Motions.h"

#include "engine/scene/Templates.h"

namespace brisken {

void ScaleFlatTo(Node node, float scale, float time, Ease ease, float delay) {
    Tween::ScaleTo(node, {X = scale, Y = scale, TIME = time, DELAY = delay, EASE_TYPE = ease});
}

void Stamp(Node node, float time) {
    // Set at once, so that the tween below has a size to fall from.
    node.SetLocalScale({3, 3, 1});
    ScaleFlatTo(node, 1, time, Ease::easeOutBounce);
}

void PlayPointEffect(Node parent, Vec3 localPosition, float scale) {
    constexpr float LIFETIME = 1.3f;
    const Node effect = Instantiate("PointEffect", parent);
    effect.SetLocalPosition(localPosition);
    effect.SetLocalScale(Vec3(scale));
    effect.DestroyAfter(LIFETIME);
}

}  // namespace brisken
