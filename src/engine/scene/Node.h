#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Layer.h"

namespace brisken {

namespace detail {
struct ComponentType;
struct NodeData;
}  // namespace detail

// A handle to a scene object: a named place in the tree that carries components. It is passed by value and tests as
// empty once the object is destroyed; any other call on an empty node throws EmptyHandle.
class Node {
public:
    Node() = default;
    explicit operator bool() const;
    bool operator==(const Node&) const = default;

    // A new object at the top of the tree, or below this one and on its layer.
    static Node Create(std::string_view name);
    Node AddChild(std::string_view name, At localPosition = {}) const;

    // Copies the subtree beside the original. References within it point at the copy.
    Node Clone() const;

    // Takes effect at the end of the frame. Harmless when repeated or on an empty node.
    void Destroy() const;
    void DestroyAfter(float seconds) const;
    void DestroyChildren() const;
    // Moves the object to the top of the tree, where loading a scene leaves it alone.
    void KeepAcrossLoads() const;

    const std::string& Name() const;
    void SetName(std::string_view name) const;
    const std::string& Tag() const;  // "Untagged" until set
    void SetTag(std::string_view tag) const;
    Layer GetLayer() const;
    void SetLayer(Layer layer) const;  // also of everything below

    bool IsActiveSelf() const;
    bool IsActive() const;  // it and all its ancestors
    void SetActive(bool active) const;

    Node Parent() const;
    void SetParent(Node parent, bool keepWorldPose = true) const;
    std::vector<Node> Children() const;
    int ChildCount() const;
    Node Child(int index) const;
    std::vector<Node> Descendants(bool includeInactive) const;  // depth first
    Node FindChild(std::string_view name) const;                // at any depth, active or not
    bool IsWithin(Node ancestor) const;                         // true for itself
    static Node Find(std::string_view name);                    // among active objects

    Vec3 LocalPosition() const;
    Quat LocalRotation() const;
    Vec3 LocalEuler() const;  // 0..360; the angles last set, if the rotation was set by angles
    Vec3 LocalScale() const;
    void SetLocalPosition(Vec3 position) const;
    void SetLocalRotation(Quat rotation) const;
    void SetLocalEuler(Vec3 angles) const;
    void SetLocalScale(Vec3 scale) const;

    Vec3 Position() const;
    Quat Rotation() const;
    Vec3 Euler() const;
    Vec3 Scale() const;  // the product of the local scales
    void SetPosition(Vec3 position) const;
    void SetRotation(Quat rotation) const;
    void SetEuler(Vec3 angles) const;

    Vec3 Right() const { return Rotation() * math::RIGHT; }
    Vec3 Up() const { return Rotation() * math::UP; }
    Vec3 Forward() const { return Rotation() * math::FORWARD; }
    void Translate(Vec3 offset) const;  // along its own axes
    void Rotate(Vec3 angles) const;     // about its own axes
    void RotateInWorld(Vec3 angles) const;
    void LookAt(Vec3 point) const;

    Vec3 ToWorld(Vec3 localPoint) const;
    Vec3 ToLocal(Vec3 worldPoint) const;  // 0 along an axis whose scale is 0
    const glm::mat3& Basis() const;       // ToWorld(p) = Position() + Basis() * p
    uint32_t PoseVersion() const;         // changes whenever the world pose may have

    // On an active object the component's created and enabled steps run inside the call; within a template they
    // wait until the whole tree is built.
    template <class T, class... Args>
    Ref<T> Add(Args&&... args) const;

    template <class T>
    Ref<T> Get() const;
    template <class T>
    Ref<T> GetOrAdd() const;
    template <class T>
    Ref<T> GetInParents() const;  // starting with itself
    template <class T>
    Ref<T> GetInChildren(bool includeInactive = false) const;  // starting with itself
    template <class T>
    std::vector<Ref<T>> GetAllInChildren(bool includeInactive = false) const;

    // Valid until a component is added or destroyed.
    std::span<Component* const> Components() const;

private:
    friend class World;

    explicit Node(const detail::Handle& handle) : handle(handle) {}
    detail::NodeData& Data() const;
    void Attach(Component* component, const detail::ComponentType& type) const;
    std::vector<Component*> ComponentsInTree(bool includeInactive) const;

    detail::Handle handle;
};

template <class T>
Ref<T> Node::Get() const {
    for (Component* component : Components()) {
        if (T* match = dynamic_cast<T*>(component)) return match;
    }
    return {};
}

template <class T>
Ref<T> Node::GetOrAdd() const {
    const Ref<T> found = Get<T>();
    return found ? found : Add<T>();
}

template <class T>
Ref<T> Node::GetInParents() const {
    for (Node node = *this; node; node = node.Parent()) {
        if (Ref<T> found = node.Get<T>()) return found;
    }
    return {};
}

template <class T>
Ref<T> Node::GetInChildren(bool includeInactive) const {
    for (Component* component : ComponentsInTree(includeInactive)) {
        if (T* match = dynamic_cast<T*>(component)) return match;
    }
    return {};
}

template <class T>
std::vector<Ref<T>> Node::GetAllInChildren(bool includeInactive) const {
    std::vector<Ref<T>> found;
    for (Component* component : ComponentsInTree(includeInactive)) {
        if (T* match = dynamic_cast<T*>(component)) found.push_back(match);
    }
    return found;
}

}  // namespace brisken
