#pragma once

#include <concepts>
#include <memory>

#include "engine/scene/Delegate.h"
#include "engine/scene/Node.h"
#include "engine/scene/Routine.h"

namespace brisken {

class Collider;
struct Collision;

// A behaviour on a scene object. What its template sets are public fields.
class Component {
public:
    Component() = default;
    Component(const Component& other) : enabled(other.enabled) {}
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    // The object it sits on. Not yet set in the constructor.
    Node node;

    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool enable);
    bool IsLive() const { return live; }  // enabled, on an active object
    void Remove();                        // destroys this component alone, at the end of the frame

    // Runs to the routine's first wait. The routine ends when the object is deactivated or destroyed, and does not
    // start on an inactive one.
    RoutineId StartRoutine(Routine routine);
    void StopRoutine(RoutineId id);
    void StopAllRoutines();
    bool IsRunning(RoutineId id) const;

    // A delayed call on the game clock. Unlike a routine it survives deactivation.
    void CallAfter(float seconds, Action action);
    void CancelCall(const Action& action);
    void CancelAllCalls();

    virtual void OnCreate() {}  // once, when its object is first active, even if the component is disabled
    virtual void OnEnable() {}
    virtual void OnStart() {}  // once, before its first frame step
    virtual void OnDisable() {}
    virtual void OnDestroy() {}  // only after OnCreate

    // The steps of a frame, in order. Frame steps still run at time scale 0; physics steps do not.
    virtual void OnPhysicsStep() {}
    virtual void OnUpdate() {}
    virtual void OnAnimate() {}
    virtual void OnLateUpdate() {}
    // Lower values step earlier; equal ones in the order in which they were enabled.
    virtual int StepOrder() const { return 0; }

    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnCollisionStay(const Collision&) {}
    virtual void OnCollisionExit(const Collision&) {}
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerStay(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}

    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}
    virtual void OnScreenResize() {}

private:
    friend class World;
    friend detail::Handle detail::HandleOf(const Component*);

    detail::Handle handle;
    const detail::ComponentType* type = nullptr;
    bool enabled = true;
    bool live = false;
    bool created = false;
    bool started = false;
    bool dying = false;
};

namespace detail {

enum Step { PHYSICS_STEP, UPDATE_STEP, ANIMATE_STEP, LATE_STEP, STEP_COUNT };

struct ComponentType {
    Component* (*clone)(const Component&);  // gives null for a class that cannot be copied
    bool takesStep[STEP_COUNT];
};

template <class T>
Component* CloneComponent(const Component& original) {
    if constexpr (std::is_copy_constructible_v<T>) return new T(static_cast<const T&>(original));
    return nullptr;
}

// An inherited step still has the type of Component's own; an overridden one has another, or is out of reach.
template <class Step>
concept Inherited = std::same_as<Step, void (Component::*)()>;

// clang-format off
template <class T>
inline constexpr ComponentType COMPONENT_TYPE{&CloneComponent<T>, {
    !requires { { &T::OnPhysicsStep } -> Inherited; },
    !requires { { &T::OnUpdate } -> Inherited; },
    !requires { { &T::OnAnimate } -> Inherited; },
    !requires { { &T::OnLateUpdate } -> Inherited; }}};
// clang-format on

std::vector<Component*> ActiveComponents();

// A class with `static constexpr bool ONE_PER_OBJECT = true` is added once to an object.
template <class T>
concept OnePerObject = T::ONE_PER_OBJECT;

}  // namespace detail

// Adding a component that an object has only one of gives back the one that is there, and ignores the arguments.
template <class T, class... Args>
Ref<T> Node::Add(Args&&... args) const {
    Data();  // an empty node throws before there is anything to leak
    if constexpr (detail::OnePerObject<T>) {
        if (const Ref<T> present = Get<T>()) return present;
    }
    T* component = new T(std::forward<Args>(args)...);
    Attach(component, detail::COMPONENT_TYPE<T>);
    return component;
}

// Both search the active objects, in tree order.
template <class T>
Ref<T> FindByType() {
    for (Component* component : detail::ActiveComponents()) {
        if (T* match = dynamic_cast<T*>(component)) return match;
    }
    return {};
}

template <class T>
std::vector<Ref<T>> FindAllByType() {
    std::vector<Ref<T>> found;
    for (Component* component : detail::ActiveComponents()) {
        if (T* match = dynamic_cast<T*>(component)) found.push_back(match);
    }
    return found;
}

}  // namespace brisken
