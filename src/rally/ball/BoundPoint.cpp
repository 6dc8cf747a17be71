/*
 * Flashes a mark at full white and normal scale, then fades it out over half a second.
 */
#include "rally/ball/BoundPoint.h"

#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tween.h"

namespace brisken {

void BoundPoint::OnStart() {
    defScale = node.LocalScale();
}

void BoundPoint::SetWave() {
    // A fade still running would go on changing the colour set below.
    Tween::Stop(node);
    node.SetLocalScale(defScale);
    node.Get<MeshRenderer>()->SetColor(colors::WHITE);
    Tween::ColorTo(node, colors::WHITE.WithAlpha(0), 0.5f);
}

}  // namespace brisken
