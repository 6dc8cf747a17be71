#pragma once

#include <string>

#include "engine/effects/Curve.h"
#include "engine/render/Drawable.h"

namespace brisken {

// A ribbon that faces the camera and follows its object's path.
class TrailRenderer : public Drawable {
public:
    float time = 1;                      // how long a point lives
    float startWidth = 1, endWidth = 0;  // in world units
    float minVertexDistance = 0.05f;
    Gradient colorOverLength;  // 0 is the head
    std::string picture;       // stretched along it, head on the left; plain when empty
    Blend blend = Blend::Alpha;
    Color color;

    void Clear() { points.clear(); }

    Color GetColor() const override { return color; }
    void SetColor(Color value) override { color = value; }
    Bounds LocalBounds() const override;
    void Submit(DrawList& list) override;
    void OnEnable() override;
    void OnDisable() override { Clear(); }
    void OnLateUpdate() override;

private:
    struct Point {
        Vec3 position;
        float age = 0;
    };

    std::vector<Vec3> Path() const;

    std::vector<Point> points;  // oldest first
};

}  // namespace brisken
