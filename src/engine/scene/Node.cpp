/*
 * Turns calls on a Node, which is just a handle, into work on the NodeData that the World finds
 * for it. Data() is the common gate: it looks the handle up afresh on each call and throws when
 * the object is gone. Plain properties are then read or written in place, while creation, cloning,
 * destruction, activation and attaching are passed to the World. Searches go through
 * NodeData::Walk and hand back handles.
 */
#include "engine/scene/Node.h"

#include "engine/scene/World.h"

namespace brisken {

using detail::NodeData;

Node::operator bool() const {
    return World::Exists() && World::Get().FindNode(handle);
}

NodeData& Node::Data() const {
    if (NodeData* data = World::Get().FindNode(handle)) return *data;
    throw EmptyHandle("followed an empty handle: Node");
}

Node Node::Create(std::string_view name) {
    return World::Get().CreateNode(name, {}, false);
}

Node Node::AddChild(std::string_view name, At localPosition) const {
    // Data() throws on an empty parent before CreateNode runs, so no stray child is left behind.
    const Node child = World::Get().CreateNode(name, Data().self, false);
    child.SetLocalPosition(localPosition);
    return child;
}

Node Node::Clone() const {
    return World::Get().Clone(Data());
}

void Node::Destroy() const {
    if (*this) World::Get().QueueDestroy(*this);
}

void Node::DestroyAfter(float seconds) const {
    // The lambda holds a handle, so if the object goes earlier, Destroy finds the node empty and
    // does nothing.
    World::Get().scheduler.CallAfter(*this, {}, seconds, [node = *this] { node.Destroy(); });
}

void Node::DestroyChildren() const {
    // Destroy just queues the child, so the list does not change under this loop.
    for (const NodeData* child : Data().children) child->self.Destroy();
}

void Node::KeepAcrossLoads() const {
    SetParent({});
    Data().keptAcrossLoads = true;
}

const std::string& Node::Name() const {
    return Data().name;
}

void Node::SetName(std::string_view name) const {
    Data().name = name;
}

const std::string& Node::Tag() const {
    return Data().tag;
}

void Node::SetTag(std::string_view tag) const {
    Data().tag = tag;
}

Layer Node::GetLayer() const {
    return Data().layer;
}

void Node::SetLayer(Layer layer) const {
    Data().Walk(true, [layer](NodeData& node) { node.layer = layer; });
}

bool Node::IsActiveSelf() const {
    return Data().activeSelf;
}

bool Node::IsActive() const {
    return Data().active;
}

void Node::SetActive(bool active) const {
    NodeData& data = Data();
    // The object's own flag is kept apart from the effective one, which also depends on its
    // ancestors and is worked out by the refresh.
    data.activeSelf = active;
    World::Get().RefreshActive(data);
}

Node Node::Parent() const {
    const NodeData* parent = Data().parent;
    return parent ? parent->self : Node();
}

std::vector<Node> Node::Children() const {
    std::vector<Node> children;
    for (const NodeData* child : Data().children) children.push_back(child->self);
    return children;
}

int Node::ChildCount() const {
    return static_cast<int>(Data().children.size());
}

Node Node::Child(int index) const {
    return index >= 0 && index < ChildCount() ? Data().children[index]->self : Node();
}

std::vector<Node> Node::Descendants(bool includeInactive) const {
    std::vector<Node> found;
    Data().Walk(includeInactive, [&](const NodeData& node) {
        // Walk starts with the node itself, which is not its own descendant.
        if (node.self != *this) found.push_back(node.self);
    });
    return found;
}

Node Node::FindChild(std::string_view name) const {
    // The order is depth first: if the children are A and X, and A holds another X, the one under
    // A is returned.
    for (const Node& node : Descendants(true)) {
        if (node.Name() == name) return node;
    }
    return {};
}

bool Node::IsWithin(Node ancestor) const {
    for (const NodeData* node = &Data(); node; node = node->parent) {
        if (node->self == ancestor) return true;
    }
    return false;
}

Node Node::Find(std::string_view name) {
    Node found;
    for (NodeData* root : World::Get().Roots()) {
        root->Walk(false, [&](const NodeData& node) {
            // Walk cannot be stopped early, so the test of found keeps the first match from being
            // replaced by later ones.
            if (node.active && node.name == name && !found) found = node.self;
        });
    }
    return found;
}

std::span<Component* const> Node::Components() const {
    return Data().components;
}

std::vector<Component*> Node::ComponentsInTree(bool includeInactive) const {
    std::vector<Component*> found;
    Data().Walk(includeInactive, [&](const NodeData& node) {
        found.insert(found.end(), node.components.begin(), node.components.end());
    });
    return found;
}

void Node::Attach(Component* component, const detail::ComponentType& type) const {
    World::Get().Attach(Data(), component, type);
}

}  // namespace brisken
