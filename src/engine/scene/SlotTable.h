/*
 * Stores heap objects in reusable slots and gives out handles of index and generation. Reserve
 * takes a slot, Fill puts the object in, and Erase makes the slot vacant again. Objects stay at
 * their address when the table grows.
 */
#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Handle.h"

namespace brisken {

namespace detail {
uint32_t NextGeneration();
}

// Owns objects and finds them by handle.
template <class T>
class SlotTable {
public:
    // The handle is known before the object exists, and tests as empty until Fill.
    detail::Handle Reserve() {
        if (vacant.empty()) {
            vacant.push_back(static_cast<uint32_t>(slots.size()));
            slots.emplace_back();
        }
        const uint32_t index = vacant.back();
        vacant.pop_back();
        slots[index].generation = detail::NextGeneration();
        return {index, slots[index].generation};
    }

    T& Fill(const detail::Handle& handle, T* object) {
        slots[handle.index].object.reset(object);
        return *object;
    }

    void Erase(detail::Handle handle) {
        // Held until the function returns, so the destructor runs when the slot is already vacant
        // and its handle finds nothing.
        const auto object = std::move(slots[handle.index].object);
        slots[handle.index].generation = 0;
        vacant.push_back(handle.index);
    }

    T* Find(const detail::Handle& handle) const {
        // If slot 3 was reused and its generation went from 17 to 42, the old handle {3, 17} finds
        // null.
        if (handle.index >= slots.size() || slots[handle.index].generation != handle.generation) return nullptr;
        return slots[handle.index].object.get();
    }

    // Slots that are reserved but not yet filled count too.
    int Count() const { return static_cast<int>(slots.size() - vacant.size()); }

private:
    struct Slot {
        std::unique_ptr<T> object;
        uint32_t generation = 0;
    };

    std::vector<Slot> slots;
    std::vector<uint32_t> vacant;
};

}  // namespace brisken
