#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"

namespace brisken {

// Resumes routines and makes delayed calls, each in the order in which they were started.
class Scheduler {
public:
    enum class Phase { PhysicsStep, Frame, EndOfFrame };

    RoutineId Start(Component& owner, Routine routine);
    void Stop(RoutineId id);
    void StopAllOf(Component& owner);
    // Ends the routines of every object that is no longer active.
    void StopInactive();
    bool IsRunning(RoutineId id) const;

    // The call is made as long as its owner, or else its node, exists.
    void CallAfter(Node node, Ref<Component> owner, float seconds, Action action);
    // With a null action, this covers all of the owner's calls.
    void CancelCalls(const Component& owner, const Action* action);

    void Run(Phase phase);
    void Clear();

private:
    struct Running {
        RoutineId id;
        Ref<Component> owner;
        Routine routine;
        const Wait* wait = nullptr;
        int64_t sinceFrame = 0;
        double dueTime = 0;
        bool ended = false;
    };
    struct Call {
        Node node;
        Ref<Component> owner;
        int64_t sinceFrame;
        double dueTime;
        Action action;  // empty once made or cancelled

        bool Matches(const Component& component, const Action* wanted) const;
    };

    static bool IsDue(const Running& running, Phase phase);
    static void Resume(Running& running);
    void MakeDueCalls();

    std::vector<std::unique_ptr<Running>> routines;
    std::vector<Call> calls;
    uint64_t lastId = 0;
};

}  // namespace brisken
