/*
 * Refuses a query or change that does not fit the schema or the size limits, by throwing Refusal
 * at the first rule it breaks. Both Validate overloads look up each named key in the schema and
 * pass its values to ValidateValue; queries go through ValidateCondition, which first checks that
 * the test suits the key. The checks alter nothing and keep no state.
 */
#include "backend/Validation.h"

#include <fmt/core.h>

#include <bit>
#include <cmath>

#include "backend/Reply.h"

namespace brisken::backend {
namespace {

using Test = Condition::Test;

constexpr std::size_t MAX_TEXT_BYTES = 2048;
constexpr std::size_t MAX_CONDITIONS = 16;
constexpr std::size_t MAX_LIST_VALUES = 1000;

void Require(bool holds, const Key& key, std::string_view complaint, Status status = Status::Malformed) {
    if (!holds) throw Refusal(status, fmt::format("\"{}\" {}", key.name, complaint));
}

bool IsUtf8(std::string_view text) {
    // Indexed by sequence length: the smallest code point that needs that many bytes. It catches
    // overlong forms: C0 80 has length 2 but decodes to 0, below 0x80.
    constexpr char32_t LOWEST_OF_LENGTH[] = {0, 0, 0x80, 0x800, 0x10000};
    for (std::size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at++]);
        const int length = std::countl_one(lead);
        if (length == 0) continue;
        // A single leading one bit marks a continuation byte, which cannot start a character.
        if (length == 1 || length > 4) return false;
        // The mask keeps the lead byte's payload. For E2 82 AC the length is 3 and the mask 0x0F,
        // so code goes 0x2, 0x82, 0x20AC.
        char32_t code = lead & (0x7F >> length);
        for (int i = 1; i < length; ++i, ++at) {
            // The end is tested first, so a text cut off inside a character is refused, not read
            // past its end.
            if (at == text.size() || (text[at] & 0xC0) != 0x80) return false;
            code = code << 6 | (text[at] & 0x3F);
        }
        const bool isSurrogate = code >= 0xD800 && code <= 0xDFFF;
        if (code < LOWEST_OF_LENGTH[length] || code > 0x10FFFF || isSurrogate) return false;
    }
    return true;
}

void ValidateValue(const Key& key, const Value& value) {
    Require(TypeOf(value) == key.type, key, "holds another type");
    if (const auto* text = std::get_if<std::string>(&value)) {
        Require(text->size() <= MAX_TEXT_BYTES, key, "is too long", Status::TooLarge);
        Require(IsUtf8(*text), key, "is not UTF-8");
    } else if (const auto* date = std::get_if<Date>(&value)) {
        Require(date->IsValid(), key, "lies outside the years 1 to 9999");
    } else if (const auto* point = std::get_if<GeoPoint>(&value)) {
        // A NaN coordinate fails these comparisons too, so it is refused.
        Require(std::abs(point->latitude) <= 90 && std::abs(point->longitude) <= 180, key, "is not on the globe");
    }
}

void ValidateCondition(const Key& key, const Condition& condition) {
    const Test test = condition.test;
    const std::size_t count = condition.values.size();
    Require(key.role != KeyRole::Secret || test == Test::Equal, key, "is matched only by equality", Status::Forbidden);
    // Both sides must agree: a geo point takes only these two tests, and no other key takes them.
    Require((key.type == ValueType::GeoPoint) == (test == Test::WithinBox || test == Test::Near), key,
            "does not take this test");
    // An empty list passes; only the upper bound is checked.
    if (test == Test::In || test == Test::NotIn) {
        Require(count <= MAX_LIST_VALUES, key, "is given too many values", Status::TooLarge);
    } else {
        Require(count == (test == Test::WithinBox ? 2 : 1), key, "is given the wrong number of values");
    }
    for (const Value& value : condition.values) ValidateValue(key, value);
}

}  // namespace

void Validate(const Schema& schema, const Query& query) {
    if (query.limit < 1 || query.limit > Query::MAX_LIMIT) {
        throw Refusal(Status::Malformed, fmt::format("the limit must be 1 to {}", Query::MAX_LIMIT));
    }
    if (query.conditions.size() > MAX_CONDITIONS) throw Refusal(Status::TooLarge, "too many conditions");

    int orders = 0;
    for (const Condition& condition : query.conditions) {
        ValidateCondition(schema.KeyNamed(condition.key), condition);
        // Near sorts by distance, so it counts as an order: two Near conditions, or one beside an
        // order key, are refused below.
        if (condition.test == Test::Near) ++orders;
    }
    if (!query.orderKey.empty()) {
        const Key& key = schema.KeyNamed(query.orderKey);
        Require(key.role != KeyRole::Secret, key, "is matched only by equality", Status::Forbidden);
        Require(key.type != ValueType::GeoPoint, key, "has no order");
        ++orders;
    }
    if (orders > 1) throw Refusal(Status::Malformed, "a query takes one order, by key or by distance");
}

void Validate(const Schema& schema, const Change& change) {
    for (const auto& [name, value] : change.set) {
        const Key& key = schema.KeyNamed(name);
        Require(key.role != KeyRole::System, key, "is written by the backend");
        ValidateValue(key, value);
        // std::get relies on the schema giving secret keys the type Text; ValidateValue has just
        // matched the value to that type.
        if (key.role == KeyRole::Secret) Require(!std::get<std::string>(value).empty(), key, "is empty");
    }
    for (const std::string& name : change.increment) {
        const Key& key = schema.KeyNamed(name);
        Require(key.type == ValueType::Integer, key, "is not an integer");
        Require(!change.set.contains(name), key, "is both set and raised");
    }
}

}  // namespace brisken::backend
