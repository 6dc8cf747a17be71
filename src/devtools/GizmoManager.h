#pragma once

#include <string>

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace brisken {

// Marks a place in the world with a plain shape, while the debug switch is on.
class GizmoManager : public Component {
public:
    enum class GizmoType { RAY, LINE, CUBE, WIRE_CUBE, SPHERE, WIRE_SPHERE };

    struct GizmoData {
        Vec3 vec1{0, 0, 0};     // the anchor, from the object
        Vec3 vec2{10, 10, 10};  // by type: a direction, the far end from the object, a size, or the radius in x
        Color color;
        std::string label = "label";

        bool operator==(const GizmoData&) const = default;
    };

    GizmoType mType = GizmoType::RAY;
    GizmoData mData;

    GizmoType& gsType() { return mType; }
    GizmoData& gsData() { return mData; }
    void SetVec1(Vec3 vec) { mData.vec1 = vec; }
    void SetVec2(Vec3 vec) { mData.vec2 = vec; }
    void SetColor(Color color) { mData.color = color; }
    void SetLabel(std::string label) { mData.label = std::move(label); }

    void OnLateUpdate() override;
    void OnDisable() override { Erase(); }

protected:
    void Erase();

private:
    Node drawn;  // at the top of the tree, so that it takes neither the object's rotation nor its scale
    GizmoType drawnType = GizmoType::RAY;
    GizmoData drawnData;
};

}  // namespace brisken
