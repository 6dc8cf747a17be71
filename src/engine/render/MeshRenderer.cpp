/*
 * Brings meshes into the scene and the draw list. AddMesh builds a child node with a renderer,
 * which submits itself only while it has triangles and an alpha above 0.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/render/DrawList.h"
#include "engine/render/PictureLibrary.h"

namespace brisken {

Bounds MeshRenderer::LocalBounds() const {
    return mesh ? mesh->GetBounds() : Bounds{};
}

void MeshRenderer::Submit(DrawList& list) {
    if (mesh && !mesh->indices.empty() && material.color.a > 0) list.AddMesh(*this);
}

Ref<MeshRenderer> AddMesh(Node parent, SharedMesh mesh, Material material, const Placement& placement) {
    if (!material.texture.empty()) PictureLibrary::Get().ExpectMeshTexture(material.texture);
    // `material` is this function's own copy, so the caller's keeps its outline.
    if (!placement.outlined) material.outline = 0;
    const Node node = parent.AddChild("Mesh", placement.at);
    node.SetLocalEuler(placement.turn);
    node.SetLocalScale(placement.scale);
    return node.Add<MeshRenderer>(std::move(mesh), std::move(material));
}

}  // namespace brisken
