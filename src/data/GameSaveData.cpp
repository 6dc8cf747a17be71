/*
 * Keeps the player's choices, progress, points and unlocked rackets in the preferences, one entry
 * for each value. Setters build a key and store the value, mostly as given; getters build the same
 * key and apply the limits on reading. Many entries belong to a game mode, where MainGameMode::MAX
 * stands for the mode selected now, so the selected mode should be set before the entries that
 * depend on it. Other functions combine several entries, for example to count unlocked rackets or
 * cleared challenge stages.
 */
#include "data/GameSaveData.h"

#include <fmt/core.h>

#include <algorithm>

#include "data/GameDataParams.h"
#include "data/PrefsAccess.h"
#include "engine/core/Strings.h"

namespace brisken::GameSaveData {
namespace {

constexpr char SELECT_MAIN_GAME_MODE[] = "SELECT_MAIN_GAME_MODE";
constexpr char MAIN_GAME_GAME_SETTING[] = "MAIN_GAME_GAME_SETTING";
constexpr char MAIN_GAME_SET_SETTING[] = "MAIN_GAME_SET_SETTING";
constexpr char GAME_POINT[] = "GAME_POINT";
constexpr char MAX_POINT[] = "MAX_POINT";
constexpr char SINGLE_SELECT_AREA[] = "SINGLE_SELECT_AREA";
constexpr char SINGLE_HIGHEST_REACHING_AREA[] = "SINGLE_HIGHEST_REACHING_AREA";
constexpr char SINGLE_AREA_POINT[] = "SINGLE_AREA_POINT";
constexpr char SINGLE_VIDEO_CONTINUE[] = "SINGLE_VIDEO_CONTINUE";
constexpr char SINGLE_SUSPEND_DATA[] = "SINGLE_SUSPEND_DATA";
constexpr char SINGLE_SUSPEND_AREA_OBJ[] = "SINGLE_SUSPEND_AREA_OBJ";
constexpr char MAIN_GAME_TUTORIAL[] = "MAIN_GAME_TUTORIAL";
constexpr char SELECT_DESK_NO[] = "SELECT_DESK_NO";
constexpr char SELECT_RACKET_NO[] = "SELECT_RACKET_NO";
constexpr char CPU_STRENGTH[] = "CPU_STRENGTH";
constexpr char CPU_TACTICS[] = "CPU_TACTICS";
constexpr char HAVE_POINT[] = "HAVE_POINT";
constexpr char MEMBER_NUM[] = "MEMBER_NUM";
constexpr char PLAYER_NUM[] = "PLAYER_NUM";
constexpr char CPU_NUM[] = "CPU_NUM";
// The stored text differs from the constant's name. Changing the text would lose the ownership
// that is already saved.
constexpr char IS_RACKET_UNLOCK[] = "IS_CLUB_UNLOCK";
constexpr char CLEAR_AREA_DATA[] = "CLEAR_AREA_DATA";
constexpr char GACHA_PREVIEW[] = "GACHA_PREVIEW";
constexpr char SELECT_CHALLENGE_AREA[] = "SELECT_CHALLENGE_AREA";
constexpr char SELECT_CHALLENGE_STAGE[] = "SELECT_CHALLENGE_STAGE";
constexpr char CHALLENGE_CLEAR_DATA[] = "CHALLENGE_CLEAR_DATA";
constexpr char CHALLENGE_GOT_AREA_CLEAR_REWARD[] = "CHALLENGE_GOT_AREA_CLEAR_REWARD";
constexpr char NETWORK_BATTLE_RESULT[] = "NETWORK_BATTLE_RESULT";

// Indexed by the number of a MainGameMode. The names are parts of saved keys, so neither their
// spelling nor their order can change.
constexpr const char* MODE_NAMES[] = {"SINGLE",    "MULTI",    "NETWORK",   "TOURNAMENT",
                                      "CHALLENGE", "TUTORIAL", "MINI_GAME", "MAX"};
constexpr int COLOR_COUNT = static_cast<int>(RACKET_COLOR_TYPE::MAX);
constexpr int MAX_MEMBERS = 4;  // a doubles match
constexpr int CHALLENGE_STAGES_IN_AREA = 6;
constexpr int CHALLENGE_CLEARS_TO_UNLOCK = 4;

// Turns MAX into the selected mode's number, so this never yields MAX itself.
int ModeNumber(MainGameMode mode) {
    return static_cast<int>(mode == MainGameMode::MAX ? GetSelectMainGameMode() : mode);
}

// The mode's number ends the key: for mode number 2, SELECT_DESK_NO becomes "SELECT_DESK_NO2".
// Renumbering the modes would mix up the saved values.
std::string ModeKey(const char* base, MainGameMode mode) {
    return fmt::format("{}{}", base, ModeNumber(mode));
}

// The reverse of the usual rule, and what existing saves hold: the options live under keys that end in "MAX".
std::string OptionKey(const char* base, MainGameMode mode) {
    // With MAX the key is the same in all modes, for example "GAME_POINTMAX". With another
    // argument the selected mode supplies the name, whichever mode was passed.
    const MainGameMode named = mode == MainGameMode::MAX ? mode : GetSelectMainGameMode();
    return fmt::format("{}{}", base, MODE_NAMES[static_cast<int>(named)]);
}

// Uses the mode's name where ModeKey uses its number. Player 1 in single mode has
// "SELECT_RACKET_NOSINGLE1"; a playerNo of -1 leaves the last part out.
std::string RacketChoiceKey(int playerNo, MainGameMode mode) {
    return fmt::format("{}{}{}", SELECT_RACKET_NO, MODE_NAMES[ModeNumber(mode)],
                       playerNo == -1 ? "" : std::to_string(playerNo));
}

// Each colour of a racket is owned separately: racket 12 in colour 1 is
// "IS_CLUB_UNLOCK12_COLOR_1".
std::string OwnershipKey(int no, RACKET_COLOR_TYPE color) {
    return fmt::format("{}{}_COLOR_{}", IS_RACKET_UNLOCK, no, static_cast<int>(color));
}

std::string ChallengeClearKey(int areaNo, int stageNo) {
    return fmt::format("{}_{}_{}", CHALLENGE_CLEAR_DATA, areaNo, stageNo);
}

std::string ChallengeRewardKey(int areaNo) {
    return fmt::format("{}_{}", CHALLENGE_GOT_AREA_CLEAR_REWARD, areaNo);
}

// The first and last choices serve as the limits, so the arrays must be in ascending order;
// GAME_POINT gives 5 to 21.
template <size_t N>
int ReadOption(std::string_view key, const std::array<int, N>& choices, int fallback) {
    return Prefs::GetIntInRange(key, choices.front(), choices.back(), fallback);
}

int ReadCount(std::string_view key) {
    return Prefs::GetIntInRange(key, 0, Prefs::NO_LIMIT);
}

struct RacketChoice {
    int no = 0;
    int color = 0;
};

// The entry reads "number,colour", so "3,1" is racket 3 in colour 1. It is taken whole or not at
// all: a wrong number of fields, or a racket or colour outside its range, gives racket 0 in colour
// 0, so callers can index the racket table with the result.
RacketChoice ReadRacketChoice(int playerNo, MainGameMode mode) {
    const auto fields = strings::Split(Prefs::GetString(RacketChoiceKey(playerNo, mode)), ',');
    if (fields.size() != 2) return {};
    const int no = strings::ParseInt(fields[static_cast<int>(RACKET_DATA_IDX::NO)]).value_or(-1);
    const int color = strings::ParseInt(fields[static_cast<int>(RACKET_DATA_IDX::COLOR)]).value_or(-1);
    if (no < 0 || no >= GameDataParams::GetRacketNum() || color < 0 || color >= COLOR_COUNT) return {};
    return {no, color};
}

// Takes 64 bits so that adding to or subtracting from an int cannot overflow before the clamp. A
// balance of 9999990 plus 20 is stored as 9999999, and 50 minus 80 as 0.
void StorePoints(int64_t points, bool save) {
    Prefs::Store(HAVE_POINT, static_cast<int>(std::clamp<int64_t>(points, 0, GameDataParams::MAX_HAVE_POINT)), save);
}

// Stages are numbered from 0, so an area's entries run from 0 to 5.
int CountChallengeClears(int areaNo) {
    int count = 0;
    for (int stage = 0; stage < CHALLENGE_STAGES_IN_AREA; ++stage) count += IsChallengeClear(areaNo, stage);
    return count;
}

}  // namespace

void SetSelectMainGameMode(MainGameMode mode, bool save) {
    Prefs::Store(SELECT_MAIN_GAME_MODE, static_cast<int>(mode), save);
}

// The upper limit leaves out MAX, because ModeNumber puts this result in MAX's place and uses it
// to pick a name.
MainGameMode GetSelectMainGameMode() {
    return static_cast<MainGameMode>(
        Prefs::GetIntInRange(SELECT_MAIN_GAME_MODE, 0, static_cast<int>(MainGameMode::MAX) - 1));
}

bool CheckSelectMainGameMode(MainGameMode mode) {
    return GetSelectMainGameMode() == mode;
}

bool CheckSelectGameMode(MainGameMode mode) {
    return CheckSelectMainGameMode(mode);
}

void SetMainGameGameSetting(int pointValue, MainGameMode mode, bool save) {
    Prefs::Store(OptionKey(MAIN_GAME_GAME_SETTING, mode), pointValue, save);
}

// Falls back to 3, the last choice, whereas the set setting draws on the same choices and falls
// back to 1.
int GetMainGameGameSetting(MainGameMode mode) {
    return ReadOption(OptionKey(MAIN_GAME_GAME_SETTING, mode), GameDataParams::GAME_NUM,
                      GameDataParams::GAME_NUM.back());
}

void SetMainGameSetSetting(int setValue, MainGameMode mode, bool save) {
    Prefs::Store(OptionKey(MAIN_GAME_SET_SETTING, mode), setValue, save);
}

int GetMainGameSetSetting(MainGameMode mode) {
    return ReadOption(OptionKey(MAIN_GAME_SET_SETTING, mode), GameDataParams::GAME_NUM,
                      GameDataParams::GAME_NUM.front());
}

void SetGamePoint(int gamePoint, MainGameMode mode, bool save) {
    Prefs::Store(OptionKey(GAME_POINT, mode), gamePoint, save);
}

int GetGamePoint(MainGameMode mode) {
    return ReadOption(OptionKey(GAME_POINT, mode), GameDataParams::GAME_POINT, GameDataParams::GAME_POINT.front());
}

void SetMaxPoint(int maxPoint) {
    Prefs::Store(MAX_POINT, maxPoint);
}

// One entry serves all modes. Its fallback of 11 pairs with the fallback of 5 in GetGamePoint, as
// the two tables are matched by position.
int GetMaxPoint() {
    return ReadOption(MAX_POINT, GameDataParams::MAX_SCORE, GameDataParams::MAX_SCORE.front());
}

void SetSelectArea(int areaNum) {
    Prefs::Store(SINGLE_SELECT_AREA, areaNum);
}

// Areas count from 1. There is no upper limit here, since the area tables repeat.
int GetSelectArea() {
    return Prefs::GetIntInRange(SINGLE_SELECT_AREA, 1, Prefs::NO_LIMIT, 1);
}

// Caps the number at 999 but does not compare it with the saved one, so a lower area replaces a
// higher one.
void SetHighestReachingArea(int areaNum) {
    Prefs::Store(SINGLE_HIGHEST_REACHING_AREA, std::min(areaNum, GameDataParams::MAX_SINGLE_AREA_NUM));
}

int GetHighestReachingArea() {
    return Prefs::GetIntInRange(SINGLE_HIGHEST_REACHING_AREA, 0, GameDataParams::MAX_SINGLE_AREA_NUM);
}

void SetSingleAreaPoint(int point) {
    Prefs::Store(SINGLE_AREA_POINT, point);
}

int GetSingleAreaPoint() {
    return ReadCount(SINGLE_AREA_POINT);
}

void SetVideoContinue(int areaNum) {
    Prefs::Store(SINGLE_VIDEO_CONTINUE, areaNum);
}

int GetVideoContinue() {
    return ReadCount(SINGLE_VIDEO_CONTINUE);
}

void SetSuspendData(std::string_view suspendData) {
    Prefs::Store(SINGLE_SUSPEND_DATA, suspendData);
}

std::string GetSuspendData() {
    return Prefs::GetString(SINGLE_SUSPEND_DATA);
}

void SetSuspendAreaObj(std::string_view suspendAreaObj) {
    Prefs::Store(SINGLE_SUSPEND_AREA_OBJ, suspendAreaObj);
}

std::string GetSuspendAreaObj() {
    return Prefs::GetString(SINGLE_SUSPEND_AREA_OBJ);
}

// Each number has an entry of its own, and the meaning of the data is left to the caller.
void SetClearAreaData(int no, int data, bool save) {
    Prefs::Store(fmt::format("{}{}", CLEAR_AREA_DATA, no), data, save);
}

int GetClearAreaData(int no) {
    return Prefs::GetInt(fmt::format("{}{}", CLEAR_AREA_DATA, no));
}

void SetTutorial(bool done) {
    Prefs::Store(MAIN_GAME_TUTORIAL, done);
}

// The reverse of what is stored: true as long as the tutorial has not been marked as done. After
// SetTutorial(true) this returns false.
bool GetTutorial() {
    return !Prefs::GetFlag(MAIN_GAME_TUTORIAL);
}

void SetSelectDeskNo(int no, MainGameMode gameMode, bool save) {
    Prefs::Store(ModeKey(SELECT_DESK_NO, gameMode), no, save);
}

int GetSelectDeskNo(MainGameMode gameMode) {
    return Prefs::GetIntInRange(ModeKey(SELECT_DESK_NO, gameMode), 0, GameDataParams::DESK_NUM - 1);
}

// Number and colour share one entry, so they change together. The field order must agree with
// RACKET_DATA_IDX, by which ReadRacketChoice picks them apart.
void SetSelectRacketNo(int no, RACKET_COLOR_TYPE color, int playerNo, MainGameMode gameMode, bool save) {
    Prefs::Store(RacketChoiceKey(playerNo, gameMode), fmt::format("{},{}", no, static_cast<int>(color)), save);
}

int GetSelectRacketNo(int playerNo, MainGameMode gameMode) {
    return ReadRacketChoice(playerNo, gameMode).no;
}

int GetSelectRacketColor(int playerNo, MainGameMode gameMode) {
    return ReadRacketChoice(playerNo, gameMode).color;
}

// The number is stored unchecked; GetCpuStrength applies the range when it is read.
void SetCpuStrength(int no, MainGameMode gameMode, bool save) {
    Prefs::Store(ModeKey(CPU_STRENGTH, gameMode), no, save);
}

void SetCpuStrength(CpuStrength cpuStrength, MainGameMode gameMode, bool save) {
    SetCpuStrength(static_cast<int>(cpuStrength), gameMode, save);
}

// Limited to the levels up to VERY_STRONG, as this is the choice for ordinary matches and not the
// longer AiStrength scale.
int GetCpuStrength(MainGameMode gameMode) {
    return Prefs::GetIntInRange(ModeKey(CPU_STRENGTH, gameMode), 0, static_cast<int>(CpuStrength::VERY_STRONG));
}

bool CheckCpuStrength(CpuStrength cpuStrength, MainGameMode gameMode) {
    return GetCpuStrength(gameMode) == static_cast<int>(cpuStrength);
}

void SetMemberNum(int num, MainGameMode gameMode, bool save) {
    Prefs::Store(ModeKey(MEMBER_NUM, gameMode), num, save);
}

int GetMemberNum(MainGameMode gameMode) {
    return Prefs::GetIntInRange(ModeKey(MEMBER_NUM, gameMode), 1, MAX_MEMBERS, 1);
}

bool IsSinglePlay() {
    return GetMemberNum() == 1;
}

void SetPlayerNum(int num, MainGameMode gameMode, bool save) {
    Prefs::Store(ModeKey(PLAYER_NUM, gameMode), num, save);
}

// With offset set, the count becomes the index of the last person: 2 people give 1, and 0 people
// give -1.
int GetPlayerNum(bool offset, MainGameMode gameMode) {
    return Prefs::GetIntInRange(ModeKey(PLAYER_NUM, gameMode), 0, MAX_MEMBERS, 2) - (offset ? 1 : 0);
}

// People fill the first slots and CPU players the rest. With one person, slot 0 is theirs and slot
// 1 is a CPU player.
bool IsPlayerCpu(int no, MainGameMode gameMode) {
    return no >= GetPlayerNum(false, gameMode);
}

void SetCpuNum(int num, MainGameMode gameMode, bool save) {
    Prefs::Store(ModeKey(CPU_NUM, gameMode), num, save);
}

int GetCpuNum(MainGameMode gameMode) {
    return Prefs::GetIntInRange(ModeKey(CPU_NUM, gameMode), 0, MAX_MEMBERS, 1);
}

// Compares the two counts instead of looking for the number two, so a doubles match with four
// people counts as well.
bool IsTwoPersonMatch() {
    return CheckSelectMainGameMode(MainGameMode::MULTI) && GetPlayerNum() == GetMemberNum();
}

// The mode is ignored: tactics have a single entry, shared by all modes, unlike the CPU's
// strength.
void SetCpuTactics(int no, MainGameMode, bool save) {
    Prefs::Store(CPU_TACTICS, no, save);
}

void SetCpuTactics(AiTacticsType cpuTactics, MainGameMode gameMode, bool save) {
    SetCpuTactics(static_cast<int>(cpuTactics), gameMode, save);
}

int GetCpuTactics(MainGameMode) {
    return Prefs::GetIntInRange(CPU_TACTICS, 0, static_cast<int>(AiTacticsType::MAX) - 1);
}

bool CheckCpuTactics(AiTacticsType cpuTactics, MainGameMode gameMode) {
    return GetCpuTactics(gameMode) == static_cast<int>(cpuTactics);
}

int GetHavePoint() {
    return Prefs::GetIntInRange(HAVE_POINT, 0, GameDataParams::MAX_HAVE_POINT);
}

// A negative number takes points away, and the balance still stops at 0.
void AddHavePoint(int point, bool save) {
    StorePoints(int64_t{GetHavePoint()} + point, save);
}

void ReduceHavePoint(int point, bool save) {
    StorePoints(int64_t{GetHavePoint()} - point, save);
}

void SetHavePoint(int point, bool save) {
    StorePoints(point, save);
}

// Locking a default racket in its first colour has no effect on IsUnlockRacket, which does not
// look at the entry for it.
void SetUnlockRacket(int no, bool unlock, bool save, RACKET_COLOR_TYPE color) {
    Prefs::Store(OwnershipKey(no, color), unlock, save);
}

// Rackets 0 to 3 are owned in the first colour from the start, without a saved entry. Their other
// colours have to be unlocked like those of any racket.
bool IsUnlockRacket(int no, RACKET_COLOR_TYPE color) {
    if (color == RACKET_COLOR_TYPE::COLOR_0 && std::ranges::count(GameDataParams::RACKET_DEFAULT_NUM, no) > 0)
        return true;
    return Prefs::GetFlag(OwnershipKey(no, color));
}

// Counts pairs of racket and colour, so a racket owned in two colours adds 2. The default rackets
// are included.
int GetNumUnlockRacket() {
    int count = 0;
    for (int no = 0; no < GameDataParams::GetRacketNum(); ++no) {
        for (int color = 0; color < COLOR_COUNT; ++color)
            count += IsUnlockRacket(no, static_cast<RACKET_COLOR_TYPE>(color));
    }
    return count;
}

// The result is 0 or 1: owning both extra colours still gives 1, and the first colour is not
// considered.
int GetUnlockRacketOtherColorNum(int no) {
    return IsUnlockRacket(no, RACKET_COLOR_TYPE::COLOR_1) || IsUnlockRacket(no, RACKET_COLOR_TYPE::COLOR_2);
}

void SetGachaPreview(std::string_view data) {
    Prefs::Store(GACHA_PREVIEW, data);
}

std::string GetGachaPreview() {
    return Prefs::GetString(GACHA_PREVIEW);
}

void SetChallengeClearData(int areaNo, int stageNo, bool isClear, bool save) {
    Prefs::Store(ChallengeClearKey(areaNo, stageNo), isClear, save);
}

bool IsChallengeClear(int areaNo, int stageNo) {
    return Prefs::GetFlag(ChallengeClearKey(areaNo, stageNo));
}

// Needs all six stages, while CheckChallengeUnlockNeedClear is content with four: an area with
// five clears passes that check but not this one.
bool CheckChallengeClear(int areaNo) {
    return CountChallengeClears(areaNo) == CHALLENGE_STAGES_IN_AREA;
}

bool CheckChallengeUnlockNeedClear(int areaNo) {
    return CountChallengeClears(areaNo) >= CHALLENGE_CLEARS_TO_UNLOCK;
}

// Kept apart from the clear data, so that an area can be fully cleared with its reward still
// waiting.
void SetChallengeGotAreaClearReward(int areaNo, bool flg) {
    Prefs::SetInt(ChallengeRewardKey(areaNo), flg);
}

bool IsChallengeGotAreaClearReward(int areaNo) {
    return Prefs::GetFlag(ChallengeRewardKey(areaNo));
}

void SetSelectChallengeAreaNo(int no) {
    Prefs::Store(SELECT_CHALLENGE_AREA, no);
}

int GetSelectChallengeAreaNo() {
    return ReadCount(SELECT_CHALLENGE_AREA);
}

void SetSelectChallengeStageNo(int no) {
    Prefs::Store(SELECT_CHALLENGE_STAGE, no);
}

int GetSelectChallengeStageNo() {
    return ReadCount(SELECT_CHALLENGE_STAGE);
}

void SetNetworkResult(int playerNo) {
    Prefs::Store(NETWORK_BATTLE_RESULT, playerNo);
}

// Player 0 or 1 is the winner; NO_NETWORK_WINNER is the fallback when the entry names neither.
int GetNetworkResult() {
    return Prefs::GetIntInRange(NETWORK_BATTLE_RESULT, 0, 1, NO_NETWORK_WINNER);
}

}  // namespace brisken::GameSaveData
