#pragma once

#include <array>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/GameSaveData.h"
#include "frame/SingletonCustom.h"
#include "online/client/ReturnData.h"
#include "online/client/UserData.h"
#include "platform/backend/BackendObject.h"

namespace brisken {

class OnlineAccessDialog;

// The game's one client of the backend. Each Call… runs a chain of steps, one after another, and ends with exactly
// one call of its callback, a second later at the earliest. Ask GetAccessFlg() before making one.
class ZedovNetwork : public SingletonCustom<ZedovNetwork> {
public:
    using UserData = brisken::UserData;
    using USER_STATUS = UserData::USER_STATUS;
    using PLATFORM = UserData::PLATFORM;
    using ProfileData = brisken::ProfileData;
    using ReturnData = brisken::ReturnData;
    using RESULT = ReturnData::RESULT;
    using SERVER_STATUS = ReturnData::SERVER_STATUS;
    using CallBackData = Delegate<void(ReturnData)>;

    enum class BATTLE_RESULT { WIN, LOSE, DRAW };
    enum class COMPETITION { PREFECTURAL, AREA, NATIONAL };
    enum class RANKING_KIND { ADDRESS, SUBJECT, CLUB };
    enum class AREA { TOUHOKU, KANTOU, HOKUSINETU, TOUKAI, KINKI, TYUGOKU, SIKOKU, KYUSYU };

    struct Clock {
        struct StaminaClock {
            TimeSpan healTimeSpan = TimeSpan::FromMinutes(10);
            DateTime startHealTime;
            bool startHealFlg = false;

            void Init() { *this = {}; }
        };

        bool startClockFlg = false;  // synchronised at least once
        DateTime clockTime;
        DateTime startClockTime;  // the clock at the last synchronisation
        float startRealTime = 0;  // and the game time then, in seconds
        StaminaClock staminaClock;

        void Init();
    };

    static constexpr char DEFINE_SIGN_UP[] = "DEFINE_SIGN_UP";
    static constexpr char DEFINE_USER_ID[] = "DEFINE_USER_ID";
    static constexpr char DEFINE_TAKEOVER_ID[] = "DEFINE_TAKEOVER_ID";
    static constexpr char DEFINE_USER_NAME[] = "DEFINE_USER_NAME";
    static constexpr char DEFINE_USER_ADDRESS[] = "DEFINE_USER_ADDRESS";
    static constexpr char DEFINE_BATTLE_ID_LIST[] = "DEFINE_BATTLE_ID_LIST";
    static constexpr char DEFINE_BATTLE_TIME_LIST[] = "DEFINE_BATTLE_TIME_LIST";
    static constexpr char DEFINE_TOURNAMENT_ID_LIST[] = "DEFINE_TOURNAMENT_ID_LIST";
    static constexpr char DEFINE_START_HEAL_TIME[] = "DEFINE_START_HEAL_TIME";

    int NETWORK_VERSION = 1;  // the backend turns away builds below its own
    int debugAddHour = 0;
    bool debugError = false;  // every chain fails after a second, without a request

    UserData myData;
    UserData rivalData;
    std::array<UserData, 8> rivalDataList;  // the tournament takes the first seven
    Clock clock;
    bool popNaiveAd = false;  // the busy dialog shows its plain panel and an ad, not the rival search

    // These six start by reading the server's status and clock, so they may also end with OLD_VERSION, SERVER_INFO
    // or SERVER_STOP.
    void CallTime(CallBackData callback);
    void CallSignUp(std::string userName, int kindPen, int color, int gender, int age, int subject, int club,
                    int address, int tactics, int achieve1, int achieve2, int achieveLink, int noBattle,
                    CallBackData callback);
    void CallLogin(CallBackData callback);
    void CallTakeOver(std::string takeOverId, CallBackData callback);
    // Sends the profile in myData; the flag restarts the week for which its locked fields cannot be edited.
    void CallUpdateUserData(bool editableTimeFlg, CallBackData callback);
    // Fills rivalDataList. The tournament's calendar picks the level, whatever `compe` says.
    void CallFindRivalCompetition(COMPETITION compe, CallBackData callback);

    void CallFindRival(CallBackData callback);
    // Needs a login and a rival found in this run.
    void CallBattleResult(BATTLE_RESULT result, CallBackData callback);
    void CallGetProfileRanking(CallBackData callback);
    void CallGetDailyRanking(bool today, CallBackData callback);

    // The player has read this notice: for the rest of the run, a TIME step that finds SERVER_INFO with the same
    // message goes on as for NORMAL. An unread notice still ends every chain.
    void ReadServerMessage(std::string message);

    bool GetAccessFlg() const { return accessFlg; }
    void CallbackData();  // delivers the result as it stands
    void Retry();         // issues the step under way again

    // Japan time, moving with the game clock. Until the first synchronisation it is the device's time at the start.
    DateTime GetClock() const { return clock.clockTime; }
    // What the last chain's reading of the server's clock found: that time, and the tournament level whose entrants
    // it then searched (MAX for none). A chain that crosses midnight keeps its own day in these.
    DateTime SyncedClock() const { return serverTime; }
    GameSaveData::TournamentType SearchedTournamentType() const { return tournamentType; }
    // Unless `today`, of the day before.
    static std::string DateToString(DateTime dateTime, bool today);
    static std::string MonthToString(DateTime dateTime, bool today);
    static int DayToString(DateTime dateTime, bool today);

    void StaminaDown();
    int StaminaHeal() const;
    void StaminaHealed(int heal, bool maxFlg);
    std::string StaminaWaitingTime() const;

    const std::string& GetUserId() const { return userId; }
    static std::string GenerateId(int length);
    void ChangeId(std::string id);
    void DataReset();

