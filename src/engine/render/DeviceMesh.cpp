#include "engine/render/DeviceMesh.h"

#include <algorithm>
#include <map>

#include <GLES3/gl3.h>

#include "engine/render/PackedColor.h"

namespace brisken {
namespace {

// Paints are stored halved, which leaves room for shades brighter than the palette's own. The shader undoes it.
constexpr Color PAINT_SCALE{127 / 255.f, 127 / 255.f, 127 / 255.f, 1};

struct DeviceVertex {
    Vec3 position;
    Vec3 normal;  // on the hull: the step that moves it out by one unit
    Vec2 uv;
    PackedColor color;
    float tint;
};

DeviceVertex BodyVertex(const Mesh::Vertex& vertex) {
    const int slot = vertex.paint.slot;
    const int tint = slot >= 0 && slot < Paint::PALETTE_SIZE ? slot : DeviceMesh::FIXED_TINT;
    const Color color = vertex.paint.color * PAINT_SCALE;
    return {vertex.position, vertex.normal, vertex.uv, PackedColor(color), static_cast<float>(tint)};
}

// Vertices in one place share a corner of the hull, or it would split open along every crease.
void AppendHull(const Mesh& mesh, std::vector<DeviceVertex>& vertices, std::vector<uint32_t>& indices) {
    constexpr float WELD_STEPS = 20'000;  // across the mesh
    constexpr float MAX_MITRE = 1.5f;
    const float step = math::Length(mesh.GetBounds().size) / WELD_STEPS;
    if (!(step > 0)) return;

    std::map<std::array<long, 3>, uint32_t> corners;
    std::vector<uint32_t> cornerOf(mesh.vertices.size());
    for (size_t i = 0; i < mesh.vertices.size(); ++i) {
        if (!mesh.vertices[i].outlined) continue;
        const Vec3 position = mesh.vertices[i].position, cell = position / step;
        const auto [corner, isNew] = corners.try_emplace(
            {std::lround(cell.x), std::lround(cell.y), std::lround(cell.z)}, static_cast<uint32_t>(vertices.size()));
        if (isNew) vertices.push_back({position, {}, {}, PackedColor(PAINT_SCALE), DeviceMesh::OUTLINE_TINT});
        cornerOf[i] = corner->second;
    }

    // Each face counts by its angle at the corner, so the way in which it is cut into triangles does not matter.
    std::vector<float> weights(vertices.size());
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const uint32_t* triangle = &mesh.indices[i];
        if (!std::all_of(triangle, triangle + 3, [&](uint32_t v) { return mesh.vertices[v].outlined; })) continue;
        for (int k = 0; k < 3; ++k) {
            const Mesh::Vertex& vertex = mesh.vertices[triangle[k]];
            const float angle = math::Angle(mesh.vertices[triangle[(k + 1) % 3]].position - vertex.position,
                                            mesh.vertices[triangle[(k + 2) % 3]].position - vertex.position);
            vertices[cornerOf[triangle[k]]].normal += vertex.normal * angle;
            weights[cornerOf[triangle[k]]] += angle;
            indices.push_back(cornerOf[triangle[2 - k]]);
        }
    }

    // The mean normal is shorter the sharper the corner is; going out further there keeps the width even.
    for (size_t i = mesh.vertices.size(); i < vertices.size(); ++i) {
        const float length = math::Length(vertices[i].normal);
        if (length > 0) vertices[i].normal *= std::min(weights[i] / length, MAX_MITRE) / length;
    }
}

void DescribeAttribute(GLuint location, GLint count, GLenum type, size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, count, type, type != GL_FLOAT, sizeof(DeviceVertex),
                          reinterpret_cast<void*>(offset));
}

}  // namespace

DeviceMesh::DeviceMesh(const Mesh& mesh) : bodyIndices(static_cast<int>(mesh.indices.size())) {
    std::vector<DeviceVertex> vertices;
    std::ranges::transform(mesh.vertices, std::back_inserter(vertices), BodyVertex);
    std::vector<uint32_t> indices = mesh.indices;
    AppendHull(mesh, vertices, indices);
    hullIndices = static_cast<int>(indices.size()) - bodyIndices;

    glGenVertexArrays(1, &vertexArray);
    glGenBuffers(2, buffers);
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
    glBufferData(GL_ARRAY_BUFFER, std::ssize(vertices) * sizeof(DeviceVertex), vertices.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::ssize(indices) * sizeof(uint32_t), indices.data(), GL_STATIC_DRAW);
    DescribeAttribute(0, 3, GL_FLOAT, offsetof(DeviceVertex, position));
    DescribeAttribute(1, 3, GL_FLOAT, offsetof(DeviceVertex, normal));
    DescribeAttribute(2, 2, GL_FLOAT, offsetof(DeviceVertex, uv));
    DescribeAttribute(3, 4, GL_UNSIGNED_BYTE, offsetof(DeviceVertex, color));
    DescribeAttribute(4, 1, GL_FLOAT, offsetof(DeviceVertex, tint));
}

DeviceMesh::~DeviceMesh() {
    glDeleteBuffers(2, buffers);
    glDeleteVertexArrays(1, &vertexArray);
}

void DeviceMesh::Draw(Part part) const {
    const int first = part == Part::Hull ? bodyIndices : 0;
    const int end = part == Part::Body ? bodyIndices : bodyIndices + hullIndices;
    glBindVertexArray(vertexArray);
    glDrawElements(GL_TRIANGLES, end - first, GL_UNSIGNED_INT, reinterpret_cast<void*>(first * sizeof(uint32_t)));
    hasBeenDrawn = true;
}

}  // namespace brisken
