/*
 * Builds a mesh for the chosen shape and keeps it in a separate node that follows the object. Each
 * late update first checks the debug switch, then rebuilds the mesh if the type or data changed,
 * and finally places the node.
 */
#include "devtools/GizmoManager.h"

#include "devtools/DebugManager.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shapes.h"

namespace brisken {
namespace {

using GizmoType = GizmoManager::GizmoType;

constexpr float WIRE_RADIUS = 0.01f;

Mesh Wire(Vec3 from, Vec3 to) {
    // Equal ends give an empty mesh, since a tube needs a direction.
    return from == to ? Mesh() : shape::Tube({from, to}, WIRE_RADIUS);
}

Mesh WireCube(Vec3 size) {
    Mesh cube;
    // Each bit picks the side on one axis: bits 5 gives (0.5, -0.5, 0.5) times the size.
    const auto corner = [size](int bits) { return (Vec3(bits & 1, bits >> 1 & 1, bits >> 2) - 0.5f) * size; };
    for (int bits = 0; bits < 8; ++bits) {
        for (int axis : {1, 2, 4}) {
            // Going only from a clear bit to a set one draws each of the 12 edges once.
            if (!(bits & axis)) cube.Merge(Wire(corner(bits), corner(bits | axis)));
        }
    }
    return cube;
}

Mesh WireSphere(float radius) {
    Mesh sphere;
    for (Vec3 turn : {math::ZERO, math::RIGHT * 90.f, math::FORWARD * 90.f})
        sphere.Merge(shape::Torus(radius, WIRE_RADIUS), {.turn = turn});
    return sphere;
}

// Around the anchor.
Mesh Shape(GizmoType type, const GizmoManager::GizmoData& data) {
    switch (type) {
        case GizmoType::RAY: return Wire(math::ZERO, data.vec2);
        // The node already stands at vec1, so the far end is taken relative to it.
        case GizmoType::LINE: return Wire(math::ZERO, data.vec2 - data.vec1);
        case GizmoType::CUBE: return shape::Box(data.vec2);
        case GizmoType::SPHERE: return shape::Sphere(data.vec2.x);
        case GizmoType::WIRE_SPHERE: return WireSphere(data.vec2.x);
        default: return WireCube(data.vec2);
    }
}

}  // namespace

void GizmoManager::OnLateUpdate() {
    const Ref<DebugManager> manager = DebugManager::Instance();
    if (!manager || !manager->IsDebug()) return Erase();
    // Any change in the data counts, including the anchor, colour or label.
    if (!drawn || drawnType != mType || drawnData != mData) {
        Erase();
        drawn = Node::Create("Gizmo");
        drawn.SetLayer(node.GetLayer());
        drawn.Add<MeshRenderer>(Share(Shape(mType, mData)), Material{.color = mData.color, .lit = false});
        drawnType = mType;
        drawnData = mData;
    }
    drawn.SetPosition(node.Position() + mData.vec1);
}

void GizmoManager::Erase() {
    // The handle is emptied as well, so the next late update with the switch on builds the shape
    // anew.
    std::exchange(drawn, {}).Destroy();
}

}  // namespace brisken
