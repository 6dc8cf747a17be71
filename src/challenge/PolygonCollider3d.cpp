/*
 * Builds one mesh from the outline and gives it to the collider and, if the object has one, to the
 * renderer. Create copies the corners, triangulates them in x and y, and adds a front face and,
 * with thickness, a back face and a wall for each edge. The walls index into the faces' vertices,
 * so the order in which the faces are added matters.
 */
#include "challenge/PolygonCollider3d.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shapes.h"

namespace brisken {
namespace {

constexpr float RADIANS = 0.017453292f;

// The outline's face at the corners' depth plus `shift`, facing `facing` along z.
void AddFace(Mesh& mesh, const std::vector<Vec3>& corners, const std::vector<uint32_t>& triangles, float shift,
             float facing, bool flip) {
    // The triangles count from the outline's first corner, so they are shifted past the vertices
    // already in the mesh: with four corners the back face starts at 4.
    const auto first = static_cast<uint32_t>(mesh.vertices.size());
    for (const Vec3& corner : corners) {
        mesh.vertices.push_back({.position = corner + Vec3(0, 0, shift), .normal = {0, 0, facing}});
    }
    for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
        mesh.indices.push_back(first + triangles[i]);
        // Swapping the last two corners turns 0, 1, 2 into 0, 2, 1, which reverses the winding.
        mesh.indices.push_back(first + triangles[flip ? i + 2 : i + 1]);
        mesh.indices.push_back(first + triangles[flip ? i + 1 : i + 2]);
    }
}

}  // namespace

void PolygonCollider3d::OnCreate() {
    if (isCreateOnInit) Create(false, false);
}

Vec3 PolygonCollider3d::PosRotation2D(Vec3 _pos, Vec3 _center, float _rot, AXIS _axis) {
    const Vec3 d = _pos - _center;
    const float c = std::cos(_rot * RADIANS), s = std::sin(_rot * RADIANS);
    switch (_axis) {
        case AXIS::X: return {_pos.x, _center.y + d.y * c - d.z * s, _center.z + d.y * s + d.z * c};
        case AXIS::Y: return {_center.x + d.x * c + d.z * s, _pos.y, _center.z - d.x * s + d.z * c};
        case AXIS::Z: break;
    }
    // At 90 degrees about the origin, (1, 0, 0) goes to (0, -1, 0).
    return {_center.x + d.x * c + d.y * s, _center.y - d.x * s + d.y * c, _pos.z};
}

void PolygonCollider3d::Create(bool _reverseX, bool _reverseY) {
    // Returns before anything is changed, so the mesh of an earlier build stays in use.
    if (vertexPos.size() < 3) {
        Log::Error("There is not enough number of vertices.");
        return;
    }
    parent = node.Parent();

    vertexPosTemp.clear();
    std::vector<Vec2> outline;
    for (Vec3& corner : vertexPos) {
        if (_reverseX) corner.x = -corner.x;
        if (_reverseY) corner.y = -corner.y;
        vertexPosTemp.push_back(corner);
        outline.emplace_back(corner.x, corner.y);
    }
    const std::vector<uint32_t> triangles = shape::Triangulate(outline);

    // Each face winds clockwise seen from outside, whichever way the outline runs.
    const bool anticlockwise = shape::IsAnticlockwise(outline);
    Mesh built;
    const float half = THICKNESS / 2;
    AddFace(built, vertexPosTemp, triangles, -half, -1, !anticlockwise);
    if (THICKNESS > 0) {
        AddFace(built, vertexPosTemp, triangles, half, 1, anticlockwise);
        const auto n = static_cast<uint32_t>(vertexPosTemp.size());
        for (uint32_t i = 0; i < n; ++i) {
            // The last edge wraps round to the first corner: with n = 4 and i = 3, j is 0 and a,
            // b, c, d are 3, 0, 4, 7.
            const uint32_t j = (i + 1) % n;
            const uint32_t a = i, b = j, c = n + j, d = n + i;  // front i, front j, back j, back i
            const std::array<uint32_t, 6> quad =
                anticlockwise ? std::array<uint32_t, 6>{a, d, c, a, c, b} : std::array<uint32_t, 6>{a, b, c, a, c, d};
            built.indices.insert(built.indices.end(), quad.begin(), quad.end());
        }
    }
    mesh = Share(std::move(built));

    if (const Ref<MeshRenderer> shown = node.Get<MeshRenderer>()) shown->mesh = mesh;
    meshCollider = node.GetOrAdd<MeshCollider>();
    meshCollider->mesh = mesh;
    node.SetParent(parent);
}

}  // namespace brisken
