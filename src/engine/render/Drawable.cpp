/*
 * Encloses a drawable's local box, however its object is turned, by adding up the absolute extents
 * along its three axes.
 */
#include "engine/render/Drawable.h"

#include <glm/common.hpp>
#include <glm/mat3x3.hpp>

namespace brisken {

Bounds Drawable::WorldBounds() const {
    const Bounds local = LocalBounds();
    const glm::mat3& basis = node.Basis();
    Vec3 size;
    for (int axis = 0; axis < 3; ++axis) size += glm::abs(basis[axis] * local.size[axis]);
    return {node.ToWorld(local.center), size};
}

}  // namespace brisken
