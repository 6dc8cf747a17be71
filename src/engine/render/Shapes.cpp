/*
 * Turns sizes, profiles and paths into vertices with normals and texture coordinates, joined by
 * triangle indices. Round shapes are described as a line of rim points, which Revolve sweeps about
 * y; extrusions and tubes lay rings along z or along a path. The shapes end in AddSheet, for a
 * grid of vertices, or AddPolygon, for a flat face, and both hand their triangles to AddTriangle.
 * Since that winds by the normals, a normal pointing the wrong way also turns the surface inside
 * out.
 */
#include "engine/render/Shapes.h"

#include <algorithm>
#include <glm/common.hpp>

namespace brisken::shape {
namespace {

using Vertex = Mesh::Vertex;

// Bends sharper than about 50 degrees are creased.
constexpr float CREASE_COSINE = 0.64f;

// Winds the triangle to agree with its normals, so that no shape has to mind the order. Slivers are left out.
void AddTriangle(Mesh& mesh, uint32_t a, uint32_t b, uint32_t c) {
    const Vertex &va = mesh.vertices[a], &vb = mesh.vertices[b], &vc = mesh.vertices[c];
    const Vec3 facing = math::Cross(vb.position - va.position, vc.position - va.position);
    // The squared length is four times the squared area, so this drops areas below about 5e-10.
    // Collapsed triangles are expected here: a ring of radius 0 and the doubled points of a crease
    // both make them.
    if (math::Dot(facing, facing) < 1e-18f) return;
    if (math::Dot(facing, va.normal + vb.normal + vc.normal) < 0) std::swap(b, c);
    mesh.indices.insert(mesh.indices.end(), {a, b, c});
}

// Adds a sheet of rows by columns vertices.
template <class VertexAt>
void AddSheet(Mesh& mesh, size_t rows, size_t columns, VertexAt vertexAt) {
    // Cells share their corner vertices, which shades the sheet smoothly; a crease needs a row or
    // column given twice. A sheet of 3 by 4 vertices has 6 cells and so up to 12 triangles.
    const size_t first = mesh.vertices.size();
    for (size_t row = 0; row < rows; ++row) {
        for (size_t column = 0; column < columns; ++column) mesh.vertices.push_back(vertexAt(row, column));
    }
    // Adding to row, not subtracting from rows, keeps an empty sheet from wrapping below zero.
    for (size_t row = 0; row + 1 < rows; ++row) {
        for (size_t column = 0; column + 1 < columns; ++column) {
            const auto here = static_cast<uint32_t>(first + row * columns + column);
            const auto above = static_cast<uint32_t>(here + columns);
            AddTriangle(mesh, here, here + 1, above + 1);
            AddTriangle(mesh, here, above + 1, above);
        }
    }
}

// Triangulate counts from the polygon's first point, so its indices are shifted past the vertices
// that the mesh already holds.
template <class VertexAt>
void AddPolygon(Mesh& mesh, const std::vector<Vec2>& polygon, VertexAt vertexAt) {
    const auto first = static_cast<uint32_t>(mesh.vertices.size());
    for (const Vec2& point : polygon) mesh.vertices.push_back(vertexAt(point));
    const std::vector<uint32_t> corners = Triangulate(polygon);
    for (size_t i = 0; i < corners.size(); i += 3) {
        AddTriangle(mesh, first + corners[i], first + corners[i + 1], first + corners[i + 2]);
    }
}

// A corner of an outline or profile, as swept by Revolve or laid out by Extrude.
struct RimPoint {
    Vec2 position, normal;
    Vec2 mitre;  // moving along it by d moves both neighbouring edges out by d
};

// The points of a line with the normals on its right. A crease gives two, and a closed line repeats its first.
std::vector<RimPoint> Rim(std::vector<Vec2> line, bool closed) {
    // Repeated points would make an edge of no length, and edgeNormal divides by the length. For a
    // closed line the last point counts as a neighbour of the first.
    line.erase(std::unique(line.begin(), line.end()), line.end());
    if (closed && line.size() > 1 && line.front() == line.back()) line.pop_back();
    const int count = static_cast<int>(line.size());
    if (count < 2) return {};

    const auto edgeNormal = [&](int edge) {
        // Edge i runs from point i to the next. With 4 points, edge -1 is edge 3 of a closed line;
        // an open line has only edges 0 to 2 and gives edge 0, so its end points take the normal
        // of their single edge.
        edge = closed ? (edge + count) % count : std::clamp(edge, 0, count - 2);
        const Vec2 along = line[(edge + 1) % count] - line[edge];
        // An edge going up, (0, 1), gets (1, 0). That is outwards for a profile listed from the
        // bottom and for an anticlockwise outline.
        return Vec2(along.y, -along.x) / math::Length(along);
    };

    std::vector<RimPoint> rim;
    for (int i = 0; i < count; ++i) {
        const Vec2 before = edgeNormal(i - 1), after = edgeNormal(i);
        const float cosine = math::Dot(before, after);
        // Dividing by 1 + cosine makes the mitre's share along either normal 1: at a right angle,
        // (1, 0) and (0, 1) give (1, 1). The floor of 0.5 takes over for bends beyond 120 degrees
        // and keeps the mitre no longer than 2, where a spike would otherwise run far out.
        const Vec2 mitre = (before + after) / std::max(1 + cosine, 0.5f);
        if (cosine < CREASE_COSINE) {
            // Same place, two normals: the first copy ends the edge before, the second starts the
            // edge after. The shared mitre keeps them together when Extrude moves them.
            rim.push_back({line[i], before, mitre});
            rim.push_back({line[i], after, mitre});
        } else {
            rim.push_back({line[i], math::Normalized(mitre), mitre});
        }
    }
    // The first entry carries the normal of the closing edge when that corner is creased, so it is
    // the right one to end on.
    if (closed) rim.push_back(RimPoint(rim.front()));
    return rim;
}

// Rows follow the rim and columns go round the axis. The extra column lies on the first but has u
// = 1 instead of 0; without it the last strip would run the texture backwards.
Mesh Revolve(const std::vector<RimPoint>& rim, int sides) {
    Mesh mesh;
    if (rim.empty()) return mesh;
    const auto [lowest, highest] = std::ranges::minmax(rim, {}, [](const RimPoint& point) { return point.position.y; });
    const float bottom = lowest.position.y, top = highest.position.y;

    AddSheet(mesh, rim.size(), sides + 1, [&](size_t row, size_t column) {
        // The remainder puts the last column at exactly the same angle as the first, so rounding
        // opens no gap.
        const Vec2 out = OnCircle(static_cast<float>(column % sides) / sides);
        const auto turned = [&](Vec2 v) { return Vec3(v.x * out.x, v.y, v.x * out.y); };
        const RimPoint& point = rim[row];
        return Vertex{turned(point.position),
                      turned(point.normal),
                      {static_cast<float>(column) / sides, math::InverseLerp(bottom, top, point.position.y)}};
    });
    return mesh;
}

// Adds steps + 1 points, both ends included. With 0 turns at +x, going from -0.25 to 0.25 climbs
// from the lowest point to the highest by the outer side. The mitre is left out because Revolve
// does not read it.
void AppendArc(std::vector<RimPoint>& rim, Vec2 center, float radius, float fromTurns, float toTurns, int steps) {
    for (int i = 0; i <= steps; ++i) {
        const Vec2 out = OnCircle(math::Mix(fromTurns, toTurns, static_cast<float>(i) / steps));
        rim.push_back({center + out * radius, out});
    }
}

// Calls back with each face's normal and the directions of its texture's right and top.
template <class AddFace>
void ForEachBoxFace(AddFace addFace) {
    using namespace math;
    for (const Vec3& normal : {RIGHT, -RIGHT, UP, -UP, FORWARD, -FORWARD}) {
        // On a level face UP is parallel to the normal and the cross product would vanish, so
        // FORWARD serves as the top.
        const Vec3 top = normal.y != 0 ? FORWARD : UP;
        addFace(normal, Cross(normal, top), top);
    }
}

// Width and height are whole edges, direction and length in one, and the rectangle extends half of
// each from its center.
void AddRectangle(Mesh& mesh, Vec3 center, Vec3 normal, Vec3 width, Vec3 height, Vec2 uvRepeat) {
    AddSheet(mesh, 2, 2, [&](size_t row, size_t column) {
        const Vec2 corner(column, row);
        return Vertex{center + width * (corner.x - 0.5f) + height * (corner.y - 0.5f), normal, corner * uvRepeat};
    });
}

}  // namespace

Mesh Box(Vec3 size) {
    Mesh mesh;
    ForEachBoxFace([&](Vec3 normal, Vec3 right, Vec3 top) {
        // The directions are unit axes, so each product picks one side of the box. For a size of
        // (2, 3, 4) the face at +x is centred on (1, 0, 0) and measures 4 by 3.
        AddRectangle(mesh, normal * size * 0.5f, normal, right * size, top * size, {1, 1});
    });
    return mesh;
}

Mesh RoundedBox(Vec3 size, float radius, int cornerSteps) {
    // A radius above half the shortest side would make the core negative and turn the box through
    // itself.
    radius = std::min(radius, 0.5f * std::min({size.x, size.y, size.z}));
    const Vec3 core = size * 0.5f - radius;

    // Each face reaches halfway round its edges. Along one of its axes: the side of the core, and the lean outwards.
    const int steps = std::max((cornerSteps + 1) / 2, 1);
    std::vector<std::pair<float, float>> stops;
    // Tangents of equal angles spread the normals evenly up to 45 degrees, where the next face
    // takes over. With cornerSteps at 2, steps is 1 and the stops are (-1, -1), (-1, 0), (1, 0)
    // and (1, 1); the flat part lies between the middle two.
    for (int i = -steps; i <= 0; ++i) stops.emplace_back(-1, std::tan(math::PI / 4 * i / steps));
    for (int i = 0; i <= steps; ++i) stops.emplace_back(1, std::tan(math::PI / 4 * i / steps));

    Mesh mesh;
    ForEachBoxFace([&](Vec3 normal, Vec3 right, Vec3 top) {
        AddSheet(mesh, stops.size(), stops.size(), [&](size_t row, size_t column) {
            const auto [sideX, leanX] = stops[column];
            const auto [sideY, leanY] = stops[row];
            const Vec3 out = math::Normalized(normal + right * leanX + top * leanY);
            // The bracket is a corner of the core, with 1 or -1 along each axis. Pushing it out
            // along the normal makes each corner part of a sphere, and the cells between corners
            // form the flats and the rounded edges.
            const Vec3 position = (normal + right * sideX + top * sideY) * core + out * radius;
            const Vec3 share = position / size;
            return Vertex{position, out, {math::Dot(share, right) + 0.5f, math::Dot(share, top) + 0.5f}};
        });
    });
    return mesh;
}

Mesh Sphere(float radius, int sides) {
    std::vector<RimPoint> rim;
    // From pole to pole is half a turn, so it gets half the sides: 12 sides make 6 steps, 30
    // degrees in both directions.
    AppendArc(rim, {}, radius, -0.25f, 0.25f, std::max((sides + 1) / 2, 3));
    return Revolve(rim, sides);
}

Mesh Cylinder(float radius, float height, int sides) {
    return Cone(radius, radius, height, sides);
}

Mesh Cone(float bottomRadius, float topRadius, float height, int sides) {
    // The profile starts and ends on the axis, which makes the caps part of the lathe. A radius of
    // 0 repeats a point, and Rim removes it.
    return Lathe({{0, -height / 2}, {bottomRadius, -height / 2}, {topRadius, height / 2}, {0, height / 2}}, sides);
}

Mesh Capsule(float radius, float height, int sides) {
    // A height below two radii leaves no straight part, and the result is a sphere of the full
    // radius.
    const float straight = std::max(height / 2 - radius, 0.f);
    const int steps = std::max((sides + 2) / 4, 2);
    std::vector<RimPoint> rim;
    // No wall is added between the arcs: the sheet joins the last ring of the lower one to the
    // first ring of the upper one.
    AppendArc(rim, {0, -straight}, radius, -0.25f, 0, steps);
    AppendArc(rim, {0, straight}, radius, 0, 0.25f, steps);
    return Revolve(rim, sides);
}

Mesh Torus(float radius, float tubeRadius, int sides, int tubeSides) {
    std::vector<RimPoint> rim;
    AppendArc(rim, {radius, 0}, tubeRadius, 0, 1, tubeSides);
    return Revolve(rim, sides);
}

Mesh Plane(Vec2 size, Vec2 uvRepeat) {
    Mesh mesh;
    AddRectangle(mesh, {}, math::UP, math::RIGHT * size.x, math::FORWARD * size.y, uvRepeat);
    return mesh;
}

Mesh Disc(float radius, int sides) {
    Mesh mesh;
    // A unit outline lets one point serve twice, scaled for the position and moved from -1..1 to
    // 0..1 for the texture.
    AddPolygon(mesh, Ellipse({1, 1}, sides), [&](Vec2 point) {
        return Vertex{Vec3(point.x, 0, point.y) * radius, math::UP, point * 0.5f + 0.5f};
    });
    return mesh;
}

Mesh Quad(Vec2 size, Vec2 uvRepeat) {
    Mesh mesh;
    AddRectangle(mesh, {}, -math::FORWARD, math::RIGHT * size.x, math::UP * size.y, uvRepeat);
    return mesh;
}

Mesh Lathe(const std::vector<Vec2>& profile, int sides) {
    // Rim's normals lie on the right of the line, so a profile listed from top to bottom would
    // come out facing inwards.
    return Revolve(Rim(profile, false), sides);
}

Mesh Extrude(const std::vector<Vec2>& outline, float thickness, float bevel) {
    std::vector<Vec2> line = outline;
    // Rim's normals point outwards only on an anticlockwise line.
    if (!IsAnticlockwise(line)) std::ranges::reverse(line);
    const std::vector<RimPoint> rim = Rim(line, true);
    if (rim.empty()) return {};

    Vec2 low = line.front(), high = low;
    for (const Vec2& point : line) {
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    // Sides and faces share this mapping over the bounds of the outline, so the texture runs on
    // across a bevel.
    const auto uvAt = [&](Vec2 point) { return (point - low) / (high - low); };

    // The rings of the side, from front to back. The outer two of a bevel meet the faces and lean towards them.
    struct Ring {
        float z, inset, lean;
    };
    const float half = thickness / 2;
    // More than half the thickness would make the two inner rings change places.
    bevel = std::min(bevel, half);
    // A thickness of 1 with a bevel of 0.1 puts rings at z -0.5, -0.4, 0.4 and 0.5, the outer two
    // drawn in by 0.1.
    const std::vector<Ring> rings =
        bevel > 0 ? std::vector<Ring>{{-half, bevel, -2}, {bevel - half, 0, 0}, {half - bevel, 0, 0}, {half, bevel, 2}}
                  : std::vector<Ring>{{-half, 0, 0}, {half, 0, 0}};

    Mesh mesh;
    AddSheet(mesh, rings.size(), rim.size(), [&](size_t row, size_t column) {
        const Vec2 point = rim[column].position - rim[column].mitre * rings[row].inset;
        return Vertex{Vec3(point, rings[row].z), math::Normalized(Vec3(rim[column].normal, rings[row].lean)),
                      uvAt(point)};
    });

    std::vector<Vec2> face;
    for (const RimPoint& point : rim) face.push_back(point.position - point.mitre * bevel);
    // The rim doubles creased corners and repeats its first point. A square has 9 entries, which
    // become 5 here and 4 after the pop, as Triangulate is to get each corner once.
    face.erase(std::unique(face.begin(), face.end()), face.end());
    face.pop_back();
    for (const float side : {-1.f, 1.f}) {
        AddPolygon(mesh, face, [&](Vec2 point) { return Vertex{Vec3(point, side * half), {0, 0, side}, uvAt(point)}; });
    }
    return mesh;
}

Mesh Tube(const std::vector<Vec3>& path, float radius, bool closed, int sides) {
    const int count = static_cast<int>(path.size());
    if (count < 2) return {};
    const auto point = [&](int i) { return path[closed ? (i + count) % count : std::clamp(i, 0, count - 1)]; };

    // Carrying the up direction from ring to ring keeps the tube from twisting.
    std::vector<Quat> frames;
    for (int i = 0; i < count; ++i) {
        // The sum of the directions before and after a point sets its ring midway through the
        // bend.
        const Vec3 along = math::Normalized(point(i + 1) - point(i)) + math::Normalized(point(i) - point(i - 1));
        frames.push_back(math::LookRotation(along, frames.empty() ? math::FORWARD : frames.back() * math::UP));
    }

    Mesh mesh;
    // A closed tube repeats its first ring at the end with v = 1. Of 8 points, a closed path makes
    // 9 rows and divides by 8, an open one makes 8 rows and divides by 7.
    AddSheet(mesh, count + closed, sides + 1, [&](size_t row, size_t column) {
        const Vec3 out = frames[row % count] * Vec3(OnCircle(static_cast<float>(column % sides) / sides), 0);
        return Vertex{path[row % count] + out * radius,
                      out,
                      {static_cast<float>(column) / sides, static_cast<float>(row) / (count - !closed)}};
    });
    if (closed) return mesh;

    for (const int end : {0, count - 1}) {
        const Vec3 normal = frames[end] * (end == 0 ? -math::FORWARD : math::FORWARD);
        // The caps need vertices of their own, because those of the tube have normals pointing
        // sideways.
        AddPolygon(mesh, Ellipse({1, 1}, sides), [&](Vec2 out) {
            return Vertex{path[end] + frames[end] * Vec3(out, 0) * radius, normal};
        });
    }
    return mesh;
}

}  // namespace brisken::shape
