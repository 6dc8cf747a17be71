#pragma once

#include <string_view>
#include <utility>

#include "engine/scene/Delegate.h"

namespace brisken {

// Stands in for a phone's permission prompt. The desktop grants everything, on the next frame.
class Permissions {
public:
    bool isAvailable = true;

    void CheckPermission(std::string_view /*name*/, Delegate<void(std::string_view)> onAnswer) {
        waiting.Add(std::move(onAnswer));
    }
    void Step() { std::exchange(waiting, {})("true"); }

private:
    Event<std::string_view> waiting;
};

}  // namespace brisken
