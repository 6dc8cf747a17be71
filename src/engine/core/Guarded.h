#pragma once

#include <exception>

#include "engine/core/Log.h"

namespace brisken {

// Runs one callback of the game. A failure costs that callback alone, and gives false.
template <class Callback>
bool Guarded(Callback&& callback) {
    try {
        callback();
        return true;
    } catch (const std::exception& error) {
        Log::Fault(error.what());
        return false;
    }
}

}  // namespace brisken
