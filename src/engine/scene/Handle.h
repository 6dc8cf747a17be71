#pragma once

#include <cstdint>
#include <stdexcept>
#include <type_traits>

namespace brisken {

class Component;

// Thrown on following a handle whose object is gone. The frame loop records it as a fault and goes on.
struct EmptyHandle : std::runtime_error {
    using runtime_error::runtime_error;
};

namespace detail {

// A slot and the generation of its tenant. Generations are never reused, not even by a later Engine.
struct Handle {
    uint32_t index = 0;
    uint32_t generation = 0;

    Handle() = default;
    Handle(uint32_t index, uint32_t generation) : index(index), generation(generation) {}
    // Cloning copies components with their copy constructors; this is how their inner references follow.
    Handle(const Handle& other) : index(other.index), generation(other.generation) {
        if (isCloning) [[unlikely]]
            PointAtClone();
    }
    Handle& operator=(const Handle&) = default;
    bool operator==(const Handle&) const = default;

    static inline bool isCloning = false;

private:
    void PointAtClone();
};

Handle HandleOf(const Component* component);
Component* FindComponent(const Handle& handle);
Component& FollowComponent(const Handle& handle, const char* where);

}  // namespace detail

// A handle to a component. It tests as empty once the component is destroyed. T may be incomplete in a header.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* component) : handle(detail::HandleOf(component)) {}
    template <class U>
    requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>) Ref(const Ref<U>& other) : handle(other.handle) {}

    explicit operator bool() const { return detail::FindComponent(handle) != nullptr; }
    T& operator*() const { return static_cast<T&>(detail::FollowComponent(handle, __PRETTY_FUNCTION__)); }
    T* operator->() const { return &**this; }

    // Null when empty. Do not keep the pointer beyond the frame.
    T* Get() const { return static_cast<T*>(detail::FindComponent(handle)); }

    // Empty unless the component is a U.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(detail::FindComponent(handle));
    }

    bool operator==(const Ref&) const = default;

private:
    template <class>
    friend class Ref;

    detail::Handle handle;
};

}  // namespace brisken
