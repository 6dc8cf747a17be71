/*
 * Declares the painter of quads, which owns its GL objects and so cannot be copied.
 */
#pragma once

#include <optional>
#include <span>

#include "engine/render/DrawList.h"
#include "engine/render/Shader.h"

namespace brisken {

// Draws the batches of sprites, text, trails and particles.
class QuadPainter {
public:
    QuadPainter();
    QuadPainter(const QuadPainter&) = delete;
    QuadPainter& operator=(const QuadPainter&) = delete;
    ~QuadPainter();

    void Upload(std::span<const DrawList::Vertex> vertices);
    void Draw(const DrawList::Batch& batch, bool depthTested);

private:
    enum Variant { PLAIN, COLOR, COVERAGE, VARIANT_COUNT };

    // Each is built when a batch first needs it.
    std::optional<Shader> shaders[VARIANT_COUNT];
    unsigned vertexArray = 0, vertexBuffer = 0, indexBuffer = 0;
    // How many quads the index buffer covers; it never shrinks.
    size_t indexedQuads = 0;
};

}  // namespace brisken
