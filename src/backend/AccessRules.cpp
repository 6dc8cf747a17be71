#include "backend/AccessRules.h"

#include <algorithm>

#include "backend/Reply.h"

namespace brisken::backend {
namespace {

void Allow(bool allowed, const char* rule) {
    if (!allowed) throw Refusal(Status::Forbidden, rule);
}

// Saving "field" is how a client reads the server's clock.
bool OnlyReadsClock(const Change& change) {
    return change.increment.empty() && change.set.size() == change.set.count("field");
}

bool IsWinRatio(const Fields::value_type& field) {
    if (field.first != "battleWinPercentage") return false;
    const auto& ratio = std::get<GeoPoint>(field.second);
    return ratio.latitude >= 0 && ratio.latitude <= 1 && ratio.longitude == 0;
}

// The player's client reports a battle for both sides. A report always names the ratio or a tally; a save that names
// nothing would only stamp the other player's update date.
bool OnlyReportsBattle(const Change& change) {
    const auto isTally = [](const std::string& key) { return key == "battleWin" || key == "battleLose"; };
    const bool namesNothing = change.increment.empty() && change.set.empty();
    return !namesNothing && change.increment.size() <= 1 && std::ranges::all_of(change.increment, isTally) &&
           std::ranges::all_of(change.set, IsWinRatio);
}

// Otherwise the first to make a day's or a player's record could start it at any count, a negative one included.
bool CountsAtMostOneWin(const Schema& schema, const Change& change) {
    return std::ranges::all_of(change.set, [&](const Fields::value_type& field) {
        const bool isCounter = schema.KeyNamed(field.first).role == KeyRole::Counter;
        return !isCounter || field.second == Value(0) || field.second == Value(1);
    });
}

bool RaisesOnlyCounters(const Schema& schema, const Change& change) {
    return std::ranges::all_of(change.increment,
                               [&](const std::string& key) { return schema.KeyNamed(key).role == KeyRole::Counter; });
}

bool KeepsRankingHistory(const Schema& schema, const Change& change, const Record& stored) {
    return std::ranges::all_of(change.set, [&](const Fields::value_type& field) {
        const KeyRole role = schema.KeyNamed(field.first).role;
        if (role != KeyRole::Identity) return role != KeyRole::Counter;
        const auto before = stored.fields.find(field.first);
        return before != stored.fields.end() && before->second == field.second;
    });
}

}  // namespace

void AuthoriseCreate(const Schema& schema, const Change& change) {
    Allow(schema.id != ClassId::ServerData, "ServerData is kept by the operator");
    Allow(RaisesOnlyCounters(schema, change) && CountsAtMostOneWin(schema, change),
          "a new record's counts start at 0 or 1");
}

void AuthoriseUpdate(const Schema& schema, const Change& change, const Record& stored, bool isOwner) {
    switch (schema.id) {
        case ClassId::ServerData: return Allow(OnlyReadsClock(change), "ServerData is kept by the operator");
        case ClassId::UserData:
            return Allow(isOwner || OnlyReportsBattle(change), "this player belongs to another installation");
        case ClassId::ProfileRanking:
        case ClassId::DailyRanking:
            return Allow(RaisesOnlyCounters(schema, change) && KeepsRankingHistory(schema, change, stored),
                         "a ranking record's counts can only be raised");
    }
}

}  // namespace brisken::backend
