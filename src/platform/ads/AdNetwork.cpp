/*
 * Queues a network's answers and runs them, each under a guard, when they are next delivered.
 */
#include "platform/ads/AdNetwork.h"

#include <utility>

#include "engine/core/Guarded.h"

namespace brisken {

void AdNetwork::DeliverAnswers() {
    // The list is emptied before the loop, so an answer may queue another, which then waits for
    // the next delivery.
    for (const auto& answer : std::exchange(answers, {})) Guarded(answer);
}

void AdNetwork::Request(std::function<void()> succeed, std::function<void()> fail) {
    Later([this, succeed, fail] {
        if (condition == Condition::Working) succeed();
        if (condition == Condition::Failing && fail) fail();
    });
}

}  // namespace brisken
