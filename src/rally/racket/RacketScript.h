#pragma once

#include <vector>

#include "engine/render/MeshRenderer.h"

namespace brisken {

// Sits on the root of every racket model, beside its MeshRenderer and its query-only BoxCollider.
class RacketScript : public Component {
public:
    std::vector<Material> colorMaterial;  // in colour order
    float length = 1;

    // A colour that the model lacks shows as its first.
    void ChangeColor(int color);
    float Length() const { return length * node.LocalScale().z; }
    float GetLengthData() const { return length; }
};

}  // namespace brisken
