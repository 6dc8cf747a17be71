/*
 * Keeps the tournament's entrants in the preferences, one key per field and entrant. A single
 * table ties each numeric field to its key, its UserData member and its highest valid value. The
 * writer, the whole-entrant reader and the single-field getters go through that table, so a number
 * is limited in the same way however it is read. Limits apply on reading, while writing stores the
 * values as they come.
 */
#include <fmt/core.h>

#include "data/GameDataParams.h"
#include "data/PrefsAccess.h"
#include "online/client/OnlineUserData.h"
#include "online/client/UserData.h"
#include "tournament/TournamentSaveData.h"

namespace brisken::GameSaveData {
namespace {

using enum TournamentUserParam;
using Words = OnlineUserData;

struct NumberField {
    const char* key;
    int UserData::*member;
    int highest = Prefs::NO_LIMIT;
};

// The limit in NumberField is inclusive, so a list of 8 words gives 7.
constexpr int Last(const auto& list) {
    return static_cast<int>(list.size()) - 1;
}

// In the order of TournamentUserParam, after NAME.
const NumberField NUMBER_FIELDS[] = {
    {"RACKET_NUM", &UserData::kindPen, GameDataParams::GetRacketNum() - 1},
    {"RACKET_COLOR", &UserData::color, static_cast<int>(RACKET_COLOR_TYPE::MAX) - 1},
    {"GENDER", &UserData::gender, Last(Words::GenderList)},
    {"AGE", &UserData::age},
    {"SUBJECT", &UserData::subject, Last(Words::SubjectList)},
    {"CLUB", &UserData::club, Last(Words::ClubList)},
    {"ADDRESS", &UserData::address, Last(Words::AddressList)},
    {"TACTICS", &UserData::tactics, static_cast<int>(AiTacticsType::MAX) - 1},
    {"ACHIEVE_1", &UserData::achieve1, Words::ACHIVE_COUNT - 1},
    {"ACHIEVE_2", &UserData::achieve2, Words::ACHIVE_COUNT - 1},
    {"ACHIEVE_LINK", &UserData::achieveLink, Last(Words::AchiveLinkList)},
    {"WIN", &UserData::battleWin},
    {"LOSE", &UserData::battleLose},
    {"DRAW", &UserData::battleDraw},
};

// Field WIN of entrant 3 becomes TOURNAMENT_USERDATA_WIN_3. Saved values are found by this text,
// so renaming a field's key in the table loses them.
std::string Key(const char* field, int userNo) {
    return fmt::format("TOURNAMENT_USERDATA_{}_{}", field, userNo);
}

int Read(const NumberField& field, int userNo) {
    return Prefs::GetIntInRange(Key(field.key, userNo), 0, field.highest);
}

int Read(TournamentUserParam param, int userNo) {
    // The table has no row for NAME, hence the step back by one. NAME itself must not be passed
    // here.
    return Read(NUMBER_FIELDS[static_cast<int>(param) - 1], userNo);
}

// Word 0 is empty, so reading an unknown word as 0 would leave half a title or none.
bool HasKnownTitle(int userNo) {
    for (TournamentUserParam param : {ACHIEVE_1, ACHIEVE_2, ACHIEVE_LINK}) {
        const NumberField& field = NUMBER_FIELDS[static_cast<int>(param) - 1];
        // The limited read and the raw one differ when the stored number is out of range, which
        // marks the whole title as unknown.
        if (Read(field, userNo) != Prefs::GetInt(Key(field.key, userNo))) return false;
    }
    return true;
}

}  // namespace

void SetTournamentUserData(int userNo, const UserData& userData) {
    Prefs::SetString(Key("NAME", userNo), userData.userName);
    for (const NumberField& field : NUMBER_FIELDS) Prefs::SetInt(Key(field.key, userNo), userData.*field.member);
    // Saved once, after the name and all the numbers are set.
    Prefs::Save();
}

UserData GetTournamentUserData(int userNo) {
    UserData user;
    user.userName = GetTournamentUserName(userNo);
    for (const NumberField& field : NUMBER_FIELDS) user.*field.member = Read(field, userNo);
    // Must follow the loop, since the replacement is chosen by battleWin. The three words are
    // replaced together so that no part of the old title remains.
    if (!HasKnownTitle(userNo)) {
        user.achieve1 = Words::CheckDefaultAchieveWinNum(user.battleWin);
        user.achieve2 = user.achieveLink = 0;
    }
    return user;
}

UserData GetTournamentBattleMemberData(int no) {
    // Member 0 is the player's own slot and 1 the next opponent; another number reads entrant 0.
    return GetTournamentUserData(no == 0 ? GetTournamentPtNo() : no == 1 ? GetTournamentNextCpuNo() : 0);
}

std::string GetTournamentUserName(int userNo) {
    return Prefs::GetString(Key("NAME", userNo));
}

int GetTournamentUserRacketNum(int userNo) {
    return Read(RACKET_NUM, userNo);
}

int GetTournamentUserRacketColor(int userNo) {
    return Read(RACKET_COLOR, userNo);
}

int GetTournamentUserGender(int userNo) {
    return Read(GENDER, userNo);
}

int GetTournamentUserAge(int userNo) {
    return Read(AGE, userNo);
}

int GetTournamentUserSubject(int userNo) {
    return Read(SUBJECT, userNo);
}

int GetTournamentUserClub(int userNo) {
    return Read(CLUB, userNo);
}

int GetTournamentUserAddress(int userNo) {
    return Read(ADDRESS, userNo);
}

int GetTournamentUserTactics(int userNo) {
    return Read(TACTICS, userNo);
}

int GetTournamentUserAchieve1(int userNo) {
    // Reads this word alone, without the replacement that GetTournamentUserData makes for an
    // unknown title.
    return Read(ACHIEVE_1, userNo);
}

int GetTournamentUserAchieve2(int userNo) {
    return Read(ACHIEVE_2, userNo);
}

int GetTournamentUserAchieveLink(int userNo) {
    return Read(ACHIEVE_LINK, userNo);
}

int GetTournamentUserWin(int userNo) {
    return Read(WIN, userNo);
}

int GetTournamentUserLose(int userNo) {
    return Read(LOSE, userNo);
}

int GetTournamentUserDraw(int userNo) {
    return Read(DRAW, userNo);
}

float GetTournamentUserWinPercentage(int userNo) {
    const auto wins = static_cast<float>(Read(WIN, userNo));
    // Draws are left out and the result is a fraction: 3 wins, 1 loss and 5 draws give 3 / 4 =
    // 0.75.
    return wins / (wins + static_cast<float>(Read(LOSE, userNo)));
}

}  // namespace brisken::GameSaveData
