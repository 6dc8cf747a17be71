/*
 * Cuts a mesh's index list into triangles in the object's frame and offers them as world volumes.
 * The whole volume and the single pieces both read one stored shape, which is rebuilt on the first
 * request after `mesh` stops being equal to the source it was built from.
 */
#include "engine/physics/MeshCollider.h"

#include <glm/common.hpp>

namespace brisken {
namespace {

// Smaller triangles have no normal to speak of.
constexpr float MIN_AREA = 1e-8f;

}  // namespace

const MeshCollider::Shape& MeshCollider::Current() const {
    if (shape.source == mesh) return shape;
    shape = {mesh};
    if (!mesh) return shape;

    const auto& vertices = mesh->vertices;
    const auto& indices = mesh->indices;
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        if (std::max({indices[i], indices[i + 1], indices[i + 2]}) >= vertices.size()) continue;
        const std::array<Vec3, 3> corners{vertices[indices[i]].position, vertices[indices[i + 1]].position,
                                          vertices[indices[i + 2]].position};
        // The cross product's length is twice the area: legs of 1e-4 and 1e-5 at a right angle
        // give 1e-9, and the triangle is dropped.
        if (math::Length(math::Cross(corners[1] - corners[0], corners[2] - corners[0])) < MIN_AREA) continue;
        shape.triangles.push_back(corners);
    }

    Vec3 low(INFINITY), high(-INFINITY);
    for (const auto& triangle : shape.triangles) {
        for (const Vec3& corner : triangle) {
            low = glm::min(low, corner);
            high = glm::max(high, corner);
        }
    }
    // Without triangles low and high are still infinite, so the bounds keep their defaults.
    if (!shape.triangles.empty()) shape.bounds = {(low + high) * 0.5f, high - low};
    return shape;
}

Volume MeshCollider::WorldVolume() const {
    const Bounds& bounds = Current().bounds;
    // A negative scale would turn the extents negative, hence the abs.
    return {node.ToWorld(center + bounds.center), node.Rotation(), glm::abs(bounds.size * node.Scale()) * 0.5f};
}

int MeshCollider::PieceCount() const {
    return static_cast<int>(Current().triangles.size());
}

Volume MeshCollider::WorldPiece(int index) const {
    const auto& [a, b, c] = Current().triangles.at(index);
    return Volume::Triangle(node.ToWorld(center + a), node.ToWorld(center + b), node.ToWorld(center + c));
}

}  // namespace brisken
