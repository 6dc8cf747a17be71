#pragma once

#include <vector>

#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"

namespace brisken {

class MeshCollider;

// A solid of any outline for a stage: its corners, in the object's frame and in outline order, make a mesh and a
// mesh collider. The outline lies in x and y; THICKNESS gives it depth along z, centred on the corners, so that it
// stands as a prism; 0 leaves a flat polygon.
class PolygonCollider3d : public Component {
public:
    enum class AXIS { X, Y, Z };

    std::vector<Vec3> vertexPos;
    bool isCreateOnInit = false;
    float THICKNESS = 0.1f;

    // Mirrors the outline first: a second mirrored build mirrors it back.
    void Create(bool _reverseX, bool _reverseY);
    // _pos turned about _center by _rot degrees in the plane across _axis. About Z it turns the other way.
    static Vec3 PosRotation2D(Vec3 _pos, Vec3 _center, float _rot, AXIS _axis);

    SharedMesh GetMesh() const { return mesh; }
    Ref<MeshCollider> GetMeshCollider() const { return meshCollider; }

    void OnCreate() override;

protected:
    std::vector<Vec3> vertexPosTemp;
    SharedMesh mesh;
    Ref<MeshCollider> meshCollider;
    Node parent;
};

}  // namespace brisken
