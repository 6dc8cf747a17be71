/*
 * Turns queries, changes and replies into JSON and back. The Encode functions build a document
 * with WriteValue and WriteFields; the Decode functions parse the body and pull out members
 * through small readers, each of which throws Refusal when the shape is wrong. DecodeReply alone
 * catches that and turns it into a failed reply. The writers and readers mirror each other, so a
 * change to a member's name or form must be made on both sides.
 */
#include "backend/Wire.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <limits>
#include <nlohmann/json.hpp>

namespace brisken::backend::wire {
namespace {

using Json = nlohmann::json;

// In the order of Condition::Test.
constexpr std::array<std::string_view, 8> TEST_NAMES = {"equal", "notEqual", "in",        "notIn",
                                                        "less",  "atLeast",  "withinBox", "near"};

void Expect(bool holds, std::string_view what) {
    if (!holds) throw Refusal(Status::Malformed, fmt::format("expected {}", what));
}

// A misspelt member must not pass as an absent one: a save without its "objectId" makes a new record.
void ExpectObject(const Json& json, std::initializer_list<std::string_view> members) {
    Expect(json.is_object(), "an object");
    for (const auto& member : json.items()) {
        if (std::ranges::find(members, member.key()) == members.end()) {
            // The quoted name is cut to 40 characters, since the sender chooses its length.
            throw Refusal(Status::Malformed, fmt::format("unknown member \"{:.40}\"", member.key()));
        }
    }
}

// The check must come first, because operator[] on a const object is undefined for an absent key.
// It also fails when the JSON is not an object at all, so callers need no test of their own. The
// result refers into the caller's document, which must outlive it.
const Json& Member(const Json& object, const char* name) {
    Expect(object.contains(name), fmt::format("the member \"{}\"", name));
    return object[name];
}

const Json& ReadArray(const Json& json) {
    Expect(json.is_array(), "an array");
    return json;
}

std::string ReadText(const Json& json) {
    Expect(json.is_string(), "a text");
    return json.get<std::string>();
}

double ReadNumber(const Json& json) {
    Expect(json.is_number(), "a number");
    return json.get<double>();
}

int ReadInteger(const Json& json) {
    using Limits = std::numeric_limits<int>;
    // A double holds every 32-bit integer exactly, so the comparison is sound: 2147483648 is
    // refused here, where get<int> would silently convert it. A number written as 3.0 is refused
    // as well.
    Expect(json.is_number_integer() && ReadNumber(json) >= Limits::min() && ReadNumber(json) <= Limits::max(),
           "a 32-bit integer");
    return json.get<int>();
}

Date ReadDate(const Json& json) {
    const auto date = Date::Parse(ReadText(json));
    Expect(date.has_value(), "a date such as 2027-01-05T10:00:00Z");
    return *date;
}

// The JSON type picks the alternative. A plain string is a text even if it looks like a date; a
// date comes wrapped as {"date": "..."}, and any other object must be a geo point with both
// coordinates.
Value ReadValue(const Json& json) {
    if (json.is_number()) return ReadInteger(json);
    if (json.is_string()) return ReadText(json);
    Expect(json.is_object(), "an integer, a text, a date or a geo point");
    if (json.contains("date")) {
        ExpectObject(json, {"date"});
        return ReadDate(json["date"]);
    }
    ExpectObject(json, {"latitude", "longitude"});
    return GeoPoint{ReadNumber(Member(json, "latitude")), ReadNumber(Member(json, "longitude"))};
}

Fields ReadFields(const Json& json) {
    Expect(json.is_object(), "an object of keys and values");
    Fields fields;
    for (const auto& field : json.items()) fields.emplace(field.key(), ReadValue(field.value()));
    return fields;
}

Condition ReadCondition(const Json& json) {
    ExpectObject(json, {"key", "test", "values"});
    const auto test = std::ranges::find(TEST_NAMES, ReadText(Member(json, "test")));
    Expect(test != TEST_NAMES.end(), "a known test");
    // The position in TEST_NAMES is the enum's value: "in" is found at index 2 and becomes the
    // test numbered 2.
    Condition condition{ReadText(Member(json, "key")), static_cast<Condition::Test>(test - TEST_NAMES.begin())};
    for (const Json& value : ReadArray(Member(json, "values"))) condition.values.push_back(ReadValue(value));
    return condition;
}

// Unlike a request, a record may carry further members; they are ignored. Its two dates are plain
// strings, not the wrapped form that field values use.
Record ReadRecord(const Json& json) {
    Record record;
    record.objectId = ReadText(Member(json, OBJECT_ID));
    record.createDate = ReadDate(Member(json, CREATE_DATE));
    record.updateDate = ReadDate(Member(json, UPDATE_DATE));
    record.fields = ReadFields(Member(json, "fields"));
    return record;
}

// The parser's own message is dropped, since it quotes the body.
Json Parse(std::string_view body) {
    // With false as the last argument the parser reports bad input as a discarded value instead of
    // throwing.
    Json json = Json::parse(body, nullptr, false);
    Expect(!json.is_discarded(), "JSON");
    return json;
}

Json WriteValue(const Value& value) {
    if (const auto* integer = std::get_if<int>(&value)) return *integer;
    if (const auto* text = std::get_if<std::string>(&value)) return *text;
    if (const auto* date = std::get_if<Date>(&value)) return {{"date", date->ToText()}};
    const auto& point = std::get<GeoPoint>(value);
    return {{"latitude", point.latitude}, {"longitude", point.longitude}};
}

Json WriteFields(const Fields& fields) {
    // Starting from an object makes empty fields encode as {}; a default Json would be null, which
    // ReadFields refuses.
    Json json = Json::object();
    for (const auto& [key, value] : fields) json[key] = WriteValue(value);
    return json;
}

std::string DumpRequest(const Json& json) {
    try {
        // dump throws type_error when a string is not valid UTF-8, so the caller sees a Refusal
        // like any other.
        return json.dump();
    } catch (const Json::type_error&) {
        throw Refusal(Status::Malformed, "a text is not UTF-8");
    }
}

}  // namespace

std::string Encode(const Query& query) {
    Json json = {{"class", query.className}, {"limit", query.limit}};
    for (const Condition& condition : query.conditions) {
        // An explicit array keeps an empty value list as [] and not null, which ReadArray would
        // refuse.
        Json values = Json::array();
        for (const Value& value : condition.values) values.push_back(WriteValue(value));
        // The first condition creates "where"; a query without conditions leaves it out, as
        // DecodeQuery allows.
        json["where"].push_back(
            {{"key", condition.key}, {"test", TEST_NAMES[static_cast<int>(condition.test)]}, {"values", values}});
    }
    if (!query.orderKey.empty()) json[query.descending ? "descending" : "ascending"] = query.orderKey;
    return DumpRequest(json);
}

std::string Encode(const Change& change) {
    Json json = {{"class", change.className}, {"set", WriteFields(change.set)}, {"increment", change.increment}};
    // Empty means absent here, and DecodeChange leaves the field empty again when the member is
    // missing.
    if (!change.objectId.empty()) json[OBJECT_ID] = change.objectId;
    if (!change.takeoverCode.empty()) json["takeoverCode"] = change.takeoverCode;
    return DumpRequest(json);
}

std::string Encode(const Reply& reply) {
    Json json = reply.IsOk() ? Json{{"records", Json::array()}} : Json{{"reason", reply.reason}};
    for (const Record& record : reply.records) {
        Json& written = json["records"].emplace_back();
        written[OBJECT_ID] = record.objectId;
        written[CREATE_DATE] = record.createDate.ToText();
        written[UPDATE_DATE] = record.updateDate.ToText();
        written["fields"] = WriteFields(record.fields);
    }
    // Bytes that are not UTF-8 are written as the replacement character, so one bad stored text
    // does not make the whole reply fail. The -1 gives compact output on one line.
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

Query DecodeQuery(std::string_view body) {
    const Json json = Parse(body);
    ExpectObject(json, {"class", "where", "ascending", "descending", "limit"});
    Expect(!json.contains("ascending") || !json.contains("descending"), "one order");
    // Only the class is required. Members that are absent leave the query as its constructor made
    // it.
    Query query(ReadText(Member(json, "class")));
    if (json.contains("where")) {
        for (const Json& condition : ReadArray(json["where"])) query.conditions.push_back(ReadCondition(condition));
    }
    if (json.contains("ascending")) query.Ascending(ReadText(json["ascending"]));
    if (json.contains("descending")) query.Descending(ReadText(json["descending"]));
    if (json.contains("limit")) query.Limit(ReadInteger(json["limit"]));
    return query;
}

Change DecodeChange(std::string_view body) {
    const Json json = Parse(body);
    ExpectObject(json, {"class", OBJECT_ID, "set", "increment", "takeoverCode"});
    Change change{ReadText(Member(json, "class"))};
    if (json.contains(OBJECT_ID)) change.objectId = ReadText(json[OBJECT_ID]);
    if (json.contains("set")) change.set = ReadFields(json["set"]);
    if (json.contains("increment")) {
        for (const Json& key : ReadArray(json["increment"])) change.increment.insert(ReadText(key));
    }
    if (json.contains("takeoverCode")) change.takeoverCode = ReadText(json["takeoverCode"]);
    return change;
}

// The HTTP status decides which member is read, "records" or "reason". If a 502 arrives with an
// HTML page, Parse throws and the caller gets Status::Failed with a reason that begins "unreadable
// answer (HTTP 502)".
Reply DecodeReply(int httpStatus, std::string_view body) {
    try {
        const Json json = Parse(body);
        Reply reply{static_cast<Status>(httpStatus)};
        if (reply.IsOk()) {
            for (const Json& record : ReadArray(Member(json, "records"))) reply.records.push_back(ReadRecord(record));
        } else {
            reply.reason = ReadText(Member(json, "reason"));
        }
        return reply;
    } catch (const Refusal& refusal) {
        return {Status::Failed, fmt::format("unreadable answer (HTTP {}): {}", httpStatus, refusal.what())};
    }
}

}  // namespace brisken::backend::wire
