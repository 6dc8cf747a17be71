#pragma once

#include <optional>

#include "engine/render/DrawList.h"
#include "engine/render/Shader.h"

namespace brisken {

// Draws meshes with toon shading and outlines.
class MeshPainter {
public:
    explicit MeshPainter(bool isSoftware);
    MeshPainter(const MeshPainter&) = delete;
    MeshPainter& operator=(const MeshPainter&) = delete;
    ~MeshPainter();

    // Returns the number of draw calls that it took.
    int Draw(const DrawList::Batch& batch, const DrawList& list);

private:
    enum Feature { TEXTURED = 1, LIT = 2, GLOSSY = 4, TWO_SIDED = 8, VARIANT_COUNT = 16 };

    struct Program {
        explicit Program(int features);

        Shader shader;
        int toClip, toNormal, light, lightColor, shine, tints, textureOffset, outline, blending;
    };

    void Use(int features, const DrawList::Batch& batch, const DrawList& list, float opacity = 1);

    std::optional<Program> programs[VARIANT_COUNT];
    bool marksPixels;  // for the EdgeSmoother
    unsigned repeatSampler, clampSampler;
};

}  // namespace brisken
