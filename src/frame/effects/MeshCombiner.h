#pragma once

#include "engine/scene/Component.h"

namespace brisken {

// Only a marker: parts are combined while a model is built, with Mesh::Merge.
class MeshCombiner : public Component {};

}  // namespace brisken
