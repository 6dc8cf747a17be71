/*
 * Builds a Model up from primitives: a method makes a shape, paints it, places it in the mesh and
 * returns *this, so that calls chain. Boxes, cones and panels stand on the point they are given,
 * while balls, rings, slabs and cutouts are placed by their own origin. Add gives a shape one
 * paint; Merge is used where the vertices carry their own colours. sides sets how round the curved
 * shapes come out.
 */
#include "rally/templates/stages/kit/Model.h"

namespace brisken::stages {
namespace {

// The shape is made around its centre. Moving it half its height along its turned axis leaves the
// foot at the given point, so it leans about its foot: a height of 2 rolled by 90 degrees puts the
// centre 1 to the side.
Placement Standing(float height, Vec3 at, Vec3 turn) {
    return {.at = at + math::Euler(turn) * Vec3(0, height / 2, 0), .turn = turn};
}

}  // namespace

Model& Model::Box(Vec3 size, Paint paint, Vec3 at, Vec3 turn) {
    Add(shape::Box(size), paint, Standing(size.y, at, turn));
    return *this;
}

Model& Model::SoftBox(Vec3 size, float radius, Paint paint, Vec3 at, Vec3 turn) {
    Add(shape::RoundedBox(size, radius), paint, Standing(size.y, at, turn));
    return *this;
}

Model& Model::Post(float radius, float height, Paint paint, Vec3 at, Vec3 turn) {
    return Cone(radius, radius, height, paint, at, turn);
}

Model& Model::Cone(float bottomRadius, float topRadius, float height, Paint paint, Vec3 at, Vec3 turn) {
    Add(shape::Cone(bottomRadius, topRadius, height, sides), paint, Standing(height, at, turn));
    return *this;
}

Model& Model::Lathe(const std::vector<Vec2>& profile, Paint paint, Vec3 at, Vec3 turn) {
    Add(shape::Lathe(profile, sides), paint, {.at = at, .turn = turn});
    return *this;
}

Model& Model::Sphere(float radius, Paint paint, Vec3 at) {
    return Blob(Vec3(radius), paint, at);
}

Model& Model::Blob(Vec3 radii, Paint paint, Vec3 at, Vec3 turn) {
    Add(shape::Sphere(1, sides), paint, {.at = at, .turn = turn, .scale = radii});
    return *this;
}

Model& Model::Ring(float radius, float tubeRadius, Paint paint, Vec3 at, Vec3 turn) {
    Add(shape::Torus(radius, tubeRadius, sides + 4, 5), paint, {.at = at, .turn = turn});
    return *this;
}

Model& Model::Slab(const std::vector<Vec2>& outline, float thickness, Paint paint, Vec3 at, Vec3 turn) {
    Add(shape::Extrude(outline, thickness), paint, {.at = at, .turn = turn});
    return *this;
}

// sides / 2 rounds down, so a model with 6 sides gets a three-sided tube, and fewer sides would
// not be enough for one.
Model& Model::Rod(const std::vector<Vec3>& path, float radius, Paint paint) {
    Add(shape::Tube(path, radius, false, sides / 2), paint);
    return *this;
}

Model& Model::Panel(Vec2 size, Paint paint, Vec3 at, Vec3 turn) {
    return Fade(size, paint, paint, at, turn);
}

Model& Model::Fade(Vec2 size, Paint bottom, Paint top, Vec3 at, Vec3 turn) {
    Mesh quad = shape::Quad(size);
    for (Vertex& vertex : quad.vertices) {
        // The quad is centred on its origin until it is placed, so the sign of y tells top corners
        // from bottom ones.
        vertex.paint = vertex.position.y > 0 ? top : bottom;
        vertex.outlined = false;
    }
    Merge(quad, Standing(size.y, at, turn));
    return *this;
}

Model& Model::Cutout(const std::vector<Vec2>& outline, Paint paint, Vec3 at, Vec3 turn) {
    Mesh face;
    for (const Vec2& point : outline) face.vertices.push_back({Vec3(point, 0), -math::FORWARD});
    face.indices = shape::Triangulate(outline);
    // Anticlockwise triangles are reversed to agree with the normals along -FORWARD, so an outline
    // may be given in either direction.
    for (size_t i = 0; i < face.indices.size(); i += 3) {
        uint32_t* corner = &face.indices[i];
        if (shape::IsAnticlockwise({outline[corner[0]], outline[corner[1]], outline[corner[2]]}))
            std::swap(corner[1], corner[2]);
    }
    Add(face, paint, {.at = at, .turn = turn, .outlined = false});
    return *this;
}

Model& Model::Dot(Vec2 radii, Paint paint, Vec3 at, Vec3 turn) {
    // radii.x alone decides: 0.29 gives 10 points, 1 gives 16, and 1.5 gives 32.
    const int points = radii.x < 0.3f ? 10 : radii.x < 1.5f ? 16 : 32;
    return Cutout(shape::Ellipse(radii, points), paint, at, turn);
}

Model& Model::Glow(Vec2 radii, Color middle, Vec3 at, Vec3 turn) {
    constexpr uint32_t POINTS = 14;
    Mesh fan;
    fan.vertices.push_back({{}, -math::FORWARD, {}, middle});
    for (uint32_t i = 0; i < POINTS; ++i) {
        const Vec2 rim = shape::OnCircle(static_cast<float>(i) / POINTS) * radii;
        fan.vertices.push_back({Vec3(rim, 0), -math::FORWARD, {}, middle.WithAlpha(0)});
        // Naming the next point before this one keeps the winding that Cutout uses. The remainder
        // closes the fan: for i = 13 the next point is 1 again.
        fan.indices.insert(fan.indices.end(), {0, 1 + (i + 1) % POINTS, 1 + i});
    }
    Merge(fan, {.at = at, .turn = turn, .outlined = false});
    return *this;
}

Model& Model::Eyes(float apart, float radius, Vec3 at) {
    for (float side : BOTH_SIDES) Dot({radius, 1.25f * radius}, INK, at + Vec3(side * apart / 2, 0, 0));
    return *this;
}

Model& Model::Patch(Vec2 size, Paint paint, Vec3 at, float yaw) {
    Add(shape::Plane(size), paint, {.at = at, .turn = {0, yaw, 0}, .outlined = false});
    return *this;
}

Model& Model::Spot(Vec2 radii, Paint paint, Vec3 at) {
    return Dot(radii, paint, at, FACE_UP);
}

Model& Model::Put(const Mesh& model, Vec3 at, float yaw, float scale) {
    const Placement place{.at = at, .turn = {0, yaw, 0}, .scale = Vec3(scale)};
    Merge(model, place);
    // The bounds are kept as they were before placing, with the placement beside them, so a turned
    // part can still be boxed tightly along its own axes.
    parts.push_back({model.GetBounds(), place});
    return *this;
}

}  // namespace brisken::stages
