/*
 * Defines the four classes of record the backend knows, with the type and role of each key, and
 * looks them up by name. The tables are built once and then only read. A lookup that finds nothing
 * throws a Refusal, so callers either get a valid reference or do not go on. The access rules
 * consult the roles given here.
 */
#include "backend/Schema.h"

#include <fmt/core.h>

#include <algorithm>
#include <span>

#include "backend/RankingKeys.h"
#include "backend/Reply.h"

namespace brisken::backend {
namespace {

constexpr std::string_view PROFILE_NUMBERS[] = {
    "kindPen", "penColor", "gender",   "age",         "subject",   "club",       "address",
    "tactics", "achieve1", "achieve2", "achieveLink", "battleWin", "battleLose",
};

// Puts the three system keys in front of the class's own, so that a lookup by name finds them in
// every class.
Schema MakeSchema(ClassId id, std::string name, std::initializer_list<Key> keys) {
    Schema schema{id, std::move(name)};
    schema.keys = {
        {OBJECT_ID, ValueType::Text, KeyRole::System},
        {CREATE_DATE, ValueType::Date, KeyRole::System},
        {UPDATE_DATE, ValueType::Date, KeyRole::System},
    };
    schema.keys.insert(schema.keys.end(), keys);
    return schema;
}

void AddIntegers(Schema& schema, std::span<const std::string_view> names, KeyRole role) {
    for (std::string_view name : names) schema.keys.push_back({std::string(name), ValueType::Integer, role});
}

Schema ServerData() {
    return MakeSchema(ClassId::ServerData, "ServerData",
                      {
                          {"android_status"},
                          {"android_version"},
                          {"android_message", ValueType::Text},
                          {"iOS_status"},
                          {"iOS_version"},
                          {"iOS_message", ValueType::Text},
                          {"appNum"},
                          {"appTextNum"},
                          {"nativeNum"},
                          {"showAppData", ValueType::Text},
                          {"showNativeData", ValueType::Text},
                          {"field"},
                      });
}

Schema UserData() {
    Schema schema = MakeSchema(ClassId::UserData, "UserData",
                               {
                                   {"userName", ValueType::Text},
                                   {"takeoverId", ValueType::Text, KeyRole::Secret},
                                   {"userStatus"},
                                   {"battleWinPercentage", ValueType::GeoPoint},
                                   {"battleChallenged"},
                                   {"editableTime", ValueType::Date},
                                   {"loginTime", ValueType::Date},
                                   {"platform"},
                                   {"noBattle"},
                                   {"geoPoint", ValueType::GeoPoint},
                               });
    // Plain, battleWin and battleLose included, so the rule that a new record's counts start at 0
    // or 1 does not cover them.
    AddIntegers(schema, PROFILE_NUMBERS, KeyRole::Plain);
    return schema;
}

Schema ProfileRanking() {
    // The day is an Identity key: an update may name it only with the value already stored.
    Schema schema =
        MakeSchema(ClassId::ProfileRanking, "ProfileRanking", {{"day", ValueType::Text, KeyRole::Identity}});
    AddIntegers(schema, ADDRESS_KEYS, KeyRole::Counter);
    AddIntegers(schema, SUBJECT_KEYS, KeyRole::Counter);
    AddIntegers(schema, CLUB_KEYS, KeyRole::Counter);
    return schema;
}

Schema DailyRanking() {
    Schema schema = MakeSchema(ClassId::DailyRanking, "DailyRanking",
                               {
                                   {"userId", ValueType::Text, KeyRole::Identity},
                                   {"month", ValueType::Text, KeyRole::Identity},
                                   {"userName", ValueType::Text},
                               });
    // An update may set these to new values but not raise them by increment, which is kept for
    // counters.
    AddIntegers(schema, PROFILE_NUMBERS, KeyRole::Plain);
    // The class has a counter for each day of the longest month, whatever month a record is for. A
    // new record may set one to 0 or 1; after that it can only be raised.
    for (int day = 1; day <= DAYS_IN_LONGEST_MONTH; ++day) {
        schema.keys.push_back({DayCounterKey(day), ValueType::Integer, KeyRole::Counter});
    }
    return schema;
}

}  // namespace

const std::vector<Schema>& Schema::All() {
    // Built on the first call, and once even with several threads. The list is not changed after
    // that, so references into it stay good while the program runs.
    static const std::vector<Schema> all = {ServerData(), UserData(), ProfileRanking(), DailyRanking()};
    return all;
}

const Schema& Schema::Named(std::string_view name) {
    const auto schema = std::ranges::find(All(), name, &Schema::name);
    // At most 40 characters of the name are quoted, so an overlong one cannot swell the message.
    if (schema == All().end()) throw Refusal(Status::Malformed, fmt::format("there is no class \"{:.40}\"", name));
    return *schema;
}

// Throws for an unknown key, which lets the access rules use the role straight away without a
// check of their own.
const Key& Schema::KeyNamed(std::string_view keyName) const {
    const auto key = std::ranges::find(keys, keyName, &Key::name);
    if (key == keys.end()) throw Refusal(Status::Malformed, fmt::format("{} has no key \"{:.40}\"", name, keyName));
    return *key;
}

}  // namespace brisken::backend
