#pragma once

#include <glm/vec4.hpp>

#include "engine/core/Math.h"

namespace brisken {

class Camera;

// Whole pixels from the bottom left of the screen.
struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;

    bool IsEmpty() const { return width <= 0 || height <= 0; }
    bool Contains(const PixelRect& o) const {
        return x <= o.x && y <= o.y && x + width >= o.x + o.width && y + height >= o.y + o.height;
    }
};

// What a camera sees at one moment. Eye space is x right, y up and z ahead of the camera.
struct View {
    explicit View(const Camera& camera);

    Vec3 position, right, up, forward;
    bool isOrthographic;
    float nearClip, farClip;
    PixelRect pixels;
    Vec2 halfExtent;  // of the picture; for a perspective, at a distance of 1

    Vec3 ToEye(Vec3 world) const { return DirectionToEye(world - position); }
    Vec3 DirectionToEye(Vec3 d) const { return {math::Dot(d, right), math::Dot(d, up), math::Dot(d, forward)}; }
    glm::vec4 ToClip(Vec3 world) const;
    glm::vec4 DirectionToClip(Vec3 direction) const;
    // z is the distance ahead.
    Vec3 ToScreen(Vec3 world) const;
    Vec3 FromScreen(Vec3 screen) const;

    float PixelsPerUnit(Vec3 world) const;
    Vec3 TowardCamera(Vec3 world) const { return isOrthographic ? -forward : math::Normalized(position - world); }

private:
    Vec2 PixelCenter() const;

    float depthScale, depthOffset;
};

}  // namespace brisken
