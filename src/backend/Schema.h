#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "backend/Value.h"

namespace brisken::backend {

enum class KeyRole {
    Plain,
    System,    // written by the store alone
    Secret,    // stored hashed, matched only by equality, never returned
    Identity,  // says what a ranking record is about; fixed once the record exists
    Counter,   // shared by all clients; only ever raised once the record exists
};

struct Key {
    std::string name;
    ValueType type = ValueType::Integer;
    KeyRole role = KeyRole::Plain;
};

enum class ClassId { ServerData, UserData, ProfileRanking, DailyRanking };

// The shape of one record class. A name in a request only ever selects an entry here; SQL is made from the entry.
struct Schema {
    ClassId id;
    std::string name;
    std::vector<Key> keys;

    static const std::vector<Schema>& All();

    // Both throw Refusal for an unknown name.
    static const Schema& Named(std::string_view name);
    const Key& KeyNamed(std::string_view keyName) const;
};

inline constexpr int DAYS_IN_LONGEST_MONTH = 31;

// The key of a DailyRanking record that counts the wins on one day of the month.
inline std::string DayCounterKey(int day) {
    return std::to_string(day) + "days";
}

}  // namespace brisken::backend
