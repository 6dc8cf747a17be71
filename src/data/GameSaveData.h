#pragma once

#include <string>
#include <string_view>

#include "data/AiTypes.h"

// The player's progress and the set-up of the next match. Nothing is cached: every call goes to the store, and a
// missing or damaged value reads as its default. The tournament's part is in tournament/TournamentSaveData.h.
namespace brisken::GameSaveData {

// As an argument, MAX stands for the selected mode.
enum class MainGameMode { SINGLE, MULTI, NETWORK, TOURNAMENT, CHALLENGE, TUTORIAL, MINI_GAME, MAX };
enum class CpuStrength { NOOB, WEAK, COMMON, STRONG, VERY_STRONG };
enum class TournamentType { PREFECTURAL_COMPE, REGIONAL_COMPE, NATIONAL_COMPE, MAX };
enum class RACKET_COLOR_TYPE { COLOR_0, COLOR_1, COLOR_2, MAX };
enum class RACKET_DATA_IDX { NO, COLOR };

void SetSelectMainGameMode(MainGameMode mode, bool save = true);
MainGameMode GetSelectMainGameMode();
bool CheckSelectMainGameMode(MainGameMode mode);
bool CheckSelectGameMode(MainGameMode mode);

// The match options. For these alone MAX names one setting shared by all modes, and any other mode the selected one.
void SetMainGameGameSetting(int pointValue, MainGameMode mode = MainGameMode::MAX, bool save = true);
int GetMainGameGameSetting(MainGameMode mode = MainGameMode::MAX);
void SetMainGameSetSetting(int setValue, MainGameMode mode = MainGameMode::MAX, bool save = true);
int GetMainGameSetSetting(MainGameMode mode = MainGameMode::MAX);  // games in a match
void SetGamePoint(int gamePoint, MainGameMode mode = MainGameMode::MAX, bool save = true);
int GetGamePoint(MainGameMode mode = MainGameMode::MAX);  // points that take a game
void SetMaxPoint(int maxPoint);
int GetMaxPoint();  // the score at which a game ends at the latest

// The single-player run.
void SetSelectArea(int areaNum);
int GetSelectArea();
void SetHighestReachingArea(int areaNum);
int GetHighestReachingArea();
void SetSingleAreaPoint(int point);
int GetSingleAreaPoint();
void SetVideoContinue(int areaNum);
int GetVideoContinue();  // 0 for none
void SetSuspendData(std::string_view suspendData);
std::string GetSuspendData();
void SetSuspendAreaObj(std::string_view suspendAreaObj);
std::string GetSuspendAreaObj();
void SetClearAreaData(int no, int data, bool save = true);
int GetClearAreaData(int no);

void SetTutorial(bool done);
bool GetTutorial();  // true while it is still due: the opposite of what was set

// The set-up of each mode. Player -1 is the single player's own choice.
void SetSelectDeskNo(int no, MainGameMode gameMode = MainGameMode::MAX, bool save = true);
int GetSelectDeskNo(MainGameMode gameMode = MainGameMode::MAX);
void SetSelectRacketNo(int no, RACKET_COLOR_TYPE color, int playerNo = -1, MainGameMode gameMode = MainGameMode::MAX,
                       bool save = true);
int GetSelectRacketNo(int playerNo = -1, MainGameMode gameMode = MainGameMode::MAX);
int GetSelectRacketColor(int playerNo = -1, MainGameMode gameMode = MainGameMode::MAX);
void SetCpuStrength(int no, MainGameMode gameMode = MainGameMode::MAX, bool save = true);
void SetCpuStrength(CpuStrength cpuStrength, MainGameMode gameMode = MainGameMode::MAX, bool save = true);
int GetCpuStrength(MainGameMode gameMode = MainGameMode::MAX);
bool CheckCpuStrength(CpuStrength cpuStrength, MainGameMode gameMode = MainGameMode::MAX);
void SetMemberNum(int num, MainGameMode gameMode = MainGameMode::MAX, bool save = true);
int GetMemberNum(MainGameMode gameMode = MainGameMode::MAX);
bool IsSinglePlay();  // the member count is 1; a singles match stores 2
void SetPlayerNum(int num, MainGameMode gameMode = MainGameMode::MAX, bool save = true);
int GetPlayerNum(bool offset = false, MainGameMode gameMode = MainGameMode::MAX);  // people; one fewer with `offset`
bool IsPlayerCpu(int no, MainGameMode gameMode = MainGameMode::MAX);
void SetCpuNum(int num, MainGameMode gameMode = MainGameMode::MAX, bool save = true);
int GetCpuNum(MainGameMode gameMode = MainGameMode::MAX);
bool IsTwoPersonMatch();  // the selected mode is a local match whose members are all people

// One value serves every mode.
void SetCpuTactics(int no, MainGameMode gameMode = MainGameMode::MAX, bool save = true);
void SetCpuTactics(AiTacticsType cpuTactics, MainGameMode gameMode = MainGameMode::MAX, bool save = true);
int GetCpuTactics(MainGameMode gameMode = MainGameMode::MAX);
bool CheckCpuTactics(AiTacticsType cpuTactics, MainGameMode gameMode = MainGameMode::MAX);

// Held points stay within 0..GameDataParams::MAX_HAVE_POINT.
int GetHavePoint();
void AddHavePoint(int point, bool save = true);
void ReduceHavePoint(int point, bool save = true);
void SetHavePoint(int point, bool save = true);

void SetUnlockRacket(int no, bool unlock, bool save = true, RACKET_COLOR_TYPE color = RACKET_COLOR_TYPE::COLOR_0);
bool IsUnlockRacket(int no, RACKET_COLOR_TYPE color = RACKET_COLOR_TYPE::COLOR_0);
int GetNumUnlockRacket();                  // each owned colour counts
int GetUnlockRacketOtherColorNum(int no);  // 1 when any further colour is owned, else 0
void SetGachaPreview(std::string_view data);
std::string GetGachaPreview();

void SetChallengeClearData(int areaNo, int stageNo, bool isClear = true, bool save = true);
bool IsChallengeClear(int areaNo, int stageNo);
bool CheckChallengeClear(int areaNo);
bool CheckChallengeUnlockNeedClear(int areaNo);
void SetChallengeGotAreaClearReward(int areaNo, bool flg = false);  // left to the next save
bool IsChallengeGotAreaClearReward(int areaNo);
void SetSelectChallengeAreaNo(int no);
int GetSelectChallengeAreaNo();
void SetSelectChallengeStageNo(int no);
int GetSelectChallengeStageNo();

// The racket number of the side that won the last online match. A value that no match wrote reads as NO_NETWORK_WINNER,
// which is neither side's, so that it can never count as the player's win.
inline constexpr int NO_NETWORK_WINNER = -1;
void SetNetworkResult(int playerNo);
int GetNetworkResult();

}  // namespace brisken::GameSaveData
