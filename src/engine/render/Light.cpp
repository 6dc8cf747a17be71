#include "engine/render/Light.h"

#include <algorithm>

namespace brisken {

Light::Lighting Light::InPanel(Node node) {
    const Ref<Light> light = node ? node.GetInParents<Light>() : Ref<Light>();
    if (!light || !light->IsOn()) return {math::Normalized(PANEL_DIRECTION), colors::WHITE};
    const Color tint = light->color * std::max(light->intensity, 0.f);
    const Vec3 toward = math::Normalized(light->direction);
    // A zero direction would leave every face in shade: it falls back to the fixed light's.
    return {toward == Vec3{} ? math::Normalized(PANEL_DIRECTION) : toward, {tint.r, tint.g, tint.b, 1}};
}

}  // namespace brisken
