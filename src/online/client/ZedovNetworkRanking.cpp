/*
 * Counts battle wins on the backend and turns the counters into ranking lists. One record per day
 * holds wins by the winner's address, subject and club; another kind, one per player and month,
 * holds a counter for each day. The send routines find the record or build a zeroed one, raise its
 * counters and save it, while the get routines fill returnData. Days and months come from
 * GetClock, so the clock must be running. The last helpers edit comma-separated ids and keep a
 * number per date in Prefs.
 */
#include <fmt/format.h>

#include <algorithm>
#include <limits>
#include <span>

#include "backend/Schema.h"
#include "engine/core/Strings.h"
#include "engine/storage/Prefs.h"
#include "online/client/MultiKeyComp.h"
#include "online/client/NetworkFieldList.h"
#include "online/client/UserDataKeys.h"
#include "online/client/ZedovNetwork.h"
#include "platform/Platform.h"
#include "platform/backend/BackendClient.h"

namespace brisken {
namespace {

using ProfileRanking = ReturnData::ProfileRanking;

constexpr char PROFILE_RANKING_CLASS[] = "ProfileRanking";
constexpr char DAILY_RANKING_CLASS[] = "DailyRanking";
constexpr char FIELD_DAY[] = "day";
constexpr char FIELD_MONTH[] = "month";
constexpr char DEFINE_MY_RANK_DATA[] = "DEFINE_MY_RANK_DATA_";

// A daily list longer than the first tier is cut back to the highest tier it reaches.
constexpr std::array DAILY_TIERS = {100, 150, 200, 250, 300};

// Ties a field list to the member holding a player's row in it and to the members that receive the
// counts and their sum. Building, counting and reading all loop over this table, so a new entry is
// picked up by all three.
constexpr struct RankingTable {
    std::span<const NetworkFieldList::Row> rows;
    int UserData::*number;
    std::vector<ProfileData> ProfileRanking::*array;
    int ProfileRanking::*total;
} RANKING_TABLES[] = {
    {NetworkFieldList::AddressList, &UserData::address, &ProfileRanking::addressRankArray,
     &ProfileRanking::addressRankAll},
    {NetworkFieldList::SubjectList, &UserData::subject, &ProfileRanking::subjectRankArray,
     &ProfileRanking::subjectRankAll},
    {NetworkFieldList::ClubList, &UserData::club, &ProfileRanking::clubRankArray, &ProfileRanking::clubRankAll},
};

// Two clients may each make a record for the same day; everyone then uses the older.
backend::Query ProfileRankingQuery(const std::string& day) {
    return backend::Query(PROFILE_RANKING_CLASS).Equal(FIELD_DAY, day).Ascending(backend::CREATE_DATE).Limit(1);
}

BackendObject NewProfileRanking(const std::string& day) {
    BackendObject record(PROFILE_RANKING_CLASS);
    record.Set(FIELD_DAY, day);
    for (const RankingTable& table : RANKING_TABLES) {
        // Writes a zero for each row, so the record has its full set of keys before the first win
        // is counted.
        for (const NetworkFieldList::Row& row : table.rows) record.Set(row[NetworkFieldList::FIELD], 0);
    }
    return record;
}

void CountWin(BackendObject& record, const UserData& winner) {
    for (const RankingTable& table : RANKING_TABLES) {
        const int row = winner.*table.number;
        // A row number outside the list, such as -1, is skipped for this table, while the other
        // tables still count the win.
        if (row >= 0 && row < std::ssize(table.rows)) record.Increment(table.rows[row][NetworkFieldList::FIELD]);
    }
}

// Gives -1, 0 or 1 without subtracting the values themselves, which could overflow. Order(3, 5) is
// 0 - 1 = -1.
int Order(int a, int b) {
    return (a > b) - (a < b);
}

void ReadProfileRanking(const BackendObject& record, ProfileRanking& ranking) {
    // The first key swaps its arguments to put higher counts in front, and the second settles ties
    // by list position. Wins of 4, 7 and 4 in rows 0, 1 and 2 come out as rows 1, 0, 2.
    const MultiKeyComp<ProfileData> mostWinsFirst({
        [](const ProfileData& x, const ProfileData& y) { return Order(y.count, x.count); },
        [](const ProfileData& x, const ProfileData& y) { return Order(x.index, y.index); },
    });
    // Must run before the loop, which writes array[row] directly and relies on Init having made
    // room for each row of the list.
    ranking.Init();
    for (const RankingTable& table : RANKING_TABLES) {
        std::vector<ProfileData>& array = ranking.*table.array;
        std::int64_t total = 0;
        for (int row = 0; row < std::ssize(table.rows); ++row) {
            int wins = 0;
            record.Read(table.rows[row][NetworkFieldList::FIELD], wins);
            array[row].Init(row, wins);
            total += wins;
        }
        // Summed in 64 bits and clamped afterwards, so large counters cannot overflow the int
        // total.
        ranking.*table.total = static_cast<int>(std::clamp<std::int64_t>(total, 0, std::numeric_limits<int>::max()));
        // The sort takes its comparator by value; the reference wrapper spares copying the key
        // functions.
        std::ranges::sort(array, std::cref(mostWinsFirst));
    }
}

BackendObject NewDailyRanking() {
    BackendObject record(DAILY_RANKING_CLASS);
    // Unused days hold 0, which is the value GetDailyRankingAsync filters out.
    for (int day = 1; day <= backend::DAYS_IN_LONGEST_MONTH; ++day) record.Set(backend::DayCounterKey(day), 0);
    return record;
}

int CutToTier(int rows) {
    // Finds the first tier above the row count and steps back one: 80 rows stay 80, 130 become
    // 100, and exactly 150 stay 150.
    const auto above = std::ranges::upper_bound(DAILY_TIERS, rows);
    return above == DAILY_TIERS.begin() ? rows : *(above - 1);
}

}  // namespace

Routine ZedovNetwork::SendProfileRankingAsync() {
    // Taken once before the waits, so the query and a new record name the same day even if
    // midnight passes in between.
    const std::string day = DateToString(GetClock(), true);
    const auto query = ProfileRankingQuery(day);
    const auto found = co_await Platform::Backend().Find(query);
    if (!found) co_return AccessEnd(RESULT::FALSE);

    BackendObject record = found->empty() ? NewProfileRanking(day) : found->front();
    // The win goes to the winner's own profile, whichever side that is. Any other result counts
    // nobody, yet the record is still saved.
    if (battleResult == BATTLE_RESULT::WIN) CountWin(record, myData);
    if (battleResult == BATTLE_RESULT::LOSE) CountWin(record, rivalData);
    const bool saved = co_await Platform::Backend().Save(record);
    AccessEndWith(saved);
}

Routine ZedovNetwork::GetProfileRankingAsync() {
    const std::string day = DateToString(GetClock(), true);
    const auto query = ProfileRankingQuery(day);
    const auto found = co_await Platform::Backend().Find(query);
    if (!found) co_return AccessEnd(RESULT::FALSE);

    // With no record for the day, a zeroed one is read in its place and is not saved.
    ReadProfileRanking(found->empty() ? NewProfileRanking(day) : found->front(), returnData.profileRanking);
    AccessEnd(RESULT::SUCCESS);
}

// The winner is taken by value because the coroutine uses it after its waits, when a caller's
// reference might be gone.
Routine ZedovNetwork::SendDailyRanking(UserData winner) {
    const std::string month = MonthToString(GetClock(), true);
    const std::string dayCounter = backend::DayCounterKey(DayToString(GetClock(), true));
    const auto query = backend::Query(DAILY_RANKING_CLASS)
                           .Equal(FIELD_RANKING_USER_ID, winner.userId)
                           .Equal(FIELD_MONTH, month)
                           .Limit(1);
    const auto found = co_await Platform::Backend().Find(query);
    if (!found) co_return AccessEnd(RESULT::FALSE);

    BackendObject record = found->empty() ? NewDailyRanking() : found->front();
    record.Set(FIELD_RANKING_USER_ID, winner.userId);
    record.Set(FIELD_MONTH, month);
    record.Increment(dayCounter);
    // Profile and totals are copied in at each win, so the daily list can be built from these
    // records without fetching the players.
    winner.WriteProfile(record);
    record.Set(FIELD_BATTLE_WIN, winner.battleWin);
    record.Set(FIELD_BATTLE_LOSE, winner.battleLose);
    const bool saved = co_await Platform::Backend().Save(record);
    AccessEndWith(saved);
}

Routine ZedovNetwork::GetDailyRankingAsync() {
    const bool today = argData.getDailyRanking.today;
    const std::string dayCounter = backend::DayCounterKey(DayToString(GetClock(), today));
    const auto query = backend::Query(DAILY_RANKING_CLASS)
                           .Equal(FIELD_MONTH, MonthToString(GetClock(), today))
                           .NotEqual(dayCounter, 0)
                           .Descending(dayCounter)
                           .Limit(DAILY_TIERS.back());
    const auto found = co_await Platform::Backend().Find(query);
    if (!found) co_return AccessEnd(RESULT::FALSE);

    const int rows = CutToTier(static_cast<int>(found->size()));
    returnData.dailyRanking.Init(rows);
    // The query sorts by the day's counter, highest first, so cutting to the tier drops the lowest
    // rows.
    for (int row = 0; row < rows; ++row) returnData.dailyRanking.rankArray[row].InitRanking((*found)[row]);
    AccessEnd(RESULT::SUCCESS);
}

std::string ZedovNetwork::AddString(std::string_view text, std::string_view id) {
    // An empty list gives just the id, without a leading comma. The id is not checked for
    // duplicates.
    return text.empty() ? std::string(id) : fmt::format("{},{}", text, id);
}

std::string ZedovNetwork::RemoveString(std::string_view text, std::string_view id) {
    std::vector<std::string> ids = strings::Split(text, ',');
    // Removes the first match only: taking a from a,b,a leaves b,a. An id that is not in the list
    // changes nothing.
    if (const auto first = std::ranges::find(ids, id); first != ids.end()) ids.erase(first);
    return fmt::format("{}", fmt::join(ids, ","));
}

void ZedovNetwork::SaveMyRankData(std::string_view date, int stroke) {
    Prefs::SetInt(DEFINE_MY_RANK_DATA + std::string(date), stroke);
    Prefs::Save();
}

int ZedovNetwork::GetMyRankData(std::string_view date) {
    return Prefs::GetInt(DEFINE_MY_RANK_DATA + std::string(date));
}

}  // namespace brisken
