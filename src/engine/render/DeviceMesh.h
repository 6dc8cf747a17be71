#pragma once

#include "engine/render/Mesh.h"

namespace brisken {

// A mesh on the graphics device: its own triangles, then those of the inside-out hull that makes its outline.
class DeviceMesh {
public:
    // A vertex's colour is multiplied by one of these tints: the palette's entries, then the two below.
    static constexpr int FIXED_TINT = Paint::PALETTE_SIZE, OUTLINE_TINT = FIXED_TINT + 1, TINT_COUNT = OUTLINE_TINT + 1;

    explicit DeviceMesh(const Mesh& mesh);
    DeviceMesh(const DeviceMesh&) = delete;
    DeviceMesh& operator=(const DeviceMesh&) = delete;
    ~DeviceMesh();

    enum class Part { Body, Hull, Both };
    void Draw(Part part) const;
    bool HasBeenDrawn() const { return hasBeenDrawn; }

private:
    unsigned vertexArray = 0;
    unsigned buffers[2]{};
    int bodyIndices, hullIndices;
    mutable bool hasBeenDrawn = false;
};

}  // namespace brisken
