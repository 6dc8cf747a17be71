#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace brisken {

// What a routine waits for. Every wait but Until gives up the rest of the frame step that began it.
struct Wait {
    enum class Kind { Frame, Seconds, RealSeconds, Condition, PhysicsStep, EndOfFrame };

    Kind kind = Kind::Frame;
    float seconds = 0;
    std::function<bool()> condition;
};

inline Wait NextFrame() {
    return {};
}
// On the game clock. 0 ends on the next frame, also at time scale 0.
inline Wait Seconds(float seconds) {
    return {Wait::Kind::Seconds, seconds};
}
inline Wait RealSeconds(float seconds) {
    return {Wait::Kind::RealSeconds, seconds};
}
// Does not wait at all when the condition already holds.
inline Wait Until(std::function<bool()> condition) {
    return {Wait::Kind::Condition, 0, std::move(condition)};
}
inline Wait PhysicsStep() {
    return {Wait::Kind::PhysicsStep};
}
// After this frame has been drawn.
inline Wait EndOfFrame() {
    return {Wait::Kind::EndOfFrame};
}

// A timed sequence. Hand it to Component::StartRoutine, or co_await it from another routine.
// Take its arguments by value and never write one as a capturing lambda: both dangle after the first wait.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct promise_type {
        Wait wait;
        Routine* awaited = nullptr;  // lives in this routine's frame
        std::exception_ptr error;

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };

    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, {})) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine() {
        if (frame) frame.destroy();
    }

    // Runs to the next wait. Returns that wait, or null at the end.
    const Wait* Resume();

    bool await_ready() { return Resume() == nullptr; }
    void await_suspend(Frame caller) { caller.promise().awaited = this; }
    void await_resume() {}

private:
    explicit Routine(Frame frame) : frame(frame) {}

    Frame frame;
};

struct WaitAwaiter {
    Wait& wait;

    bool await_ready() const { return wait.kind == Wait::Kind::Condition && wait.condition(); }
    void await_suspend(Routine::Frame frame) { frame.promise().wait = std::move(wait); }
    void await_resume() {}
};
inline WaitAwaiter operator co_await(Wait&& wait) {
    return {wait};
}

// Names a started routine, to stop it or ask after it.
enum class RoutineId : uint64_t { None };

}  // namespace brisken
