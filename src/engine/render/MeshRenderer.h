#pragma once

#include <array>
#include <string>

#include "engine/render/Drawable.h"
#include "engine/render/Mesh.h"

namespace brisken {

// A value: every renderer has its own.
struct Material {
    Color color;  // multiplies paints and texture; an alpha below 1 blends even an opaque material
    std::array<Color, Paint::PALETTE_SIZE> palette;
    std::string texture;  // a name in assets/textures, or empty
    Vec2 textureOffset;
    bool clampTexture = false;  // otherwise it repeats
    bool lit = true;            // toon shading
    float gloss = 0;            // strength of a hard highlight, 0..1
    float outline = 0;          // width in the mesh's units
    Color outlineColor = colors::INK;
    Blend blend = Blend::Opaque;
    bool doubleSided = false;
    float hiddenAlpha = 0;  // how strongly it shows through what stands in front; needs Blend::Alpha
};

class MeshRenderer : public Drawable {
public:
    MeshRenderer(SharedMesh mesh, Material material = {}) : mesh(std::move(mesh)), material(std::move(material)) {}

    SharedMesh mesh;
    Material material;

    Color GetColor() const override { return material.color; }
    void SetColor(Color color) override { material.color = color; }
    Bounds LocalBounds() const override;
    void Submit(DrawList& list) override;
};

// Adds a child object that shows a mesh.
Ref<MeshRenderer> AddMesh(Node parent, SharedMesh mesh, Material material = {}, const Placement& placement = {});

}  // namespace brisken
