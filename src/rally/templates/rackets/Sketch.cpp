/*
 * Builds a racket's mesh by appending simple shapes to one mesh. Unprinted shapes go through Solid
 * or Pattern, which give their vertices the blank texel, so that one material can serve plain and
 * printed parts alike. Printed shapes go through AddPrinted or Label, which work out texture
 * coordinates for the print above the strip. Whole sketches are then merged into others, turned or
 * mirrored, with the paint and coordinates they already carry.
 */
#include "rally/templates/rackets/Sketch.h"

#include <algorithm>

namespace brisken::rackets {
namespace {

// The bottom of every print is a white strip, where all the unprinted parts take their texel.
constexpr float BLANK_STRIP = 1.f / 16;
// The middle of the strip, at height 1/32, keeps texture filtering away from the print's lower
// edge.
constexpr Vec2 BLANK_UV{0.5f, BLANK_STRIP / 2};

constexpr int ROUND_SIDES = 16;
constexpr float WIDEST_BEVEL = 2.5f;

Placement Placed(Vec3 at, float angle, bool outlined = true) {
    return {.at = at, .turn = {0, 0, angle}, .outlined = outlined};
}

// A flat face towards -z. Reversing the whole index list flips the winding of each triangle to
// suit that normal: {0, 1, 2, 0, 2, 3} becomes {3, 2, 0, 2, 1, 0}.
Mesh Face(const Outline& outline) {
    Mesh face;
    for (const Vec2& point : outline) face.vertices.push_back({Vec3(point, 0), -math::FORWARD});
    face.indices = shape::Triangulate(outline);
    std::ranges::reverse(face.indices);
    return face;
}

// Where the outline's edges cross the line on which coordinate `axis` is `value`, in rising order.
std::vector<float> Crossings(const Outline& outline, int axis, float value) {
    std::vector<float> crossings;
    for (size_t i = 0; i < outline.size(); ++i) {
        const Vec2 a = outline[i], b = outline[(i + 1) % outline.size()];
        // A point exactly on the line counts as not below it, so a closed outline gives an even
        // number of crossings. Edges lying along the line are skipped too, which keeps InverseLerp
        // from dividing by zero.
        if ((a[axis] < value) == (b[axis] < value)) continue;
        crossings.push_back(math::Mix(a, b, math::InverseLerp(a[axis], b[axis], value))[1 - axis]);
    }
    std::ranges::sort(crossings);
    return crossings;
}

// Squeezes the height into the part above the strip: for the whole print, 0 gives 1/16, 0.5 gives
// 0.53125 and 1 gives 1.
Vec2 PrintUv(Vec2 share, Rect part) {
    return {part.x + share.x * part.width, math::Mix(BLANK_STRIP, 1.f, part.y + share.y * part.height)};
}

}  // namespace

void Sketch::Solid(const Mesh& shape, Paint paint, const Placement& placement) {
    // Only the vertices from here on are blanked, so printed parts added earlier keep their
    // coordinates.
    const size_t first = mesh.vertices.size();
    mesh.Add(shape, paint, placement);
    for (size_t i = first; i < mesh.vertices.size(); ++i) mesh.vertices[i].uv = BLANK_UV;
}

void Sketch::Slab(const Outline& outline, float thickness, Paint paint, At at, float angle) {
    // The bevel is a quarter of the thickness up to 2.5: a slab 4 thick gets 1, and from 10
    // upwards it stays at 2.5.
    Solid(shape::Extrude(outline, thickness, std::min(thickness / 4, WIDEST_BEVEL)), paint, Placed(at, angle));
}

void Sketch::Plate(const Outline& outline, float thickness, Paint paint, At at, float angle) {
    Solid(shape::Extrude(outline, thickness), paint, Placed(at, angle));
}

void Sketch::Block(At at, Vec3 size, Paint paint, float cornerRadius, float angle) {
    Solid(cornerRadius > 0 ? shape::RoundedBox(size, cornerRadius, cornerRadius > 6 ? 4 : 2) : shape::Box(size), paint,
          Placed(at, angle));
}

void Sketch::Ball(At at, Vec3 radii, Paint paint, float angle) {
    const int sides = std::min(radii.x, radii.y) > 14 ? ROUND_SIDES : 10;
    Solid(shape::Sphere(1, sides), paint, {.at = at, .turn = {0, 0, angle}, .scale = radii});
}

void Sketch::Bead(At at, float radius, Paint paint) {
    Solid(shape::Sphere(radius, radius > 5 ? 12 : 8), paint, {.at = at});
}

// The capsule stands upright, so it is first tipped forward and then looked along the rod. FORWARD
// as the up hint leaves a vertical rod with a definite turn. The two points must differ, or there
// is no direction. The round ends are centred on the points: from {-5, 45} to {5, 45} with radius
// 2, the capsule is 14 long.
void Sketch::Rod(At from, At to, float radius, Paint paint) {
    const Quat upToForward = math::Euler(90, 0, 0);
    Solid(shape::Capsule(radius, math::Distance(Vec3(from), Vec3(to)) + 2 * radius, radius > 4 ? 10 : 6), paint,
          {.at = (from + to) / 2.f, .turn = math::ToEuler(math::LookRotation(to - from, math::FORWARD) * upToForward)});
}

void Sketch::Wire(const Path& through, float radius, Paint paint) {
    Solid(shape::Tube(shape::Smooth(std::vector<Vec3>(through.begin(), through.end()), 3, false), radius), paint);
}

void Sketch::Hoop(const Outline& outline, float radius, Paint paint, At at, float depth) {
    Solid(shape::Tube(shape::InPlaneXY(outline), radius, true), paint, {.at = at, .scale = {1, 1, depth}});
}

void Sketch::Turn(const Outline& profile, Paint paint, float depth) {
    const bool isSlim = std::ranges::all_of(profile, [](Vec2 point) { return point.x < 10; });
    Solid(shape::Lathe(profile, isSlim ? 10 : ROUND_SIDES), paint, {.scale = {1, 1, depth}});
}

void Sketch::Band(float bottom, float top, float radius, Paint paint) {
    Turn({{0, bottom}, {radius, bottom}, {radius, top}, {0, top}}, paint);
}

// The turn of -90 brings the lathe's height round to -z. The scale works before the turn, so
// stretch.y goes on the lathe's z, which ends up vertical.
void Sketch::Dish(const Outline& profile, Paint paint, At at, Vec2 stretch) {
    const bool isSmall = std::ranges::all_of(profile, [](Vec2 point) { return point.x < 12; });
    Solid(shape::Lathe(profile, isSmall ? 12 : 28), paint,
          {.at = at, .turn = {-90, 0, 0}, .scale = {stretch.x, 1, stretch.y}});
}

// Each triangle gets three vertices of its own, so neighbouring paints meet at a sharp edge
// instead of blending. The paint is asked for in the shape's own coordinates, before the
// placement.
void Sketch::Pattern(const Mesh& shape, const std::function<Paint(Vec3)>& paintAt, const Placement& placement) {
    Mesh painted;
    for (size_t i = 0; i < shape.indices.size(); i += 3) {
        const auto corner = [&](size_t k) { return shape.vertices[shape.indices[i + k]]; };
        const Paint paint = paintAt((corner(0).position + corner(1).position + corner(2).position) / 3.f);
        for (size_t k = 0; k < 3; ++k) {
            painted.indices.push_back(static_cast<uint32_t>(painted.vertices.size()));
            painted.vertices.push_back({corner(k).position, corner(k).normal, BLANK_UV, paint});
        }
    }
    mesh.Merge(painted, placement);
}

void Sketch::Patch(const Outline& outline, Paint paint, At at, float angle) {
    Solid(Face(outline), paint, Placed(at, angle, false));
}

void Sketch::Dot(At at, float radius, Paint paint) {
    Patch(Circle(radius, radius > 5 ? 20 : 10), paint, at);
}

void Sketch::Bar(At at, Vec2 size, Paint paint, float angle) {
    Patch(Rectangle(size), paint, at, angle);
}

void Sketch::Thread(const Path& points, float radius, Paint paint) {
    Solid(shape::Tube({points.begin(), points.end()}, radius, false, 4), paint, {.outlined = false});
}

// Axis 0 gives upright threads and axis 1 level ones, spread evenly about the middle. A width of
// 46 at spacing 6.5 gives 6 threads, at 3.25, 9.75 and 16.25 to either side. An outline narrower
// than one and a half spacings gets none.
void Sketch::Strings(const Outline& outline, Paint paint, float spacing, float radius) {
    const Bounds bounds = Face(outline).GetBounds();
    for (const int axis : {0, 1}) {
        const int count = static_cast<int>(bounds.size[axis] / spacing - 0.5f);
        for (int i = 0; i < count; ++i) {
            const float place = bounds.center[axis] + (i - (count - 1) / 2.f) * spacing;
            const auto point = [&](float along) { return axis == 0 ? At(place, along) : At(along, place); };
            const std::vector<float> ends = Crossings(outline, axis, place);
            // Sorted crossings pair up as entry and exit, so a hollow between two arms of an
            // outline stays empty.
            for (size_t k = 0; k + 1 < ends.size(); k += 2) Thread({point(ends[k]), point(ends[k + 1])}, radius, paint);
        }
    }
}

void Sketch::Print(const Outline& outline, At at, Paint paint, Rect part) {
    AddPrinted(Face(outline), paint, Placed(at, 0, false), part);
}

void Sketch::PrintedSolid(const Mesh& shape, const Placement& placement, Rect part) {
    AddPrinted(shape, colors::WHITE, placement, part);
}

void Sketch::Label(float bottom, float top, float radius, Paint paint) {
    Mesh label = shape::Lathe({{radius, bottom}, {radius, top}}, ROUND_SIDES);
    // Doubling u makes the print go round twice in one full turn.
    for (Mesh::Vertex& vertex : label.vertices) vertex.uv = PrintUv(vertex.uv * Vec2(2, 1), WHOLE_PRINT);
    // The lists show a racket turned a little, and the label is turned back.
    mesh.Add(label, paint, {.turn = {0, 22.5, 0}, .outlined = false});
}

// The print is projected straight from the front across the shape's bounds, before the placement,
// so it turns with the part. The shape needs some width and height, as both are divided by. It is
// taken by value because its coordinates are overwritten.
void Sketch::AddPrinted(Mesh shape, Paint paint, const Placement& placement, Rect part) {
    const Bounds bounds = shape.GetBounds();
    for (Mesh::Vertex& vertex : shape.vertices) {
        vertex.uv = PrintUv(Vec2(vertex.position - bounds.Min()) / Vec2(bounds.size), part);
    }
    mesh.Add(shape, paint, placement);
}

void Sketch::Add(const Sketch& part, const Placement& placement) {
    mesh.Merge(part.mesh, placement);
}

// The back copy is turned, not mirrored, so a print reads the right way round from behind.
void Sketch::AddBothSides(const Sketch& front) {
    Add(front);
    Add(front, {.turn = {0, 180, 0}});
}

void Sketch::AddBothHalves(const Sketch& right, At at) {
    Add(right, {.at = at});
    Add(right, {.at = {-at.x, at.y, at.z}, .scale = {-1, 1, 1}});
}

void Sketch::AddSideways(const Sketch& lying, float length) {
    // Turning by -90 sends the right end down, and the lift puts it on the origin: at length 110,
    // x = 55 lands at height 0 and x = -55 at 110.
    Add(lying, Placed({0, length / 2, 0}, -90));
}

}  // namespace brisken::rackets
