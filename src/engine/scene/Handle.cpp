/*
 * Looks handles up in the World and hands out serial numbers; both counters start at 1, so 0 stays
 * free for a default handle and for a delegate without a closure.
 */
#include "engine/scene/Handle.h"

#include <fmt/core.h>

#include "engine/scene/World.h"

namespace brisken {

uint64_t DelegateId::NextClosure() {
    static uint64_t last = 0;
    return ++last;
}

namespace detail {

uint32_t NextGeneration() {
    static uint32_t last = 0;
    return ++last;
}

void Handle::PointAtClone() {
    *this = World::Get().CloneOf(*this);
}

Handle HandleOf(const Component* component) {
    return component ? component->handle : Handle();
}

Component* FindComponent(const Handle& handle) {
    // Without a World, a handle reads as empty.
    return World::Exists() ? World::Get().FindComponent(handle) : nullptr;
}

Component& FollowComponent(const Handle& handle, const char* where) {
    if (Component* component = FindComponent(handle)) return *component;
    throw EmptyHandle(fmt::format("followed an empty handle: {}", where));
}

}  // namespace detail
}  // namespace brisken
