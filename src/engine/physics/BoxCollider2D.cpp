/*
 * Gives the world box of a 2D outline, as half extents with zero depth.
 */
#include "engine/physics/BoxCollider2D.h"

#include <glm/common.hpp>

namespace brisken {

Volume BoxCollider2D::WorldVolume() const {
    const Vec3 scale = glm::abs(node.Scale());
    return {node.ToWorld(center), node.Rotation(), {size.x * scale.x / 2, size.y * scale.y / 2, 0}};
}

}  // namespace brisken
