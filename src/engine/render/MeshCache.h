#pragma once

#include <map>
#include <string>

#include "engine/core/Service.h"
#include "engine/render/Mesh.h"

namespace brisken {

// What CachedMesh has built.
struct MeshCache : Service<MeshCache> {
    std::map<std::string, SharedMesh, std::less<>> byName;
};

}  // namespace brisken
