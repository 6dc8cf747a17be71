/*
 * Keeps two views of one record in step: the values that reads see, and the pending change that
 * the next save sends. Set and Increment write to both, so the game reads back its own unsaved
 * values, and they keep a key from being both set and incremented in one save.
 */
#include "platform/backend/BackendObject.h"

#include <limits>

namespace brisken {
namespace {

template <class T>
bool ReadField(const backend::Record& record, std::string_view key, T& value) {
    const T* held = record.Find<T>(key);
    if (held) value = *held;
    return held != nullptr;
}

}  // namespace

bool BackendObject::Read(std::string_view key, int& value) const {
    return ReadField(record, key, value);
}

bool BackendObject::Read(std::string_view key, std::string& value) const {
    return ReadField(record, key, value);
}

bool BackendObject::Read(std::string_view key, backend::GeoPoint& value) const {
    return ReadField(record, key, value);
}

bool BackendObject::Read(std::string_view key, DateTime& value) const {
    const auto* date = record.Find<backend::Date>(key);
    if (date) value = DateTime(date->ticks);
    return date != nullptr;
}

void BackendObject::Set(std::string_view key, backend::Value value) {
    const std::string name(key);
    record.fields[name] = value;
    unsaved.set[name] = std::move(value);
    unsaved.increment.erase(name);
}

void BackendObject::Increment(std::string_view key) {
    const std::string name(key);
    int count = 0;
    Read(name, count);
    if (count < std::numeric_limits<int>::max()) ++count;

    // A value set but not yet saved absorbs the increment: a key set to 5 and then incremented
    // goes out as a plain 6.
    if (unsaved.set.contains(name)) {
        Set(name, count);
    } else if (unsaved.increment.insert(name).second) {
        // Only the first insert reports success, so with several calls before a save the local
        // copy goes from 4 to 5 and stays there.
        record.fields[name] = count;
    }
}

}  // namespace brisken
