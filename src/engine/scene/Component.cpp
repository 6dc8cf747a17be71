/*
 * Passes a component's requests on to the World: enabling and removal go to the world itself,
 * routines and delayed calls to its scheduler.
 */
#include "engine/scene/Component.h"

#include "engine/scene/World.h"

namespace brisken {

void Component::SetEnabled(bool enable) {
    enabled = enable;
    // While node is empty, as in the constructor, just the flag is stored.
    if (node) World::Get().RefreshLive(*this);
}

void Component::Remove() {
    World::Get().QueueDestroy(*this);
}

RoutineId Component::StartRoutine(Routine routine) {
    return World::Get().scheduler.Start(*this, std::move(routine));
}

void Component::StopRoutine(RoutineId id) {
    World::Get().scheduler.Stop(id);
}

void Component::StopAllRoutines() {
    World::Get().scheduler.StopAllOf(*this);
}

bool Component::IsRunning(RoutineId id) const {
    return World::Get().scheduler.IsRunning(id);
}

void Component::CallAfter(float seconds, Action action) {
    World::Get().scheduler.CallAfter(node, this, seconds, std::move(action));
}

void Component::CancelCall(const Action& action) {
    World::Get().scheduler.CancelCalls(*this, &action);
}

void Component::CancelAllCalls() {
    World::Get().scheduler.CancelCalls(*this, nullptr);
}

std::vector<Component*> detail::ActiveComponents() {
    std::vector<Component*> found;
    for (NodeData* root : World::Get().Roots()) {
        root->Walk(false, [&](NodeData& node) {
            // Walk tests the activeSelf of children but visits the root regardless, so a
            // switched-off root has to be caught here.
            if (node.active) found.insert(found.end(), node.components.begin(), node.components.end());
        });
    }
    return found;
}

}  // namespace brisken
