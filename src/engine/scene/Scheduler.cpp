/*
 * Keeps routines and delayed calls in two lists and advances them whenever Run is called for a
 * phase. Resume takes a routine up to its next wait, and IsDue later decides whether that wait is
 * over. Callbacks may start, stop or cancel entries while a list is being walked, so the walks go
 * by index, and stopping or cancelling only flags an entry until the end of a walk erases it.
 */
#include "engine/scene/Scheduler.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/scene/World.h"

namespace brisken {

RoutineId Scheduler::Start(Component& owner, Routine routine) {
    if (!owner.node.IsActive()) {
        Log::Warning("a routine cannot start on the inactive object " + owner.node.Name());
        return RoutineId::None;
    }
    const RoutineId id{++lastId};
    // The first stretch of the routine runs before Start returns. Running lives on the heap, so
    // the reference that Run holds survives when this grows the list.
    Resume(*routines.emplace_back(new Running{id, &owner, std::move(routine)}));
    return id;
}

// An ended routine may be the one that is executing, so its frame is only freed by Run.
void Scheduler::Stop(RoutineId id) {
    for (const auto& running : routines) running->ended |= running->id == id;
}

void Scheduler::StopAllOf(Component& owner) {
    for (const auto& running : routines) running->ended |= running->owner.Get() == &owner;
}

void Scheduler::StopInactive() {
    for (const auto& running : routines) running->ended |= !running->owner || !running->owner->node.IsActive();
}

bool Scheduler::IsRunning(RoutineId id) const {
    return std::ranges::any_of(routines, [id](const auto& running) { return running->id == id && !running->ended; });
}

void Scheduler::CallAfter(Node node, Ref<Component> owner, float seconds, Action action) {
    calls.push_back({node, owner, Time::Frame(), Time::Elapsed() + seconds - Time::ROUNDING, std::move(action)});
}

bool Scheduler::Call::Matches(const Component& component, const Action* wanted) const {
    // An entry already made or cancelled has an empty action and matches nothing.
    return action && owner.Get() == &component && (!wanted || action == *wanted);
}

void Scheduler::CancelCalls(const Component& owner, const Action* action) {
    for (Call& call : calls) {
        if (call.Matches(owner, action)) call.action = nullptr;
    }
}

void Scheduler::Run(Phase phase) {
    if (phase == Phase::Frame) MakeDueCalls();

    // The count is taken first, so a routine started during this pass waits for the next Run.
    for (size_t i = 0, count = routines.size(); i < count; ++i) {
        Running& running = *routines[i];
        bool isDue = false;
        // A condition that throws would throw again in every frame.
        if (!running.ended && !Guarded([&] { isDue = IsDue(running, phase); })) running.ended = true;
        if (isDue) Resume(running);
    }
    std::erase_if(routines, [](const auto& running) { return running->ended; });
}

void Scheduler::Clear() {
    routines.clear();
    calls.clear();
}

bool Scheduler::IsDue(const Running& running, Phase phase) {
    const bool isLaterFrame = phase == Phase::Frame && Time::Frame() > running.sinceFrame;
    switch (running.wait->kind) {
        case Wait::Kind::Frame: return isLaterFrame;
        case Wait::Kind::Seconds: return isLaterFrame && Time::Elapsed() >= running.dueTime;
        case Wait::Kind::RealSeconds: return isLaterFrame && Time::UnscaledElapsed() >= running.dueTime;
        case Wait::Kind::Condition: return isLaterFrame && running.wait->condition();
        // There is no frame check here: with three physics steps in one frame, a routine can
        // resume three times.
        case Wait::Kind::PhysicsStep: return phase == Phase::PhysicsStep;
        case Wait::Kind::EndOfFrame: return phase == Phase::EndOfFrame;
    }
    return false;
}

void Scheduler::Resume(Running& running) {
    // Cleared first, so a routine that throws is left without a wait and ends like one that has
    // finished.
    running.wait = nullptr;
    Guarded([&] { running.wait = running.routine.Resume(); });
    if (!running.wait) {
        running.ended = true;
        return;
    }
    const double now = running.wait->kind == Wait::Kind::RealSeconds ? Time::UnscaledElapsed() : Time::Elapsed();
    running.sinceFrame = Time::Frame();
    // At 10 seconds elapsed, a wait of 0.5 is due from 10.5 less the rounding margin.
    running.dueTime = now + running.wait->seconds - Time::ROUNDING;
}

void Scheduler::MakeDueCalls() {
    for (size_t i = 0, count = calls.size(); i < count; ++i) {
        Call& call = calls[i];
        if (!call.node || Time::Frame() == call.sinceFrame || Time::Elapsed() < call.dueTime) continue;
        // The action is moved out before it runs, because it may add calls and so invalidate the
        // reference.
        Guarded(std::exchange(call.action, nullptr));
    }
    std::erase_if(calls, [](const Call& call) { return !call.action || !call.node; });
}

}  // namespace brisken
