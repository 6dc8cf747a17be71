/*
 * Holds the backend keys of a player's record in one place, so that the code reading a field and
 * the code writing it use the same spelling. The strings are part of the stored data: after a
 * change to one, existing records no longer have the key, and UserData keeps the member's earlier
 * value.
 */
#pragma once

#include "backend/Record.h"

namespace brisken {

inline constexpr char USER_DATA_CLASS[] = "UserData";

// The keys of a UserData record. A DailyRanking record holds the profile under the same ones.
inline constexpr const char* FIELD_OBJECT_ID = backend::OBJECT_ID;
inline constexpr char FIELD_USER_NAME[] = "userName";
inline constexpr char FIELD_TAKEOVER_ID[] = "takeoverId";
inline constexpr char FIELD_USER_STATUS[] = "userStatus";
inline constexpr char FIELD_KIND_PEN[] = "kindPen";
// The stored name differs from the member, which is UserData::color.
inline constexpr char FIELD_COLOR[] = "penColor";
inline constexpr char FIELD_GENDER[] = "gender";
inline constexpr char FIELD_AGE[] = "age";
inline constexpr char FIELD_SUBJECT[] = "subject";
inline constexpr char FIELD_CLUB[] = "club";
inline constexpr char FIELD_ADDRESS[] = "address";
inline constexpr char FIELD_TACTICS[] = "tactics";
inline constexpr char FIELD_ACHIEVE1[] = "achieve1";
inline constexpr char FIELD_ACHIEVE2[] = "achieve2";
inline constexpr char FIELD_ACHIEVE_LINK[] = "achieveLink";
inline constexpr char FIELD_BATTLE_WIN[] = "battleWin";
inline constexpr char FIELD_BATTLE_LOSE[] = "battleLose";
inline constexpr char FIELD_WIN_PERCENTAGE[] = "battleWinPercentage";
inline constexpr char FIELD_BATTLE_CHALLENGED[] = "battleChallenged";
inline constexpr char FIELD_EDITABLE_TIME[] = "editableTime";
inline constexpr char FIELD_LOGIN_TIME[] = "loginTime";
inline constexpr char FIELD_PLATFORM[] = "platform";
// Read by UserData::Init but not by InitRanking.
inline constexpr char FIELD_NO_BATTLE[] = "noBattle";
// Neither of UserData's readers copies this key into a member.
inline constexpr char FIELD_GEO_POINT[] = "geoPoint";

// Whose DailyRanking record it is.
inline constexpr char FIELD_RANKING_USER_ID[] = "userId";

}  // namespace brisken
