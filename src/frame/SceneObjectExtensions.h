/*
 * Lists the descendants of a node, or of a component's node, with includeInactive passed on to
 * Node::Descendants.
 */
#pragma once

#include "engine/scene/Component.h"

namespace brisken {

// Every descendant, depth first.
inline std::vector<Node> GetChildren(Node self, bool includeInactive) {
    return self.Descendants(includeInactive);
}
inline std::vector<Node> GetChildren(const Component& self, bool includeInactive) {
    return self.node.Descendants(includeInactive);
}

}  // namespace brisken
