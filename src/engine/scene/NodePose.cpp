/*
 * Keeps each object's pose as local values and derives the world pose from them when it is asked
 * for. Local setters store the value and mark the cached world pose of the object and its
 * descendants stale; world setters first convert to the parent's space and then use the local
 * ones. Reading goes through Pose(), which refreshes stale ancestors before the object itself. So
 * below a stale pose everything is stale too, and code that writes local values directly must see
 * to the invalidation.
 */
#include <glm/gtc/quaternion.hpp>

#include "engine/scene/World.h"

namespace brisken {

using detail::NodeData;

namespace {

// Scale 0 is common, and nothing can be recovered along such an axis.
Vec3 Unscaled(Vec3 v, Vec3 scale, Vec3 whereFlat) {
    // With whereFlat zero, (6, 4, 2) over scale (2, 0, 1) gives (3, 0, 2): the flat axis takes the
    // fallback instead of dividing by zero.
    for (int axis = 0; axis < 3; ++axis)
        v[axis] = std::abs(scale[axis]) > 1e-12f ? v[axis] / scale[axis] : whereFlat[axis];
    return v;
}

Vec3 WorldToLocal(const NodeData& node, Vec3 point) {
    // The outermost ancestor is undone first, then each level down to this node, taking off
    // position, rotation and scale in that order, the reverse of how RefreshPose applies them.
    if (node.parent) point = WorldToLocal(*node.parent, point);
    return Unscaled(math::Inverse(node.local.rotation) * (point - node.local.position), node.local.scale, math::ZERO);
}

bool IsParentUnturned(NodeData& node) {
    return !node.parent || node.parent->Pose().rotation == Quat();
}

// One bad number would spread to everything below the object, so the write is refused.
bool Accept(const NodeData& node, const char* what, bool isFinite) {
    if (!isFinite) Log::Fault(std::string(what) + " of " + node.name + " is not finite");
    return isFinite;
}

}  // namespace

void NodeData::InvalidatePose() {
    // A child's refresh also refreshes its parent, so nothing below a stale pose is fresh and the
    // walk can stop. Repeated moves between two reads therefore cost one walk.
    if (poseIsStale) return;
    poseIsStale = true;
    for (NodeData* child : children) child->InvalidatePose();
}

void NodeData::RefreshPose() {
    const glm::mat3 axes = glm::mat3_cast(local.rotation);
    // Scaling the columns applies the scale along the object's own axes, before the rotation.
    const glm::mat3 basis(axes[0] * local.scale.x, axes[1] * local.scale.y, axes[2] * local.scale.z);
    if (parent) {
        const WorldPose& above = parent->Pose();
        world = {above.position + above.basis * local.position, above.rotation * local.rotation,
                 above.scale * local.scale, above.basis * basis, world.version + 1};
    } else {
        world = {local.position, local.rotation, local.scale, basis, world.version + 1};
    }
    poseIsStale = false;
}

void Node::SetParent(Node parent, bool keepWorldPose) const {
    NodeData& data = Data();
    if (parent == Parent()) return;
    // This comes before any write, so a refused move leaves the object as it was. A loop in the
    // tree would make Pose() and Walk recurse without end.
    if (parent && parent.IsWithin(*this)) throw std::logic_error(data.name + " cannot become its own descendant");

    if (keepWorldPose) {
        const NodeData::WorldPose pose = data.Pose();
        const Quat rotation = parent ? math::Inverse(parent.Rotation()) * pose.rotation : pose.rotation;
        // SetLocalRotation discards the stored angles, so it is skipped when the rotation stays
        // the same.
        if (rotation != data.local.rotation) SetLocalRotation(rotation);
        data.local.position = parent ? parent.ToLocal(pose.position) : pose.position;
        // World scale 6 under a parent of scale 2 becomes 3; along an axis where the parent's
        // scale is 0, the old local scale stays.
        data.local.scale = parent ? Unscaled(pose.scale, parent.Scale(), data.local.scale) : pose.scale;
    }
    World::Get().Reparent(data, parent ? &parent.Data() : nullptr);
}

Vec3 Node::LocalPosition() const {
    return Data().local.position;
}

Quat Node::LocalRotation() const {
    return Data().local.rotation;
}

Vec3 Node::LocalEuler() const {
    const NodeData::LocalPose& local = Data().local;
    return local.euler ? *local.euler : math::ToEuler(local.rotation);
}

Vec3 Node::LocalScale() const {
    return Data().local.scale;
}

void Node::SetLocalPosition(Vec3 position) const {
    NodeData& data = Data();
    // NaN equals nothing, so it gets past the first test and is refused by Accept.
    if (position == data.local.position || !Accept(data, "the position", math::IsFinite(position))) return;
    data.local.position = position;
    data.InvalidatePose();
}

void Node::SetLocalRotation(Quat rotation) const {
    NodeData& data = Data();
    // The dot product sums the squares of all four parts, so a single NaN or infinity shows in it.
    if (!Accept(data, "the rotation", std::isfinite(glm::dot(rotation, rotation)))) return;
    data.local.rotation = glm::normalize(rotation);
    data.local.euler.reset();
    data.InvalidatePose();
}

void Node::SetLocalEuler(Vec3 angles) const {
    NodeData& data = Data();
    if (!Accept(data, "the rotation", math::IsFinite(angles))) return;
    // Wrapping comes before the comparison, so setting 370 where 10 is stored changes nothing.
    angles = {math::Wrap360(angles.x), math::Wrap360(angles.y), math::Wrap360(angles.z)};
    if (data.local.euler == angles) return;
    data.local.rotation = math::Euler(angles);
    data.local.euler = angles;
    data.InvalidatePose();
}

void Node::SetLocalScale(Vec3 scale) const {
    NodeData& data = Data();
    if (scale == data.local.scale || !Accept(data, "the scale", math::IsFinite(scale))) return;
    data.local.scale = scale;
    data.InvalidatePose();
}

Vec3 Node::Position() const {
    return Data().Pose().position;
}

Quat Node::Rotation() const {
    return Data().Pose().rotation;
}

Vec3 Node::Euler() const {
    // Under an unturned parent, world and local angles agree, so the angles last set can be
    // returned without a conversion.
    return IsParentUnturned(Data()) ? LocalEuler() : math::ToEuler(Rotation());
}

Vec3 Node::Scale() const {
    return Data().Pose().scale;
}

void Node::SetPosition(Vec3 position) const {
    const NodeData* parent = Data().parent;
    SetLocalPosition(parent ? WorldToLocal(*parent, position) : position);
}

void Node::SetRotation(Quat rotation) const {
    NodeData* parent = Data().parent;
    SetLocalRotation(parent ? math::Inverse(parent->Pose().rotation) * rotation : rotation);
}

void Node::SetEuler(Vec3 angles) const {
    if (IsParentUnturned(Data())) {
        SetLocalEuler(angles);
    } else {
        SetRotation(math::Euler(angles));
    }
}

void Node::Translate(Vec3 offset) const {
    // The offset is rotated but not scaled: a step of 1 moves one world unit even on an object of
    // scale 2.
    SetPosition(Position() + Rotation() * offset);
}

void Node::Rotate(Vec3 angles) const {
    // Multiplying on the right turns about the object's own axes; RotateInWorld multiplies on the
    // left for the world's.
    SetLocalRotation(LocalRotation() * math::Euler(angles));
}

void Node::RotateInWorld(Vec3 angles) const {
    SetRotation(math::Euler(angles) * Rotation());
}

void Node::LookAt(Vec3 point) const {
    SetRotation(math::LookRotation(point - Position()));
}

Vec3 Node::ToWorld(Vec3 localPoint) const {
    const NodeData::WorldPose& pose = Data().Pose();
    return pose.position + pose.basis * localPoint;
}

Vec3 Node::ToLocal(Vec3 worldPoint) const {
    return WorldToLocal(Data(), worldPoint);
}

const glm::mat3& Node::Basis() const {
    return Data().Pose().basis;
}

uint32_t Node::PoseVersion() const {
    // Pose() refreshes first, so several moves between two reads raise the version once.
    return Data().Pose().version;
}

}  // namespace brisken
