/*
 * Fills rivalDataList with the seven opponents of a tournament. FindRivalCompetitionAsync picks
 * the search by tournamentType: one query within the player's prefecture, one prefecture per slot
 * within the region, or one other region per slot. PlaceEntrant notes the id of each player it
 * seats in tournamentIdList, which later slot queries exclude and which is saved to Prefs on
 * success. The first two searches fill gaps with dummies, while the last fails if a slot finds
 * nobody.
 */
#include <algorithm>
#include <span>

#include "data/PrefsUtility.h"
#include "engine/core/Random.h"
#include "online/client/OnlineUserData.h"
#include "online/client/UserDataKeys.h"
#include "online/client/ZedovNetwork.h"
#include "online/screens/OnlineProfile.h"
#include "platform/Platform.h"
#include "platform/backend/BackendClient.h"

namespace brisken {
namespace {

using AREA = ZedovNetwork::AREA;
using GameSaveData::TournamentType;

// Must match the number of regions other than the player's own, 8 - 1, since FindEntrantsOneByOne
// indexes one prefecture list per slot.
constexpr std::size_t OPPONENTS = 7;

// Prefecture numbers by region. Together the arrays hold 0 to 46 once each, so CheckArea finds a
// single region for any of them.
constexpr int touhoku[] = {0, 1, 2, 3, 4, 5, 6};
constexpr int kantou[] = {7, 8, 9, 10, 11, 12, 13, 18};
constexpr int hokusinetu[] = {15, 16, 17, 19, 14};
constexpr int toukai[] = {22, 20, 23, 21};
constexpr int kinki[] = {26, 25, 27, 28, 24, 29};
constexpr int tyugoku[] = {30, 31, 32, 33, 34};
constexpr int sikoku[] = {35, 36, 37, 38};
constexpr int kyusyu[] = {39, 40, 41, 42, 43, 44, 45, 46};

// By AREA.
constexpr std::span<const int> REGIONS[] = {touhoku, kantou, hokusinetu, toukai, kinki, tyugoku, sikoku, kyusyu};

// What a dummy's profile is drawn from, both ends included.
constexpr int DUMMY_LAST_RACKET = 40;
constexpr int DUMMY_YOUNGEST = 6;
constexpr int DUMMY_OLDEST = 22;
constexpr int DUMMY_MOST_WINS_OR_LOSSES = 9;
constexpr int BEGINNER_TITLE = 1;

int AnyRowOf(const auto& list) {
    // The integer Range leaves out its upper end, so size() is a fitting bound here, and the
    // ranges in DummyUserData add 1 to include their last value.
    return Random::Range(0, static_cast<int>(list.size()));
}

}  // namespace

Routine ZedovNetwork::FindRivalCompetitionAsync() {
    // There is no tournament to fill, so the search ends at once as a success.
    if (tournamentType == TournamentType::MAX) co_return AccessEnd(RESULT::SUCCESS);

    std::vector<std::vector<int>> prefecturesOfSlots;
    if (tournamentType == TournamentType::PREFECTURAL_COMPE) {
        co_await FindPrefecturalEntrants();
    } else if (tournamentType == TournamentType::REGIONAL_COMPE) {
        SearchRivalList();
        // Makes a list holding the one address; the 1 is the element count.
        for (int address : searchList) prefecturesOfSlots.emplace_back(1, address);
        co_await FindEntrantsOneByOne(prefecturesOfSlots, true);
    } else {
        for (int region = 0; region < std::ssize(REGIONS); ++region) {
            const auto area = static_cast<AREA>(region);
            if (area != CheckArea(myData.address)) prefecturesOfSlots.push_back(CheckAreaAddress(area));
        }
        co_await FindEntrantsOneByOne(prefecturesOfSlots, false);
    }
}

Routine ZedovNetwork::FindPrefecturalEntrants() {
    // Emptied and saved before the query, so a failed search leaves no earlier entrants in the
    // stored list.
    tournamentIdList.clear();
    PrefsUtility::SaveList(DEFINE_TOURNAMENT_ID_LIST, tournamentIdList);

    const auto query = backend::Query(USER_DATA_CLASS)
                           .NotEqual(FIELD_OBJECT_ID, myData.userId)
                           .Equal(FIELD_ADDRESS, myData.address)
                           .Near(FIELD_GEO_POINT, GetGetPoint())
                           .Limit(OPPONENTS);
    const auto found = co_await Platform::Backend().Find(query);
    if (!found) co_return AccessEnd(RESULT::FALSE);

    const std::size_t players = std::min(found->size(), OPPONENTS);
    for (std::size_t slot = 0; slot < players; ++slot) PlaceEntrant(slot, (*found)[slot]);
    if (players < OPPONENTS) {
        // The found players are seated first so that DummyData can avoid their names. With 5
        // found, slots 5 and 6 get dummies.
        for (UserData& entrant : std::span(rivalDataList).subspan(players)) entrant = DummyData(myData.address);
    }
    PrefsUtility::SaveList(DEFINE_TOURNAMENT_ID_LIST, tournamentIdList);
    AccessEnd(RESULT::SUCCESS);
}

// Each query leaves out those whom the earlier ones found.
Routine ZedovNetwork::FindEntrantsOneByOne(std::vector<std::vector<int>> prefecturesOfSlots, bool acceptsDummies) {
    for (std::size_t slot = 0; slot < OPPONENTS; ++slot) {
        const std::vector<int>& prefectures = prefecturesOfSlots[slot];
        // The list is not cleared here, so ids already in it from before this search are left out
        // as well.
        std::vector<backend::Value> excludedIds(1, myData.userId);
        excludedIds.insert(excludedIds.end(), tournamentIdList.begin(), tournamentIdList.end());
        const auto query = backend::Query(USER_DATA_CLASS)
                               .In(FIELD_ADDRESS, std::vector<backend::Value>(prefectures.begin(), prefectures.end()))
                               .NotIn(FIELD_OBJECT_ID, std::move(excludedIds))
                               .Near(FIELD_GEO_POINT, GetGetPoint())
                               .Limit(1);
        const auto found = co_await Platform::Backend().Find(query);
        if (!found || (found->empty() && !acceptsDummies)) co_return AccessEnd(RESULT::FALSE);

        if (found->empty()) {
            // Dummies are accepted only in the regional search, where each slot has exactly one
            // prefecture.
            rivalDataList[slot] = DummyData(prefectures.front());
        } else {
            PlaceEntrant(slot, found->front());
        }
    }
    PrefsUtility::SaveList(DEFINE_TOURNAMENT_ID_LIST, tournamentIdList);
    AccessEnd(RESULT::SUCCESS);
}

void ZedovNetwork::PlaceEntrant(std::size_t slot, const BackendObject& user) {
    rivalDataList[slot].Init(user);
    tournamentIdList.push_back(user.ObjectId());
}

// The region's other prefectures come first; where they are fewer than seven, some send a second entrant.
void ZedovNetwork::SearchRivalList() {
    const AREA area = CheckArea(myData.address);
    const std::vector<int> region = CheckAreaAddress(area);
    std::vector<int> others = region;
    std::erase(others, myData.address);

    // These regions have four prefectures: all four plus the three others make seven. For address
    // 20 the list is 22, 20, 23, 21, 22, 23, 21.
    if (area == AREA::TOUKAI || area == AREA::SIKOKU) {
        searchList = region;
        searchList.insert(searchList.end(), others.begin(), others.end());
        return;
    }
    searchList = others;
    // TOUHOKU has six others and needs one more, which may be the player's own prefecture. Regions
    // with seven others need no draw at all.
    std::vector<int> candidates = area == AREA::TOUHOKU ? region : others;
    while (searchList.size() < OPPONENTS) {
        searchList.push_back(Random::Pick(candidates));
        // Erasing each pick keeps a prefecture from being drawn twice, so none sends more than two
        // entrants.
        std::erase(candidates, searchList.back());
    }
}

ZedovNetwork::AREA ZedovNetwork::CheckArea(int address) {
    for (int region = 0; region < std::ssize(REGIONS); ++region) {
        if (std::ranges::count(REGIONS[region], address) != 0) return static_cast<AREA>(region);
    }
    // An address found in no region counts as this one, so the search by regions still leaves out
    // one region and keeps seven.
    return AREA::TOUHOKU;
}

std::vector<int> ZedovNetwork::CheckAreaAddress(AREA area) {
    const auto region = static_cast<std::size_t>(area);
    if (region >= std::size(REGIONS)) return {};
    return {REGIONS[region].begin(), REGIONS[region].end()};
}

UserData ZedovNetwork::DummyUserData(int address) {
    UserData dummy;
    dummy.gender = AnyRowOf(OnlineUserData::GenderList);
    // The name list follows the gender drawn just above, so that draw has to come first.
    dummy.userName = Random::Pick(dummy.gender == 0 ? OnlineProfile::BoyName : OnlineProfile::GirlName);
    dummy.kindPen = Random::Range(0, DUMMY_LAST_RACKET + 1);
    dummy.age = Random::Range(DUMMY_YOUNGEST, DUMMY_OLDEST + 1);
    dummy.subject = AnyRowOf(OnlineUserData::SubjectList);
    dummy.club = AnyRowOf(OnlineUserData::ClubList);
    dummy.tactics = AnyRowOf(OnlineUserData::TacticsList);
    dummy.address = address;
    dummy.achieve1 = BEGINNER_TITLE;
    // Wins and losses both start at 1, so a dummy has at least two decided battles.
    dummy.battleWin = Random::Range(1, DUMMY_MOST_WINS_OR_LOSSES + 1);
    dummy.battleLose = Random::Range(1, DUMMY_MOST_WINS_OR_LOSSES + 1);
    return dummy;
}

UserData ZedovNetwork::DummyData(int address) const {
    // Draws a whole new dummy until its name differs from the player's and from those in
    // rivalDataList, including slots not yet refilled. The loop ends only if the name lists offer
    // a name beyond these.
    for (;;) {
        UserData dummy = DummyUserData(address);
        const bool isTaken = std::ranges::count(rivalDataList, dummy.userName, &UserData::userName) != 0;
        if (!isTaken && dummy.userName != myData.userName) return dummy;
    }
}

}  // namespace brisken
