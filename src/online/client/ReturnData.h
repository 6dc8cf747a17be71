#pragma once

#include <string>
#include <vector>

#include "online/client/UserData.h"

namespace brisken {

// One row of a profile ranking.
struct ProfileData {
    int index = 0;  // the prefecture, subject or club
    int count = 0;  // the day's wins

    void Init(int rowIndex, int wins) { *this = {rowIndex, wins}; }
    bool operator==(const ProfileData&) const = default;
};

// What the online client hands to a callback. The parts that a call does not fill are as earlier calls left them.
struct ReturnData {
    enum class RESULT { FALSE, SUCCESS, OLD_VERSION, SERVER_INFO, SERVER_STOP, NOT_FOUND };
    enum class SERVER_STATUS { NORMAL, INFO, STOP, OLD };

    // Valid with every result but FALSE, for the calls that start by reading the server's status.
    struct ServerData {
        int version = 1;
        std::string message;
        SERVER_STATUS status = SERVER_STATUS::NORMAL;
        // The house ads' settings.
        int appNum = 0;
        int appTextNum = 0;
        int nativeNum = 0;
        std::string showAppData;
        std::string showNativeData;

        void Init() { *this = {}; }
    };

    // Each array has most wins first; the totals are the arrays' sums.
    struct ProfileRanking {
        std::vector<ProfileData> addressRankArray, subjectRankArray, clubRankArray;
        int addressRankAll = 0, subjectRankAll = 0, clubRankAll = 0;

        void Init();
    };

    struct DailyRanking {
        std::vector<UserData> rankArray;  // most wins first

        void Init(int count) { rankArray.assign(count, {}); }
    };

    RESULT result = RESULT::FALSE;
    ServerData serverData;
    ProfileRanking profileRanking;
    DailyRanking dailyRanking;

    void Init() { *this = {}; }
};

}  // namespace brisken
