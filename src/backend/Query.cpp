/*
 * Builds up a query by chained calls, each of which returns the query it changed. Conditions are
 * added to a list, while order and limit are single fields, where a later call replaces an earlier
 * one. Nothing is checked or run here.
 */
#include "backend/Query.h"

namespace brisken::backend {

Query& Query::Equal(std::string key, Value value) {
    conditions.push_back({std::move(key), Condition::Test::Equal, {std::move(value)}});
    return *this;
}

Query& Query::NotEqual(std::string key, Value value) {
    conditions.push_back({std::move(key), Condition::Test::NotEqual, {std::move(value)}});
    return *this;
}

Query& Query::In(std::string key, std::vector<Value> values) {
    conditions.push_back({std::move(key), Condition::Test::In, std::move(values)});
    return *this;
}

Query& Query::NotIn(std::string key, std::vector<Value> values) {
    conditions.push_back({std::move(key), Condition::Test::NotIn, std::move(values)});
    return *this;
}

Query& Query::Less(std::string key, Value value) {
    conditions.push_back({std::move(key), Condition::Test::Less, {std::move(value)}});
    return *this;
}

Query& Query::AtLeast(std::string key, Value value) {
    conditions.push_back({std::move(key), Condition::Test::AtLeast, {std::move(value)}});
    return *this;
}

Query& Query::WithinBox(std::string key, GeoPoint southWest, GeoPoint northEast) {
    // South-west goes first. The two corners carry no labels, so whoever reads the condition has
    // to rely on this order.
    conditions.push_back({std::move(key), Condition::Test::WithinBox, {southWest, northEast}});
    return *this;
}

Query& Query::Near(std::string key, GeoPoint point) {
    conditions.push_back({std::move(key), Condition::Test::Near, {point}});
    return *this;
}

Query& Query::Ascending(std::string key) {
    // Ascending and Descending share one key, so only the last of them counts.
    orderKey = std::move(key);
    descending = false;
    return *this;
}

Query& Query::Descending(std::string key) {
    orderKey = std::move(key);
    descending = true;
    return *this;
}

Query& Query::Limit(int count) {
    limit = count;
    return *this;
}

}  // namespace brisken::backend
