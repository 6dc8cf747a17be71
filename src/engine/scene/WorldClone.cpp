#include "engine/scene/World.h"

namespace brisken {

using detail::NodeData;

// Handles are spelled out field by field here, because copying one would call this function again.
detail::Handle World::CloneOf(const detail::Handle& original) const {
    for (const auto& [generation, clone] : cloneHandles) {
        if (generation == original.generation) return {clone.index, clone.generation};
    }
    return {original.index, original.generation};
}

Node World::Clone(NodeData& original) {
    // Every copy gets its handle first, so that a reference to a later part of the tree can follow too.
    std::vector<Component*> parts;
    Node root;
    original.Walk(true, [&](NodeData& source) {
        const bool isRoot = &source == &original;
        const Node parent = isRoot ? source.self.Parent() : Node(CloneOf(source.parent->self.handle));
        NodeData& copy = CreateNode(source.name, parent, isRoot).Data();
        copy.tag = source.tag;
        copy.layer = source.layer;
        copy.activeSelf = source.activeSelf;
        copy.local = source.local;
        if (isRoot) root = copy.self;

        cloneHandles.emplace_back(source.self.handle.generation, copy.self.handle);
        for (Component* part : source.components) {
            cloneHandles.emplace_back(part->handle.generation, components.Reserve());
            parts.push_back(part);
        }
    });

    for (const Component* part : parts) {
        detail::Handle::isCloning = true;
        Component* copy = part->type->clone(*part);
        detail::Handle::isCloning = false;

        const detail::Handle handle = CloneOf(part->handle);
        if (copy) {
            Seat(*FindNode(CloneOf(part->node.handle)), handle, copy, *part->type);
        } else {
            components.Erase(handle);
            Log::Fault("a component of " + part->node.Name() + " cannot be cloned");
        }
    }
    cloneHandles.clear();

    Release(root);
    return root;
}

}  // namespace brisken
