/*
 * Draws a ribbon along the path an object has taken. OnLateUpdate ages the recorded points, drops
 * the expired ones and records the object's position once it has moved far enough. Submit has Path
 * turn those points into a line from the object to the tail, then widens it into quads that face
 * the camera.
 */
#include "engine/effects/TrailRenderer.h"

#include <algorithm>

#include <glm/common.hpp>

#include "engine/core/Time.h"
#include "engine/render/DrawList.h"
#include "engine/render/PictureLibrary.h"

namespace brisken {

void TrailRenderer::OnEnable() {
    PictureLibrary::Get().Find(picture);  // reports a missing one
}

void TrailRenderer::OnLateUpdate() {
    for (Point& point : points) point.age += Time::Delta();
    // One expired point stays, so that the tail can slide from it to the next.
    while (points.size() > 1 && points[1].age >= time) points.erase(points.begin());

    const Vec3 head = node.Position();
    if (points.empty() || math::Distance(points.back().position, head) >= minVertexDistance) {
        points.push_back({head});
    } else if (points.size() == 1) {
        // While the object rests, the lone point stays fresh, so the next movement starts a trail
        // with its full life.
        points[0].age = 0;
    }
}

Bounds TrailRenderer::LocalBounds() const {
    Vec3 min, max;
    for (const Point& point : points) {
        min = glm::min(min, node.ToLocal(point.position));
        max = glm::max(max, node.ToLocal(point.position));
    }
    return {(min + max) / 2.f, max - min};
}

// From the object back to the tail, without repeats.
std::vector<Vec3> TrailRenderer::Path() const {
    constexpr float MIN_STEP = 1e-3f;
    std::vector<Vec3> path{node.Position()};
    float previousAge = 0;
    for (auto point = points.rbegin(); point != points.rend(); ++point) {
        Vec3 position = point->position;
        // The tail is cut where the age equals `time`: between ages 0.4 and 0.6 with a `time` of
        // 0.5, that is halfway.
        if (point->age > time)
            position = math::Lerp(path.back(), position, math::InverseLerp(previousAge, point->age, time));
        if (math::Distance(position, path.back()) > MIN_STEP) path.push_back(position);
        previousAge = point->age;
    }
    return path;
}

void TrailRenderer::Submit(DrawList& list) {
    const std::vector<Vec3> path = Path();
    // Two points lie more than MIN_STEP apart, so the length divided by below is above 0.
    if (path.size() < 2 || color.a <= 0) return;
    float length = 0;
    for (size_t i = 1; i < path.size(); ++i) length += math::Distance(path[i - 1], path[i]);

    // A plain ribbon takes a picture too, for its smooth edges.
    const auto entry = PictureLibrary::Get().Find(picture.empty() ? "trail_plain" : picture);
    if (!entry) return;
    const Vec2 drawn = Vec2(length, std::max(startWidth, endWidth)) * list.view.PixelsPerUnit(path[0]);
    const Texture* texture = PictureLibrary::Get().TextureFor(*entry, drawn);
    if (!texture) return;

    list.Begin(*this, list.is2D ? path[0] : path[path.size() / 2]);
    DrawList::Corner previousLow{}, previousHigh{};
    Vec3 side;
    float travelled = 0;
    for (size_t i = 0; i < path.size(); ++i) {
        const Vec3 before = path[i > 0 ? i - 1 : 0], after = path[std::min(i + 1, path.size() - 1)];
        travelled += math::Distance(before, path[i]);
        const float along = travelled / length;
        // Adding the unit directions before and after the point makes the ribbon's edge split a
        // bend evenly. At either end one of the differences is zero.
        const Vec3 heading = math::Normalized(after - path[i]) + math::Normalized(path[i] - before);
        const Vec3 square = math::Normalized(math::Cross(heading, list.view.TowardCamera(path[i])));
        side = math::Dot(square, side) < 0 ? -square : square;  // no twist where the path doubles back

        const float width = math::Lerp(startWidth, endWidth, along);
        const PackedColor tint = DrawList::Tint(colorOverLength.Evaluate(along) * color, blend);
        const float u = math::Clamp(along, entry->keptMin.x, entry->keptMax.x);
        const auto corner = [&](float v) {
            // A v of 0.5 lies on the path; with a width of 2, a v of 0.25 lies 0.5 to one side.
            return DrawList::Corner{path[i] + side * (width * (v - 0.5f)), entry->Uv({u, v}), tint};
        };
        const DrawList::Corner low = corner(entry->keptMin.y), high = corner(entry->keptMax.y);
        // Each quad shares its first edge with the one before, so bends leave no gaps.
        if (i > 0) list.AddQuad(texture, {previousLow, low, high, previousHigh});
        previousLow = low;
        previousHigh = high;
    }
}

}  // namespace brisken
