/*
 * Resumes nested routines from the inside out: a caller continues once the routine it awaits has
 * ended.
 */
#include "engine/scene/Routine.h"

namespace brisken {

const Wait* Routine::Resume() {
    promise_type* promise = &frame.promise();
    if (promise->awaited) {
        if (const Wait* wait = promise->awaited->Resume()) return wait;
        promise->awaited = nullptr;
    }

    frame.resume();
    if (promise->error) std::rethrow_exception(promise->error);
    if (frame.done()) return nullptr;

    while (promise->awaited) promise = &promise->awaited->frame.promise();
    // The pending wait is stored in the innermost routine's promise.
    return &promise->wait;
}

}  // namespace brisken
