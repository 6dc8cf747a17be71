#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"

namespace brisken {

// A fixed colour, or a colour multiplied by an entry of the material's palette, so that one mesh has many liveries.
struct Paint {
    static constexpr int PALETTE_SIZE = 4;

    Color color;
    int slot = -1;

    constexpr Paint() = default;
    constexpr Paint(Color color) : color(color) {}
    constexpr Paint(uint32_t rgb) : color(Color::Hex(rgb)) {}
    static constexpr Paint Palette(int slot, float shade = 1) {
        Paint paint(Color{shade, shade, shade, 1});
        paint.slot = slot;
        return paint;
    }
};

// Where a shape goes: scaled, then turned by Euler angles, then moved.
struct Placement {
    Vec3 at;
    Vec3 turn;
    Vec3 scale = math::ONE;
    bool outlined = true;  // off for strings, print and other fine detail
};

// Triangles that wind clockwise seen from outside.
struct Mesh {
    struct Vertex {
        Vec3 position, normal;
        Vec2 uv;  // origin bottom left
        Paint paint;
        bool outlined = true;
    };

    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;

    // Appends a shape in one paint, or a finished model with its own paints. A mirroring scale is fine.
    Mesh& Add(const Mesh& shape, Paint paint, const Placement& placement = {});
    Mesh& Merge(const Mesh& model, const Placement& placement = {});

    Bounds GetBounds() const;
};

using SharedMesh = std::shared_ptr<const Mesh>;

inline SharedMesh Share(Mesh mesh) {
    return std::make_shared<const Mesh>(std::move(mesh));
}

// Builds the mesh on the first request for its name and hands out the same one afterwards.
SharedMesh CachedMesh(std::string_view name, const std::function<Mesh()>& build);

}  // namespace brisken
