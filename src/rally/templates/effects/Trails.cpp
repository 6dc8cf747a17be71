#include "engine/effects/TrailRenderer.h"
#include "engine/scene/Templates.h"
#include "rally/templates/effects/EffectParts.h"

namespace brisken::effects {
namespace {

// From head to tail, in the order of BallTrailColorType.
std::vector<std::vector<Color>> TrailColors() {
    return {{RED},
            {WHITE},
            {PURPLE},
            {GREEN},
            {Color::Hex(0xFFEA30)},
            {BLUE},
            {Color::Hex(0x8A4A20)},
            {SKY},
            {PINK},
            {ORANGE},
            {RED, ORANGE, YELLOW, GREEN, SKY, BLUE, PURPLE},
            {RED, RED, YELLOW, YELLOW, BLUE, BLUE}};
}

void BuildTrail(Node root, const std::vector<Color>& colors) {
    const auto trail = root.Add<TrailRenderer>();
    trail->renderQueue = TRAIL;
    // It starts clear, so as not to lie over the feathers.
    trail->colorOverLength = {{0, colors.front().WithAlpha(0)}};
    for (size_t i = 0; i < colors.size(); ++i) {
        const float along = 0.06f + 0.8f * i / colors.size();
        trail->colorOverLength.keys.push_back({along, colors[i].WithAlpha(0.95f - 0.3f * along)});
    }
    if (colors.size() == 1) trail->colorOverLength.keys.push_back({0.55f, colors.front().WithAlpha(0.7f)});
    trail->colorOverLength.keys.push_back({1, colors.back().WithAlpha(0)});
}

}  // namespace

void RegisterTrails() {
    int no = 0;
    for (const auto& colors : TrailColors()) {
        Templates::Register("Trail/Trail_" + std::to_string(no++), [colors](Node root) { BuildTrail(root, colors); });
    }
}

}  // namespace brisken::effects
