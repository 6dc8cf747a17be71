/*
 * Defines the values that a record's keys can hold, and the map from key name to value.
 */
#pragma once

#include <map>
#include <string>
#include <variant>

#include "backend/Date.h"

namespace brisken::backend {

// In degrees.
struct GeoPoint {
    double latitude = 0;
    double longitude = 0;

    bool operator==(const GeoPoint&) const = default;
};

using Value = std::variant<int, std::string, Date, GeoPoint>;

// In the order of Value's alternatives.
enum class ValueType { Integer, Text, Date, GeoPoint };

// A new alternative must take the same place in both lists, or this cast names the wrong type.
inline ValueType TypeOf(const Value& value) {
    return static_cast<ValueType>(value.index());
}

using Fields = std::map<std::string, Value, std::less<>>;

}  // namespace brisken::backend
