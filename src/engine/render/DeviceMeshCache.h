#pragma once

#include <unordered_map>

#include "engine/core/Service.h"
#include "engine/render/DeviceMesh.h"

namespace brisken {

// Keeps what drawing needs of each mesh for as long as the mesh lives.
class DeviceMeshCache : public Service<DeviceMeshCache> {
public:
    Bounds BoundsOf(const SharedMesh& mesh) { return EntryOf(mesh).bounds; }
    const DeviceMesh& Upload(const SharedMesh& mesh);

    void BeginFrame();
    void ReleaseUnused();

private:
    struct Entry {
        std::weak_ptr<const Mesh> mesh;
        Bounds bounds;
        std::unique_ptr<DeviceMesh> uploaded;
        int64_t lastSeen = 0;
    };

    Entry& EntryOf(const SharedMesh& mesh);

    std::unordered_map<const Mesh*, Entry> entries;
    int64_t frame = 0;
};

}  // namespace brisken
