#pragma once

#include <array>
#include <bit>
#include <functional>
#include <optional>
#include <vector>

#include "engine/scene/Handle.h"

namespace brisken {

// What makes two delegates the same.
struct DelegateId {
    Ref<Component> target;
    std::array<uintptr_t, 2> method{};  // the member pointer's bits; the first word is the code address unless virtual
    std::optional<int> argument;
    uint64_t closure = 0;  // a serial number, for delegates that are not methods

    static uint64_t NextClosure();
    bool operator==(const DelegateId&) const = default;
};

template <class Signature>
class Delegate;

// A callback that can be compared: {this, &Options::Close}, {title, &Title::ClickAreaButton, 5} or a lambda.
// Methods are equal when object, method and bound number are; a lambda equals only copies of its delegate.
// A method is called through a handle, so prefer it to a lambda that captures `this` and may outlive it.
template <class R, class... Args>
class Delegate<R(Args...)> {
public:
    Delegate() = default;
    Delegate(std::nullptr_t) {}

    template <class T, class Method>
    requires std::is_invocable_r_v<R, Method, T&, Args...> Delegate(Ref<T> target, Method method)
        : call([target, method](Args... args) {
              return static_cast<R>(((*target).*method)(std::forward<Args>(args)...));
          }),
          id{target, std::bit_cast<std::array<uintptr_t, 2>>(method)} {}

    template <class T, class Method, class Number>
    requires std::is_invocable_r_v<R, Method, T&, Number, Args...> Delegate(Ref<T> target, Method method, Number number)
        : call([target, method, number](Args... args) {
              return static_cast<R>(((*target).*method)(number, std::forward<Args>(args)...));
          }),
          id{target, std::bit_cast<std::array<uintptr_t, 2>>(method), static_cast<int>(number)} {}

    template <class T, class Method, class... Number>
    requires std::is_invocable_r_v<R, Method, T&, Number..., Args...> Delegate(T* target, Method method,
                                                                               Number... number)
        : Delegate(Ref<T>(target), method, number...) {}

    template <class F>
    requires(!std::is_same_v<F, Delegate> && std::is_invocable_r_v<R, F&, Args...>) Delegate(F function)
        : call(std::move(function)), id{.closure = DelegateId::NextClosure()} {}

    explicit operator bool() const { return call != nullptr; }

    // An empty delegate does nothing. The callback may overwrite or destroy the delegate that holds it.
    R operator()(Args... args) const {
        if (!call) return R();
        const auto running = call;
        return running(std::forward<Args>(args)...);
    }

    // The method's object has been destroyed.
    bool IsStale() const { return call && id.closure == 0 && !id.target; }

    const DelegateId& Id() const { return id; }
    bool operator==(const Delegate& other) const { return id == other.id; }

private:
    std::function<R(Args...)> call;
    DelegateId id;
};

using Action = Delegate<void()>;

// A list of listeners. Those added or removed during a call count from the next one; destroyed ones are skipped.
template <class... Args>
class Event {
public:
    using Listener = Delegate<void(Args...)>;

    void Add(Listener listener) {
        if (listener) listeners.push_back(std::move(listener));
    }
    void Remove(const Listener& listener) { std::erase(listeners, listener); }
    void Clear() { listeners.clear(); }
    const std::vector<Listener>& Listeners() const { return listeners; }

    void operator()(Args... args) const {
        for (const Listener& listener : std::vector(listeners)) {
            if (!listener.IsStale()) listener(args...);
        }
    }

private:
    std::vector<Listener> listeners;
};

}  // namespace brisken
