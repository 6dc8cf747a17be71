#pragma once

#include <string>
#include <vector>

#include "backend/Value.h"

namespace brisken::backend {

struct Condition {
    enum class Test { Equal, NotEqual, In, NotIn, Less, AtLeast, WithinBox, Near };

    std::string key;
    Test test = Test::Equal;
    std::vector<Value> values;
};

// Asks for the records of one class that meet every condition. A record without the key fails a comparison.
struct Query {
    static constexpr int MAX_LIMIT = 1000;

    std::string className;
    std::vector<Condition> conditions;
    std::string orderKey;
    bool descending = false;
    int limit = 100;

    explicit Query(std::string name = {}) : className(std::move(name)) {}

    Query& Equal(std::string key, Value value);
    Query& NotEqual(std::string key, Value value);
    Query& In(std::string key, std::vector<Value> values);
    Query& NotIn(std::string key, std::vector<Value> values);
    Query& Less(std::string key, Value value);
    Query& AtLeast(std::string key, Value value);
    // The edges belong to the box, so it may have no width.
    Query& WithinBox(std::string key, GeoPoint southWest, GeoPoint northEast);
    // Orders the answer by distance over the globe, nearest first.
    Query& Near(std::string key, GeoPoint point);

    Query& Ascending(std::string key);
    Query& Descending(std::string key);
    Query& Limit(int count);
};

}  // namespace brisken::backend
