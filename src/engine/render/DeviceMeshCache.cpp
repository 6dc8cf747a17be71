/*
 * Finds a mesh's bounds and buffers by its address, and stamps each lookup with the current frame.
 */
#include "engine/render/DeviceMeshCache.h"

namespace brisken {

DeviceMeshCache::Entry& DeviceMeshCache::EntryOf(const SharedMesh& mesh) {
    Entry& entry = entries[mesh.get()];
    // True for a new entry, and for a dead mesh whose address is reused.
    if (entry.mesh.expired()) entry = {mesh, mesh->GetBounds()};
    entry.lastSeen = frame;
    return entry;
}

const DeviceMesh& DeviceMeshCache::Upload(const SharedMesh& mesh) {
    Entry& entry = EntryOf(mesh);
    if (!entry.uploaded) entry.uploaded = std::make_unique<DeviceMesh>(*mesh);
    return *entry.uploaded;
}

void DeviceMeshCache::BeginFrame() {
    ++frame;
    std::erase_if(entries, [](const auto& pair) { return pair.second.mesh.expired(); });
}

void DeviceMeshCache::ReleaseUnused() {
    // Called right after BeginFrame, this would drop every entry.
    std::erase_if(entries, [this](const auto& pair) { return pair.second.lastSeen < frame; });
}

}  // namespace brisken
