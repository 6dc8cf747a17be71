/*
 * Copies a camera's placement and lens once, then converts points between world, clip space and
 * screen pixels. Later changes to the camera or the screen size need a new View.
 */
#include "engine/render/View.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"

namespace brisken {
namespace {

PixelRect ViewportPixels(const Rect& viewport) {
    const auto edge = [](float fraction, int pixels) {
        return static_cast<int>(std::lround(math::Clamp01(fraction) * static_cast<float>(pixels)));
    };
    // Rounds edges, not sizes, so that neighbours meet: on 101 pixels, two halves become 0 to 51
    // and 51 to 101.
    const int x = edge(viewport.x, Screen::Width()), y = edge(viewport.y, Screen::Height());
    return {x, y, edge(viewport.x + viewport.width, Screen::Width()) - x,
            edge(viewport.y + viewport.height, Screen::Height()) - y};
}

}  // namespace

View::View(const Camera& camera)
    : position(camera.node.Position()),
      right(camera.node.Right()),
      up(camera.node.Up()),
      forward(camera.node.Forward()),
      isOrthographic(camera.isOrthographic),
      nearClip(camera.nearClip),
      farClip(camera.farClip),
      pixels(ViewportPixels(camera.viewport)) {
    const float halfHeight =
        isOrthographic ? camera.orthographicSize : std::tan(camera.fieldOfView / 2 * math::DEG_TO_RAD);
    const float aspect = pixels.IsEmpty() ? 1 : static_cast<float>(pixels.width) / static_cast<float>(pixels.height);
    halfExtent = {halfHeight * aspect, halfHeight};

    const float range = farClip - nearClip;
    // Chosen so that depth runs from -1 at nearClip to 1 at farClip. For a perspective with 1 and
    // 3, the scale is 2 and the offset -3: (2 - 3) / 1 = -1 and (6 - 3) / 3 = 1.
    depthScale = (isOrthographic ? 2 : farClip + nearClip) / range;
    depthOffset = -(isOrthographic ? farClip + nearClip : 2 * farClip * nearClip) / range;
}

glm::vec4 View::DirectionToClip(Vec3 direction) const {
    const Vec3 eye = DirectionToEye(direction);
    return {eye.x / halfExtent.x, eye.y / halfExtent.y, eye.z * depthScale, isOrthographic ? 0 : eye.z};
}

glm::vec4 View::ToClip(Vec3 world) const {
    // A direction has no place, so only a point gets the depth offset and, without perspective, a
    // w of 1.
    return DirectionToClip(world - position) + glm::vec4(0, 0, depthOffset, isOrthographic ? 1 : 0);
}

Vec2 View::PixelCenter() const {
    return Vec2(pixels.x, pixels.y) + Vec2(pixels.width, pixels.height) / 2.f;
}

Vec3 View::ToScreen(Vec3 world) const {
    const Vec3 eye = ToEye(world);
    // A point behind a perspective camera has a negative z and lands mirrored about the center, so
    // callers have to look at the returned z.
    const float spread = isOrthographic || eye.z == 0 ? 1 : eye.z;
    const float scale = static_cast<float>(pixels.height) / (2 * halfExtent.y * spread);
    return {PixelCenter() + Vec2(eye.x, eye.y) * scale, eye.z};
}

// Undoes ToScreen, given the same distance ahead in z. At z = 0 a perspective gives the camera's
// own position for any pixel.
Vec3 View::FromScreen(Vec3 screen) const {
    const float scale =
        2 * halfExtent.y * (isOrthographic ? 1 : screen.z) / static_cast<float>(std::max(pixels.height, 1));
    const Vec2 eye = (Vec2(screen.x, screen.y) - PixelCenter()) * scale;
    return position + right * eye.x + up * eye.y + forward * screen.z;
}

float View::PixelsPerUnit(Vec3 world) const {
    // Stopping at nearClip keeps the result from blowing up near the camera or turning negative
    // behind it.
    const float spread = isOrthographic ? 1 : std::max(ToEye(world).z, nearClip);
    return static_cast<float>(pixels.height) / (2 * halfExtent.y * spread);
}

}  // namespace brisken
