#pragma once

#include <string>

#include "data/GameSaveData.h"
#include "engine/core/DateTime.h"

namespace brisken {
struct UserData;
}

// The tournament runs in cycles of three days, one level a day, each a knockout of eight entrants in slots 0 to 7.
// A "battle num" is a round (0 to 2), a "battle no" a match within it, a "pt no" a slot and a "bench" a side of a
// match. Days are those of the backend's clock.
namespace brisken::GameSaveData {

enum class TournamentUserParam {
    NAME,
    RACKET_NUM,
    RACKET_COLOR,
    GENDER,
    AGE,
    SUBJECT,
    CLUB,
    ADDRESS,
    TACTICS,
    ACHIEVE_1,
    ACHIEVE_2,
    ACHIEVE_LINK,
    WIN,
    LOSE,
    DRAW,
    MAX
};

inline constexpr TournamentType CURRENT_LEVEL = TournamentType::MAX;
inline constexpr int PLAYERS_OWN = -1;  // as a round, a match or a slot

// The calendar
void SetTournamentOpenDay(DateTime day, bool save = true);
DateTime GetTournamentOpenDay();  // 1 January of year 1 until a cycle has opened
void ResetTournamentOpenDay(bool save = true);
int CheckTournamentOpenElapsedDay(DateTime day);
bool CheckStartTournamentOpenDay(DateTime day);  // a new cycle may open
bool CheckNextTournamentOpenDay(DateTime day);   // it is no longer the current level's day
int CheckNextTournamentOpenDays(DateTime day);   // until a new cycle may open

// The player's standing
TournamentType GetNowTournamentType();
void SetNowTournamentType(TournamentType type, bool save = true);
bool CheckNowTournamentType(TournamentType type);
void SetTournamentPt(bool takesPart, bool save = true);
bool IsTournamentPt();
void SetTournamentLose(bool lose, bool save = true);
bool IsTournamentLose();
void SetTournamentBattleNum(int battleNum, TournamentType type = CURRENT_LEVEL, bool save = true);
void AddTournamentBattleNum(TournamentType type = CURRENT_LEVEL, int addBattleNum = 1, bool save = true);
int GetTournamentBattleNum(TournamentType type = CURRENT_LEVEL);

// Results. With `playerResult` the points are the player's and the opponent's; without, those of sides 0 and 1.
void SetTournamentBattleResult(int myPoint, int opponentPoint, int battleNum = PLAYERS_OWN, int battleNo = PLAYERS_OWN,
                               TournamentType type = CURRENT_LEVEL, bool playerResult = true, bool save = true);
void TournamentRetire(int battleNum = PLAYERS_OWN, int battleNo = PLAYERS_OWN, TournamentType type = CURRENT_LEVEL,
                      bool playerResult = true, bool save = true);
int GetTournamentResultPoint(int playerNo, int battleNum = PLAYERS_OWN, int battleNo = PLAYERS_OWN,
                             TournamentType type = CURRENT_LEVEL);
// The winning side, 2 for a draw or -1 when not played.
int GetTournamentBattleResult(int battleNum = PLAYERS_OWN, int battleNo = PLAYERS_OWN,
                              TournamentType type = CURRENT_LEVEL);
void ResetTournamentBattleResult(int battleNum, TournamentType type, bool save = true);
void ResetTournamentBattleResult(TournamentType type, bool save = true);

// Whether a result has been shown on the bracket
void SetTournamentBattled(bool battled, int battleNum = PLAYERS_OWN, int battleNo = PLAYERS_OWN,
                          TournamentType type = CURRENT_LEVEL, bool save = true);
bool IsTournamentBattled(int battleNum = PLAYERS_OWN, int battleNo = PLAYERS_OWN, TournamentType type = CURRENT_LEVEL);
void ResetTournamentBattled(int battleNum, TournamentType type, bool save = true);

// The bracket
void SetLoadTournamentOpponent(bool load, TournamentType type = CURRENT_LEVEL, bool save = true);
bool IsLoadTournamentOpponent(TournamentType type = CURRENT_LEVEL);
void SetTournamentPtNo(int no, TournamentType type = CURRENT_LEVEL, bool save = true);
int GetTournamentPtNo(TournamentType type = CURRENT_LEVEL);  // 8 when it was drawn with the player already out
int ConvertPtNoToBattleNo(int ptNo = PLAYERS_OWN, int battleNum = PLAYERS_OWN, TournamentType type = CURRENT_LEVEL);
int ConvertPtNoToBenchNo(int ptNo = PLAYERS_OWN, int battleNum = PLAYERS_OWN, TournamentType type = CURRENT_LEVEL);
void SetTournamentBenchNo(int no);  // never saved
int GetTournamentBenchNo();
void SetTournamentNextCpuNo(int userNo);  // left to the next save
int GetTournamentNextCpuNo();

// The entrants
void SetTournamentUserData(int userNo, const UserData& userData);
UserData GetTournamentUserData(int userNo);
UserData GetTournamentBattleMemberData(int no);  // of the match being played: 0 the player, 1 the opponent
std::string GetTournamentUserName(int userNo);
int GetTournamentUserRacketNum(int userNo);
int GetTournamentUserRacketColor(int userNo);
int GetTournamentUserGender(int userNo);
int GetTournamentUserAge(int userNo);
int GetTournamentUserSubject(int userNo);
int GetTournamentUserClub(int userNo);
int GetTournamentUserAddress(int userNo);
int GetTournamentUserTactics(int userNo);
int GetTournamentUserAchieve1(int userNo);
int GetTournamentUserAchieve2(int userNo);
int GetTournamentUserAchieveLink(int userNo);
int GetTournamentUserWin(int userNo);
int GetTournamentUserLose(int userNo);
int GetTournamentUserDraw(int userNo);
float GetTournamentUserWinPercentage(int userNo);  // 0..1; not a number without a win or a loss

// Championships, kept across cycles. These take a real level, not CURRENT_LEVEL.
void SetTournamentVictoryNum(int num, TournamentType type, bool save = true);
void AddTournamentVictoryNum(int num, TournamentType type, bool save = true);
int GetTournamentVictoryNum(TournamentType type);
void SetTournamentContinuityVictoryNum(int num, TournamentType type, bool save = true);
void AddTournamentContinuityVictoryNum(int num, TournamentType type, bool save = true);
int GetTournamentContinuityVictoryNum(TournamentType type);
void ResetTournamentContinuityVictoryNum(TournamentType type);
void SetTournamentContinuityVictoryBestNum(int num, TournamentType type);
int GetTournamentContinuityVictoryBestNum(TournamentType type);

// A higher level is cleared alone, and the player goes down one level; the lowest level or MAX clears the cycle.
void ResetTournamentData(TournamentType type);
// The level whose rivals must be fetched now, or MAX for none.
TournamentType CheckNeedTournamentOpponent(DateTime time);

}  // namespace brisken::GameSaveData
