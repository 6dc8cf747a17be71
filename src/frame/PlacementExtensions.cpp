/*
 * Lets callers change a single coordinate of a node's position, scale or rotation, which the node
 * itself takes as a whole vector. The single-axis setters read a vector, swap one component
 * through WithX, WithY or WithZ and write the result back. The Add functions build on the local
 * setters.
 */
#include "frame/PlacementExtensions.h"

namespace brisken {
namespace {

// Works on a copy, so nothing changes until the caller writes the result to the node.
Vec3 WithX(Vec3 v, float x) {
    return {x, v.y, v.z};
}
Vec3 WithY(Vec3 v, float y) {
    return {v.x, y, v.z};
}
Vec3 WithZ(Vec3 v, float z) {
    return {v.x, v.y, z};
}

}  // namespace

void SetPosition(Node node, float x, float y, float z) {
    node.SetPosition({x, y, z});
}
// Keeps the node's world y and z, whatever its parent's place.
void SetPositionX(Node node, float x) {
    node.SetPosition(WithX(node.Position(), x));
}
void SetPositionY(Node node, float y) {
    node.SetPosition(WithY(node.Position(), y));
}
void SetPositionZ(Node node, float z) {
    node.SetPosition(WithZ(node.Position(), z));
}

void SetLocalPosition(Node node, float x, float y, float z) {
    node.SetLocalPosition({x, y, z});
}
// The offset is from the parent, so a node placed this way still follows it.
void SetLocalPositionX(Node node, float x) {
    node.SetLocalPosition(WithX(node.LocalPosition(), x));
}
void SetLocalPositionY(Node node, float y) {
    node.SetLocalPosition(WithY(node.LocalPosition(), y));
}
void SetLocalPositionZ(Node node, float z) {
    node.SetLocalPosition(WithZ(node.LocalPosition(), z));
}
// Relative to the present place, so repeated calls add up: 5 twice moves the node by 10.
void AddLocalPositionX(Node node, float x) {
    SetLocalPositionX(node, node.LocalPosition().x + x);
}
void AddLocalPositionY(Node node, float y) {
    SetLocalPositionY(node, node.LocalPosition().y + y);
}

void SetLocalScale(Node node, float x, float y, float z) {
    node.SetLocalScale({x, y, z});
}
// Replaces the factor instead of multiplying it: 2 on a scale of 3 gives 2.
void SetLocalScaleX(Node node, float x) {
    node.SetLocalScale(WithX(node.LocalScale(), x));
}
void SetLocalScaleY(Node node, float y) {
    node.SetLocalScale(WithY(node.LocalScale(), y));
}

void SetEulerAngles(Node node, float x, float y, float z) {
    node.SetEuler({x, y, z});
}
void SetEulerAnglesX(Node node, float x) {
    node.SetEuler(WithX(node.LocalEuler(), x));
}
void SetEulerAnglesY(Node node, float y) {
    node.SetEuler(WithY(node.LocalEuler(), y));
}
void SetEulerAnglesZ(Node node, float z) {
    node.SetEuler(WithZ(node.LocalEuler(), z));
}

void SetLocalEulerAngles(Node node, float x, float y, float z) {
    node.SetLocalEuler({x, y, z});
}
// Reads and writes the local angles, so the parent's rotation does not enter the result.
void SetLocalEulerAnglesX(Node node, float x) {
    node.SetLocalEuler(WithX(node.LocalEuler(), x));
}
void SetLocalEulerAnglesY(Node node, float y) {
    node.SetLocalEuler(WithY(node.LocalEuler(), y));
}
void SetLocalEulerAnglesZ(Node node, float z) {
    node.SetLocalEuler(WithZ(node.LocalEuler(), z));
}

// Only reads: the world angles are wrapped one by one and returned, and the node is not turned.
Vec3 GetNegativeNumberRotation(Node node) {
    const Vec3 angles = node.Euler();
    return {math::Wrap360(angles.x), math::Wrap360(angles.y), math::Wrap360(angles.z)};
}

}  // namespace brisken
