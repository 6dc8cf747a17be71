/*
 * Copies a player's record between a keyed backend object and UserData. One table pairs the
 * profile's number keys with their members and serves both directions, so a row added there is
 * read and sent alike. Both kinds of record share ReadSharedKeys and differ in where the player's
 * id is found.
 */
#include "online/client/UserData.h"

#include "online/client/UserDataKeys.h"
#include "platform/backend/BackendObject.h"

namespace brisken {
namespace {

constexpr struct {
    const char* key;
    int UserData::*field;
} PROFILE_NUMBERS[] = {
    {FIELD_KIND_PEN, &UserData::kindPen},
    {FIELD_COLOR, &UserData::color},
    {FIELD_GENDER, &UserData::gender},
    {FIELD_AGE, &UserData::age},
    {FIELD_SUBJECT, &UserData::subject},
    {FIELD_CLUB, &UserData::club},
    {FIELD_ADDRESS, &UserData::address},
    {FIELD_TACTICS, &UserData::tactics},
    {FIELD_ACHIEVE1, &UserData::achieve1},
    {FIELD_ACHIEVE2, &UserData::achieve2},
    {FIELD_ACHIEVE_LINK, &UserData::achieveLink},
};

template <class Enum>
void ReadEnum(const BackendObject& user, const char* key, Enum& value) {
    // Read through an int, and left alone if the key is missing. The cast checks no range, so the
    // result may match no enumerator.
    int number = 0;
    if (user.Read(key, number)) value = static_cast<Enum>(number);
}

void ReadSharedKeys(const BackendObject& user, UserData& data) {
    user.Read(FIELD_USER_NAME, data.userName);
    ReadEnum(user, FIELD_USER_STATUS, data.userStatus);
    for (const auto& [key, field] : PROFILE_NUMBERS) user.Read(key, data.*field);
    user.Read(FIELD_BATTLE_WIN, data.battleWin);
    user.Read(FIELD_BATTLE_LOSE, data.battleLose);
    user.Read(FIELD_WIN_PERCENTAGE, data.battleWinPercentage);
    user.Read(FIELD_BATTLE_CHALLENGED, data.battleChallenged);
    user.Read(FIELD_EDITABLE_TIME, data.editableTime);
    user.Read(FIELD_LOGIN_TIME, data.loginTime);
    ReadEnum(user, FIELD_PLATFORM, data.platform);
}

}  // namespace

void UserData::Init(const BackendObject& user) {
    userId = user.ObjectId();
    ReadSharedKeys(user, *this);
    user.Read(FIELD_NO_BATTLE, noBattle);
}

void UserData::InitRanking(const BackendObject& user) {
    // The player's id is a field here, not the record's own object id as in Init. noBattle is not
    // read and keeps its value.
    user.Read(FIELD_RANKING_USER_ID, userId);
    ReadSharedKeys(user, *this);
}

void UserData::WriteProfile(BackendObject& user) const {
    // Only sets values on the object; the status, battle counts, times and noBattle are not among
    // them.
    user.Set(FIELD_USER_NAME, userName);
    for (const auto& [key, field] : PROFILE_NUMBERS) user.Set(key, this->*field);
}

}  // namespace brisken
