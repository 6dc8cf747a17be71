#include <algorithm>

#include "data/PrefsUtility.h"
#include "engine/core/Random.h"
#include "online/client/OnlineUserData.h"
#include "online/client/UserDataKeys.h"
#include "online/client/ZedovNetwork.h"
#include "platform/Platform.h"
#include "platform/backend/BackendClient.h"

namespace brisken {
namespace {

using BATTLE_RESULT = ZedovNetwork::BATTLE_RESULT;

constexpr int CHALLENGED_MAX = 20;
constexpr int CANDIDATE_LIMIT = 50;
constexpr TimeSpan REMATCH_PAUSE = TimeSpan::FromHours(1);

// Floats, as the stored ratios are: 7 wins in 10 must equal STRONG_RATIO exactly.
constexpr float STRONG_RATIO = 0.7f;
constexpr float TOP_RATIO = 0.9f;

// A strong player with more wins than this is spared opponents whose high ratio rests on a battle or two.
constexpr int SEASONED_WINS = 10;
constexpr int FEWEST_WINS_AGAINST_SEASONED = 5;

// Strong players are few, so their window is wider.
float RatioWindow(double ratio) {
    return ratio <= STRONG_RATIO ? 0.1f : ratio < TOP_RATIO ? 0.2f : 0.3f;
}

backend::Query RivalQuery(const UserData& me, std::vector<backend::Value> excludedIds) {
    const double ratio = me.battleWinPercentage.latitude;
    const double window = RatioWindow(ratio);
    backend::Query query(USER_DATA_CLASS);
    query.NotIn(FIELD_OBJECT_ID, std::move(excludedIds))
        .Less(FIELD_BATTLE_CHALLENGED, CHALLENGED_MAX)
        .Equal(FIELD_NO_BATTLE, 0)
        .WithinBox(FIELD_WIN_PERCENTAGE, {ratio - window, 0}, {ratio + window, 0})
        .Descending(FIELD_LOGIN_TIME)
        .Limit(CANDIDATE_LIMIT);
    if (ratio > STRONG_RATIO && me.battleWin > SEASONED_WINS) {
        query.AtLeast(FIELD_BATTLE_WIN, FEWEST_WINS_AGAINST_SEASONED);
    }
    return query;
}

float WinRatio(const UserData& user) {
    const std::int64_t decided = std::int64_t{user.battleWin} + user.battleLose;
    if (decided <= 0) return 0;
    return std::clamp(static_cast<float>(user.battleWin) / static_cast<float>(decided), 0.f, 1.f);
}

bool ReadCounts(const BackendObject& object, UserData& user) {
    return object.Read(FIELD_BATTLE_WIN, user.battleWin) && object.Read(FIELD_BATTLE_LOSE, user.battleLose);
}

void CountBattle(BackendObject& object, UserData& user, bool won, bool lost) {
    if (won) object.Increment(FIELD_BATTLE_WIN);
    if (lost) object.Increment(FIELD_BATTLE_LOSE);
    ReadCounts(object, user);
    user.battleWinPercentage = {WinRatio(user), 0};
    object.Set(FIELD_WIN_PERCENTAGE, user.battleWinPercentage);
}

}  // namespace

Routine ZedovNetwork::FindRivalAsync() {
    std::vector<backend::Value> excludedIds(1, userId);
    excludedIds.insert(excludedIds.end(), battleIdList.begin(), battleIdList.end());
    const auto query = RivalQuery(myData, std::move(excludedIds));
    const auto found = co_await Platform::Backend().Find(query);
    if (!found) co_return AccessEnd(RESULT::FALSE);

    if (found->empty()) {
        // So that the next search may bring back one of the last hour's opponents.
        battleIdList.clear();
        battleTimeList.clear();
        SaveBattleHistory();
        co_return AccessEnd(RESULT::FALSE);
    }
    rivalObject = Random::Pick(*found);
    rivalData.Init(*rivalObject);
    // The lobby's card names the tactics from its list and the match plays them: a number beyond the list, the rally
    // partner's among them, is the first for both.
    if (rivalData.tactics < 0 || rivalData.tactics >= std::ssize(OnlineUserData::TacticsList)) rivalData.tactics = 0;
    AccessEnd(RESULT::SUCCESS);
}

Routine ZedovNetwork::BattleMyResultAsync() {
    if (!myObject || !rivalObject) co_return AccessEnd(RESULT::FALSE);

    CountBattle(*myObject, myData, battleResult == BATTLE_RESULT::WIN, battleResult == BATTLE_RESULT::LOSE);
    const bool saved = co_await Platform::Backend().Save(*myObject);
    if (!saved) co_return AccessEnd(RESULT::FALSE);

    StartClock(*myObject);
    battleIdList.push_back(rivalData.userId);
    battleTimeList.push_back(GetClock());
    SaveBattleHistory();
    AccessEndWith(ReadCounts(*myObject, myData));
}

Routine ZedovNetwork::BattleRivalResultAsync() {
    CountBattle(*rivalObject, rivalData, battleResult == BATTLE_RESULT::LOSE, battleResult == BATTLE_RESULT::WIN);
    const bool saved = co_await Platform::Backend().Save(*rivalObject);
    if (!saved) co_return AccessEnd(RESULT::FALSE);

    StartClock(*rivalObject);
    AccessEndWith(ReadCounts(*rivalObject, rivalData) &&
                  rivalObject->Read(FIELD_BATTLE_CHALLENGED, rivalData.battleChallenged));
}

void ZedovNetwork::LoadBattleHistory() {
    battleIdList = PrefsUtility::LoadList<std::string>(DEFINE_BATTLE_ID_LIST);
    battleTimeList = PrefsUtility::LoadList<DateTime>(DEFINE_BATTLE_TIME_LIST);
    // A damaged list reads as empty, and the other is of no use without it.
    if (battleIdList.size() != battleTimeList.size()) {
        battleIdList.clear();
        battleTimeList.clear();
    }
}

void ZedovNetwork::SaveBattleHistory() const {
    PrefsUtility::SaveList(DEFINE_BATTLE_ID_LIST, battleIdList);
    PrefsUtility::SaveList(DEFINE_BATTLE_TIME_LIST, battleTimeList);
}

void ZedovNetwork::PruneBattleHistory() {
    const std::size_t before = battleTimeList.size();
    for (std::size_t i = before; i-- > 0;) {
        if (battleTimeList[i] >= serverTime - REMATCH_PAUSE) continue;
        battleIdList.erase(battleIdList.begin() + i);
        battleTimeList.erase(battleTimeList.begin() + i);
    }
    if (battleTimeList.size() != before) SaveBattleHistory();
}

}  // namespace brisken
