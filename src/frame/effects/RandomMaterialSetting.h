#pragma once

#include <vector>

#include "engine/core/Random.h"
#include "engine/render/MeshRenderer.h"

namespace brisken {

// Gives each renderer a material drawn from a list.
class RandomMaterialSetting : public Component {
public:
    std::vector<Ref<MeshRenderer>> arrayTargetRenderer;
    std::vector<Material> arraySettingMat;

    void OnCreate() override {
        if (arraySettingMat.empty()) return;
        for (const Ref<MeshRenderer>& renderer : arrayTargetRenderer)
            renderer->material = Random::Pick(arraySettingMat);
    }
};

}  // namespace brisken
