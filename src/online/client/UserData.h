#pragma once

#include <string>

#include "backend/Value.h"
#include "engine/core/DateTime.h"

namespace brisken {

class BackendObject;

using backend::GeoPoint;

// One player's online record. The small numbers index the lists of OnlineUserData, and may be out of range.
struct UserData {
    enum class USER_STATUS { NONE, NO_BATTLE, BAN };
    enum class PLATFORM { ANDROID, iOS, OTHER };

    std::string userId;  // empty for a dummy
    std::string userName;
    USER_STATUS userStatus = USER_STATUS::NONE;
    int kindPen = 0;  // the racket
    int color = 0;
    int gender = 0;
    int age = 0;
    int subject = 0;
    int club = 0;
    int address = 0;  // the prefecture
    int tactics = 0;
    int achieve1 = 0;
    int achieve2 = 0;
    int achieveLink = 0;
    int battleWin = 0;
    int battleLose = 0;
    GeoPoint battleWinPercentage;  // the latitude is the win ratio, so that a geo box can select a range of ratios
    int battleDraw = 0;            // the backend keeps no draws or points
    int battlePoint = 0;
    int battleChallenged = 0;
    DateTime editableTime;
    DateTime loginTime;
    PLATFORM platform = PLATFORM::ANDROID;
    int noBattle = 0;

    // From a UserData record and from a DailyRanking record. A field whose key is missing keeps its value.
    void Init(const BackendObject& user);
    void InitRanking(const BackendObject& user);
    // Sets what other players see: the name and the numbers from kindPen to achieveLink.
    void WriteProfile(BackendObject& user) const;
};

}  // namespace brisken
