/*
 * Builds solid shapes and compares the volume their triangles enclose, summed with its sign, to
 * the known one, so that a single number checks both closure and winding.
 */
#include "engine/render/Shapes.h"

#include <gtest/gtest.h>

namespace brisken {
namespace {

// Holes, overlaps and triangles wound the wrong way all change it.
float EnclosedVolume(const Mesh& mesh) {
    // For a closed mesh the shift cancels out. For an open one it does not, which exposes a hole
    // even in a face whose plane passes through the origin.
    const auto corner = [&](size_t i) { return mesh.vertices[mesh.indices[i]].position + Vec3(1, 2, 3); };
    double volume = 0;
    for (size_t i = 0; i < mesh.indices.size(); i += 3)
        volume += math::Dot(corner(i), math::Cross(corner(i + 1), corner(i + 2))) / 6;
    return static_cast<float>(volume);
}

TEST(ShapesTest, SolidsAreClosedAndFaceOutwards) {
    using namespace shape;
    using math::PI;
    const std::vector<Vec2> concave = {{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}};
    // A circle of 48 flat sides has about 0.3 percent too little area, well within the tolerance
    // of 1.5 percent. The bevel cuts 0.1 * 0.1 / 2 off both ends along an outline of length 8, so
    // 6 - 0.08 = 5.92.
    const struct {
        const char* name;
        Mesh mesh;
        float volume;
    } cases[] = {
        {"box", Box({1, 2, 3}), 6},
        {"mirrored box", Mesh().Merge(Box({1, 2, 3}), {.turn = {10, 20, 30}, .scale = {-2, 1, 1}}), 12},
        {"rounded box", RoundedBox({2, 2, 2}, 0.5f, 6), 4 + 0.75f * PI + PI / 6},
        {"sphere", Sphere(1, 48), 4 * PI / 3},
        {"cone", Cone(1, 0, 3, 48), PI},
        {"capsule", Capsule(1, 4, 48), 2 * PI + 4 * PI / 3},
        {"torus", Torus(2, 0.5f, 48, 48), PI * PI},
        {"concave extrusion", Extrude(concave, 2), 6},
        {"bevelled extrusion", Extrude(concave, 2, 0.1f), 5.92f},
        {"open tube", Tube({{0, 0, 0}, {0, 0, 1}, {0, 0, 4}}, 0.5f, false, 48), PI},
        {"closed tube", Tube(InPlaneXY(Ellipse({2, 2}, 48)), 0.5f, true, 48), PI * PI},
    };
    for (const auto& [name, mesh, volume] : cases) EXPECT_NEAR(EnclosedVolume(mesh), volume, volume * 0.015) << name;
}

}  // namespace
}  // namespace brisken
