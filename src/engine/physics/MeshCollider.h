#pragma once

#include <array>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/render/Mesh.h"

namespace brisken {

// The triangles of a mesh, which may be built at run time; the mesh may be swapped at any time. It is a surface, not
// a solid: what lies wholly inside touches none of it. Best on what stands still or is moved by hand: on a dynamic
// body its triangles count, but its mass is spread as if it were a box around them.
class MeshCollider : public Collider {
public:
    explicit MeshCollider(SharedMesh mesh = {}) : mesh(std::move(mesh)) {}

    SharedMesh mesh;

    Volume WorldVolume() const override;
    int PieceCount() const override;
    Volume WorldPiece(int index) const override;

private:
    // Of the mesh last seen, in the object's frame: its triangles that have an area and corners that exist.
    struct Shape {
        SharedMesh source;
        std::vector<std::array<Vec3, 3>> triangles;
        Bounds bounds;
    };

    const Shape& Current() const;

    mutable Shape shape;
};

}  // namespace brisken
