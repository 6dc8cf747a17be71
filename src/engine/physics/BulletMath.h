/*
 * Converts vectors, rotations and poses between the engine's types and Bullet's.
 */
#pragma once

#include <LinearMath/btTransform.h>

#include "engine/core/Math.h"

namespace brisken {

inline btVector3 ToBullet(Vec3 v) {
    return {v.x, v.y, v.z};
}
inline btTransform ToBullet(Vec3 position, Quat q) {
    return btTransform(btQuaternion(q.x, q.y, q.z, q.w), ToBullet(position));
}
inline Vec3 FromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
// Quat is built with w first, whereas btQuaternion takes it last.
inline Quat FromBullet(const btQuaternion& q) {
    return {q.w(), q.x(), q.y(), q.z()};
}

}  // namespace brisken
