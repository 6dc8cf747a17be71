/*
 * Runs an action once after a wait, in a routine that the component itself starts.
 */
#include "frame/BehaviourBase.h"

namespace brisken {
namespace {

Routine ExecAfter(float wait, Action action) {
    co_await Seconds(wait);
    action();
}

}  // namespace

void BehaviourBase::WaitAfterExec(float wait, Action action) {
    StartRoutine(ExecAfter(wait, std::move(action)));
}

}  // namespace brisken
