/*
 * Assembles meshes by appending placed copies of others, measures them, and shares finished ones
 * by name. Add is a Merge followed by repainting the vertices that it appended, so both follow the
 * same rules for normals and mirroring.
 */
#include "engine/render/Mesh.h"

#include <glm/common.hpp>

#include "engine/render/MeshCache.h"

namespace brisken {

Mesh& Mesh::Add(const Mesh& shape, Paint paint, const Placement& placement) {
    const size_t first = vertices.size();
    Merge(shape, placement);
    for (size_t i = first; i < vertices.size(); ++i) vertices[i].paint = paint;
    return *this;
}

Mesh& Mesh::Merge(const Mesh& model, const Placement& placement) {
    // The loops below append to the vectors they would be reading, so a mesh merged into itself is
    // copied first.
    if (&model == this) return Merge(Mesh(model), placement);

    const Quat rotation = math::Euler(placement.turn);
    const Vec3 scale = placement.scale;
    // An odd number of negative factors mirrors: (-1, 1, 1) does, (-1, -1, 1) is only a half turn.
    // Mirroring reverses the winding, so the last two indices of each triangle are swapped below.
    const bool isMirrored = scale.x * scale.y * scale.z < 0;
    // Normals scale by the inverse; these products point the same way without dividing by a flattened axis.
    const Vec3 normalScale = Vec3(scale.y * scale.z, scale.x * scale.z, scale.x * scale.y) * (isMirrored ? -1.f : 1.f);
    // The lower bound avoids a division by zero when two or more axes are flattened.
    const Vec3 unitScale = normalScale / std::max(math::Length(normalScale), 1e-20f);

    const auto first = static_cast<uint32_t>(vertices.size());
    for (Vertex vertex : model.vertices) {
        vertex.position = placement.at + rotation * (vertex.position * scale);
        vertex.normal = rotation * math::Normalized(vertex.normal * unitScale);
        vertex.outlined &= placement.outlined;
        vertices.push_back(vertex);
    }
    for (size_t i = 0; i < model.indices.size(); i += 3) {
        indices.push_back(first + model.indices[i]);
        indices.push_back(first + model.indices[i + (isMirrored ? 2 : 1)]);
        indices.push_back(first + model.indices[i + (isMirrored ? 1 : 2)]);
    }
    return *this;
}

Bounds Mesh::GetBounds() const {
    if (vertices.empty()) return {};
    Vec3 low = vertices.front().position, high = low;
    for (const Vertex& vertex : vertices) {
        low = glm::min(low, vertex.position);
        high = glm::max(high, vertex.position);
    }
    return {(low + high) * 0.5f, high - low};
}

SharedMesh CachedMesh(std::string_view name, const std::function<Mesh()>& build) {
    auto& meshes = MeshCache::Get().byName;
    // Only the name is compared: once it is known, `build` is not called, even if it would make
    // another mesh.
    if (const auto found = meshes.find(name); found != meshes.end()) return found->second;
    return meshes.emplace(name, Share(build())).first->second;
}

}  // namespace brisken