    // A made-up player; DummyData's has a name that neither the player nor anyone in rivalDataList has.
    static UserData DummyUserData(int address);
    UserData DummyData(int address) const;
    static AREA CheckArea(int address);
    static std::vector<int> CheckAreaAddress(AREA area);

    void OnCreate() override;
    void OnPhysicsStep() override;

private:
    enum class NETWORK_KIND {
        NONE,
        TIME,
        SIGN_UP,
        LOGIN,
        TAKE_OVER,
        UPDATE_USER_DATA,
        FIND_RIVAL,
        FIND_RIVAL_COMPETITION,
        BATTLE_RESULT,
        GET_PROFILE_RANKING,
        GET_DAILY_RANKING,
    };

    enum class ACCESS_KIND {
        TIME,
        SIGN_UP,
        LOGIN,
        TAKE_OVER,
        UPDATE_USER_DATA,
        FIND_RIVAL,
        FIND_RIVAL_COMPETITION,
        BATTLE_WIN,
        BATTLE_LOSE,
        BATTLE_MY_RESULT,
        BATTLE_RIVAL_RESULT,
        SEND_PROFILE_RANKING,
        GET_PROFILE_RANKING,
        SEND_MY_DAILY_RANKING,
        SEND_RIVAL_DAILY_RANKING,
        GET_DAILY_RANKING,
    };

    // The arguments of the last call of each kind.
    struct ArgData {
        struct TakeOver {
            std::string takeOverId;
        };
        struct UpdateUser {
            bool editableTimeFlg = true;
        };
        struct GetDailyRanking {
            bool today = true;
        };
        struct FindRivalCompetition {
            COMPETITION compe = COMPETITION::PREFECTURAL;
        };

        UserData signUp;
        TakeOver takeOver;
        UpdateUser updateUser;
        GetDailyRanking getDailyRanking;
        FindRivalCompetition findRivalCompetition;
    };

    static constexpr TimeSpan JAPAN_TIME_OFFSET = TimeSpan::FromHours(9);

    // The queue: ZedovNetwork.cpp
    void StartChain(NETWORK_KIND kind, CallBackData callback);
    void AccessInit(CallBackData callback);
    void AccessEnqueue(NETWORK_KIND kind);
    void AccessStart();
    void StartAccess();
    ACCESS_KIND AccessPeek() const { return AccessQueue.front(); }
    void AccessSuspend() { AccessQueue.clear(); }
    void AccessEnd(RESULT result);
    void AccessEndWith(bool succeeded) { AccessEnd(succeeded ? RESULT::SUCCESS : RESULT::FALSE); }
    Routine CallbackDataRoutine();
    Routine DebugErrorRoutine();
    Ref<OnlineAccessDialog> AccessDialog();
    static PLATFORM DevicePlatform();

    // ZedovNetworkClock.cpp
    Routine TimeAsync();
    bool ReadServerData(const BackendObject& server);
    void StartClock(const BackendObject& saved);
    void AdvanceClock();
    static void SaveStartHealTime(DateTime time);

    // ZedovNetworkAccount.cpp
    void LoadAccount();
    Routine SignUpAsync();
    Routine LoginAsync();
    Routine TakeOverAsync();
    Routine UpdateUserDataAsync();
    void MarkLogin(BackendObject& user) const;
    void HoldMyObject(BackendObject user);
    DateTime EndOfNewEditLock() const;
    static GeoPoint GetGetPoint();

    // ZedovNetworkBattle.cpp
    Routine FindRivalAsync();
    Routine BattleMyResultAsync();
    Routine BattleRivalResultAsync();
    void LoadBattleHistory();
    void SaveBattleHistory() const;
    void PruneBattleHistory();

    // ZedovNetworkTournament.cpp
    Routine FindRivalCompetitionAsync();
    Routine FindPrefecturalEntrants();
    Routine FindEntrantsOneByOne(std::vector<std::vector<int>> prefecturesOfSlots, bool acceptsDummies);
    void PlaceEntrant(std::size_t slot, const BackendObject& user);
    void SearchRivalList();

    // ZedovNetworkRanking.cpp
    Routine SendProfileRankingAsync();
    Routine GetProfileRankingAsync();
    Routine SendMyDailyRankingAsync() { return SendDailyRanking(myData); }
    Routine SendRivalDailyRankingAsync() { return SendDailyRanking(rivalData); }
    Routine SendDailyRanking(UserData winner);
    Routine GetDailyRankingAsync();
    static std::string AddString(std::string_view text, std::string_view id);
    static std::string RemoveString(std::string_view text, std::string_view id);
    static void SaveMyRankData(std::string_view date, int stroke);
    static int GetMyRankData(std::string_view date);

    std::deque<ACCESS_KIND> AccessQueue;  // its head is the step under way
    CallBackData callbackData;
    ArgData argData;
    ReturnData returnData;
    BATTLE_RESULT battleResult = BATTLE_RESULT::DRAW;
    bool accessFlg = false;
    bool firstAccessFlg = true;
    float accessWaitTime = 0;  // game time since the call
    Ref<OnlineAccessDialog> accessDialog;

    std::string userId;
    std::string takeoverId;
    std::optional<BackendObject> myObject;
    std::optional<BackendObject> rivalObject;
    DateTime serverTime;                           // of the last synchronisation
    std::optional<std::string> readServerMessage;  // the notice that the player has read in this run

    // The last hour's opponents, and when each was met.
    std::vector<std::string> battleIdList;
    std::vector<DateTime> battleTimeList;

    GameSaveData::TournamentType tournamentType = GameSaveData::TournamentType::MAX;  // MAX: no entrants are needed
    std::vector<std::string> tournamentIdList;  // everyone drawn since the last prefectural search
    std::vector<int> searchList;                // the prefecture of each regional slot
};

}  // namespace brisken
