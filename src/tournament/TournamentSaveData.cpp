/*
 * Keeps the state of the running tournament in the preferences: its opening day, level and round,
 * the player's slot, the match results and the victory counts. Most functions build a key from
 * level, round and match, where CURRENT_LEVEL and PLAYERS_OWN stand for the stored level, round or
 * slot and are resolved on each call. Values are checked on reading, so missing or damaged results
 * count as not played. Functions with a save flag let a caller make several changes and save once
 * at the end. The bench number alone is held outside the preferences.
 */
#include "tournament/TournamentSaveData.h"

#include <algorithm>

#include <fmt/core.h>

#include "data/GameDataParams.h"
#include "data/PrefsAccess.h"
#include "engine/core/Strings.h"
#include "frame/GameWide.h"

namespace brisken::GameSaveData {
namespace {

// Not a pair of numbers, so a result overwritten with it reads as not played.
constexpr char NONE_DATA[] = " ";
constexpr char TOURNAMENT_TYPE[] = "TOURNAMENT_TYPE";
constexpr char TOURNAMENT_PT[] = "TOURNAMENT_PT";
constexpr char TOURNAMENT_LOSE[] = "TOURNAMENT_LOSE";
constexpr char TOURNAMENT_OPEN_DAY[] = "TOURNAMENT_OPEN_DAY";
constexpr char TOURNAMENT_NEXT_CPU_NO[] = "TOURNAMENT_NEXT_CPU_NO";
// A level's name follows each of these.
constexpr char TOURNAMENT_BATTLE_NUM[] = "TOURNAMENT_BATTLE_NUM_";
constexpr char TOURNAMENT_BATTLE_RESULT[] = "TOURNAMENT_BATTLE_RESULT_";
constexpr char TOURNAMENT_BATTLED[] = "TOURNAMENT_BATTLED_";
constexpr char TOURNAMENT_LOAD_OPPONENT[] = "TOURNAMENT_LOAD_OPPONENT_";
constexpr char TOURNAMENT_PT_NO[] = "TOURNAMENT_PT_NO_";
// Unlike the keys above, this one and the next have no underscore before the level, giving
// TOURNAMENT_VICTORY_NUMNATIONAL_COMPE. Adding one would lose the counts already saved.
constexpr char TOURNAMENT_VICTORY_NUM[] = "TOURNAMENT_VICTORY_NUM";
constexpr char TOURNAMENT_CONTINUITY_VICTORY_NUM[] = "TOURNAMENT_CONTINUITY_VICTORY_NUM";
constexpr char TOURNAMENT_CONTINUITY_VICTORY_NUM_BEST[] = "TOURNAMENT_CONTINUITY_VICTORY_NUM_BEST_";

constexpr const char* LEVEL_NAMES[] = {"PREFECTURAL_COMPE", "REGIONAL_COMPE", "NATIONAL_COMPE", "MAX"};
// Each level has its own day, so a cycle is 3 days long: level 0 on day 0 up to level 2 on day 2.
constexpr int CYCLE_DAYS = static_cast<int>(TournamentType::MAX);
constexpr int ENTRANTS = GameDataParams::TOURNAMENT_PT_USERS_NUM;
constexpr int ROUNDS = GameDataParams::TOURNAMENT_BATTLE_NUM;
constexpr int FINAL_ROUND = ROUNDS - 1;
// GetTournamentBattleResult returns these two beside the winning side, 0 or 1, so they must differ
// from both sides.
constexpr int NOT_PLAYED = -1;
constexpr int DRAWN = 2;
// Scores that no match produces, with the opponent's the higher.
constexpr int RETIRED_SCORE = -2;
constexpr int WALKOVER_SCORE = -1;

// The tournament screen sets it before every match.
GameWide<int> tournamentBenchNo;

TournamentType Level(TournamentType type) {
    return type == CURRENT_LEVEL ? GetNowTournamentType() : type;
}

// One step after the national level is MAX, which CheckNeedTournamentOpponent uses as its answer
// for no level. The caller must not step below the first level.
TournamentType LevelAfter(TournamentType type, int steps) {
    return static_cast<TournamentType>(static_cast<int>(type) + steps);
}

int Round(int battleNum, TournamentType type) {
    return battleNum == PLAYERS_OWN ? GetTournamentBattleNum(type) : battleNum;
}

int Slot(int ptNo, TournamentType type) {
    return ptNo == PLAYERS_OWN ? GetTournamentPtNo(type) : ptNo;
}

// Uses the level as given, so MAX has a key of its own. LevelKey is the variant that resolves
// CURRENT_LEVEL first.
std::string CounterKey(const char* base, TournamentType type) {
    return fmt::format("{}{}", base, LEVEL_NAMES[static_cast<int>(type)]);
}

std::string LevelKey(const char* base, TournamentType type) {
    return CounterKey(base, Level(type));
}

// Match 2 of round 1 at the regional level has the result key
// TOURNAMENT_BATTLE_RESULT_REGIONAL_COMPE_1_2. An own match number is worked out from the player's
// slot in that same round and level.
std::string MatchKey(const char* base, int battleNum, int battleNo, TournamentType type) {
    if (battleNo == PLAYERS_OWN) battleNo = ConvertPtNoToBattleNo(PLAYERS_OWN, battleNum, type);
    return fmt::format("{}_{}_{}", LevelKey(base, type), Round(battleNum, type), battleNo);
}

int ReadCounter(const char* base, TournamentType type) {
    return Prefs::GetIntInRange(CounterKey(base, type), 0, Prefs::NO_LIMIT);
}

// Empty unless the text is exactly N numbers.
template <size_t N>
std::optional<std::array<int, N>> ReadNumbers(std::string_view key, char separator) {
    const auto fields = strings::Split(Prefs::GetString(key), separator);
    if (fields.size() != N) return {};
    std::array<int, N> numbers;
    for (size_t i = 0; i < N; ++i) {
        const std::optional<int> number = strings::ParseInt(fields[i]);
        if (!number) return {};
        numbers[i] = *number;
    }
    return numbers;
}

// Two scores that a match can end with, or a retirement's pair. Anything else is damage, and reads as a match not
// played: a damaged final must not stand as decided before the player has played at all.
bool IsResult(int side0, int side1) {
    const auto isScore = [](int score) { return score >= 0 && score <= std::ranges::max(GameDataParams::MAX_SCORE); };
    // The pair counts in either order, since the retired player may be on either side. A -1 beside
    // a -1 or a normal score is rejected.
    const bool isRetirement = std::min(side0, side1) == RETIRED_SCORE && std::max(side0, side1) == WALKOVER_SCORE;
    return (isScore(side0) && isScore(side1)) || isRetirement;
}

std::optional<std::array<int, 2>> ReadScores(int battleNum, int battleNo, TournamentType type) {
    const auto scores = ReadNumbers<2>(MatchKey(TOURNAMENT_BATTLE_RESULT, battleNum, battleNo, type), ',');
    if (!scores || !IsResult((*scores)[0], (*scores)[1])) return {};
    return scores;
}

// Clears the progress of one level without saving, which is left to the caller. The player's slot
// and the victory counts stay.
void ClearLevel(TournamentType level) {
    SetLoadTournamentOpponent(false, level, false);
    SetTournamentBattleNum(0, level, false);
    ResetTournamentBattleResult(level, false);
    for (int round = 0; round < ROUNDS; ++round) ResetTournamentBattled(round, level, false);
}

}  // namespace

void SetTournamentOpenDay(DateTime day, bool save) {
    // The time of day is dropped, so elapsed days are counted from the date alone.
    Prefs::Store(TOURNAMENT_OPEN_DAY, fmt::format("{}/{}/{}", day.Year(), day.Month(), day.Day()), save);
}

DateTime GetTournamentOpenDay() {
    // Unreadable text becomes the first day of year 1. For a present-day date that is far more
    // than CYCLE_DAYS ago, so a new cycle can start.
    const auto [year, month, day] = ReadNumbers<3>(TOURNAMENT_OPEN_DAY, '/').value_or(std::array{1, 1, 1});
    return DateTime::FromParts(year, month, day).value_or(DateTime());
}

void ResetTournamentOpenDay(bool save) {
    SetTournamentOpenDay(DateTime(), save);
}

int CheckTournamentOpenElapsedDay(DateTime day) {
    return (day - GetTournamentOpenDay()).Days();
}

bool CheckStartTournamentOpenDay(DateTime day) {
    return CheckTournamentOpenElapsedDay(day) >= CYCLE_DAYS;
}

bool CheckNextTournamentOpenDay(DateTime day) {
    // Level 1 belongs to day 1, so it gives false on that day and true on day 2. A day before the
    // opening also gives true.
    return CheckTournamentOpenElapsedDay(day) != static_cast<int>(GetNowTournamentType());
}

int CheckNextTournamentOpenDays(DateTime day) {
    // Day 1 gives 2 days to go; from day 3 on the result is 0 or negative.
    return CYCLE_DAYS - CheckTournamentOpenElapsedDay(day);
}

TournamentType GetNowTournamentType() {
    // The range ends at the national level, so MAX is never returned as the current level.
    return static_cast<TournamentType>(Prefs::GetIntInRange(TOURNAMENT_TYPE, 0, CYCLE_DAYS - 1));
}

void SetNowTournamentType(TournamentType type, bool save) {
    Prefs::Store(TOURNAMENT_TYPE, static_cast<int>(Level(type)), save);
}

bool CheckNowTournamentType(TournamentType type) {
    return GetNowTournamentType() == type;
}

void SetTournamentPt(bool takesPart, bool save) {
    Prefs::Store(TOURNAMENT_PT, takesPart, save);
}

bool IsTournamentPt() {
    return Prefs::GetFlag(TOURNAMENT_PT);
}

void SetTournamentLose(bool lose, bool save) {
    Prefs::Store(TOURNAMENT_LOSE, lose, save);
}

bool IsTournamentLose() {
    return Prefs::GetFlag(TOURNAMENT_LOSE);
}

void SetTournamentBattleNum(int battleNum, TournamentType type, bool save) {
    Prefs::Store(LevelKey(TOURNAMENT_BATTLE_NUM, type), battleNum, save);
}

void AddTournamentBattleNum(TournamentType type, int addBattleNum, bool save) {
    SetTournamentBattleNum(GetTournamentBattleNum(type) + addBattleNum, type, save);
}

int GetTournamentBattleNum(TournamentType type) {
    // Limited to the final round, because the number goes into keys and shifts of the slot number.
    return Prefs::GetIntInRange(LevelKey(TOURNAMENT_BATTLE_NUM, type), 0, FINAL_ROUND);
}

void SetTournamentBattleResult(int myPoint, int opponentPoint, int battleNum, int battleNo, TournamentType type,
                               bool playerResult, bool save) {
    // Results are stored as side 0, then side 1. A player on bench 1 who wins 3 to 1 is stored as
    // 1,3. Without playerResult the points must already be in side order.
    if (playerResult && ConvertPtNoToBenchNo(PLAYERS_OWN, battleNum, type) == 1) std::swap(myPoint, opponentPoint);
    Prefs::Store(MatchKey(TOURNAMENT_BATTLE_RESULT, battleNum, battleNo, type),
                 fmt::format("{},{}", myPoint, opponentPoint), save);
}

// Always saved: leaving the game must not undo a retirement.
void TournamentRetire(int battleNum, int battleNo, TournamentType type, bool playerResult, bool /*save*/) {
    // The retiring side is passed as the own score. A player on bench 1 is stored as -1,-2, so
    // side 0 wins.
    SetTournamentBattleResult(RETIRED_SCORE, WALKOVER_SCORE, battleNum, battleNo, type, playerResult, true);
}

int GetTournamentResultPoint(int playerNo, int battleNum, int battleNo, TournamentType type) {
    const auto scores = ReadScores(battleNum, battleNo, type);
    // Player 1 reads side 1; another number reads side 0.
    return scores ? (*scores)[playerNo == 1] : NOT_PLAYED;
}

int GetTournamentBattleResult(int battleNum, int battleNo, TournamentType type) {
    const auto scores = ReadScores(battleNum, battleNo, type);
    if (!scores) return NOT_PLAYED;
    const auto [side0, side1] = *scores;
    // Scores 3,1 give 0, 1,3 give 1 and 2,2 give DRAWN. A retirement needs no case of its own, as
    // the opponent's -1 is above -2.
    return side0 == side1 ? DRAWN : side1 > side0;
}

void ResetTournamentBattleResult(int battleNum, TournamentType type, bool save) {
    for (int match = 0; match < ENTRANTS; ++match)
        Prefs::SetString(MatchKey(TOURNAMENT_BATTLE_RESULT, battleNum, match, type), NONE_DATA);
    Prefs::SaveIf(save);
}

void ResetTournamentBattleResult(TournamentType type, bool save) {
    for (int round = 0; round < ROUNDS; ++round) ResetTournamentBattleResult(round, type, false);
    Prefs::SaveIf(save);
}

void SetTournamentBattled(bool battled, int battleNum, int battleNo, TournamentType type, bool save) {
    Prefs::Store(MatchKey(TOURNAMENT_BATTLED, battleNum, battleNo, type), battled, save);
}

bool IsTournamentBattled(int battleNum, int battleNo, TournamentType type) {
    return Prefs::GetFlag(MatchKey(TOURNAMENT_BATTLED, battleNum, battleNo, type));
}

void ResetTournamentBattled(int battleNum, TournamentType type, bool save) {
    // Each round halves the matches: 16 entrants would give 8 in round 0 and 1 in round 3.
    const int matches = ENTRANTS >> (Round(battleNum, type) + 1);
    for (int match = 0; match < matches; ++match) SetTournamentBattled(false, battleNum, match, type, false);
    Prefs::SaveIf(save);
}

void SetLoadTournamentOpponent(bool load, TournamentType type, bool save) {
    Prefs::Store(LevelKey(TOURNAMENT_LOAD_OPPONENT, type), load, save);
}

bool IsLoadTournamentOpponent(TournamentType type) {
    return Prefs::GetFlag(LevelKey(TOURNAMENT_LOAD_OPPONENT, type));
}

void SetTournamentPtNo(int no, TournamentType type, bool save) {
    Prefs::Store(LevelKey(TOURNAMENT_PT_NO, type), no, save);
}

int GetTournamentPtNo(TournamentType type) {
    return Prefs::GetIntInRange(LevelKey(TOURNAMENT_PT_NO, type), 0, ENTRANTS);
}

// Neighbouring slots meet, and each round halves the numbers again. Slot 5 plays match 2 in round
// 0 (5 >> 1), match 1 in round 1 (5 >> 2) and match 0 in round 2 (5 >> 3).
int ConvertPtNoToBattleNo(int ptNo, int battleNum, TournamentType type) {
    return Slot(ptNo, type) >> (Round(battleNum, type) + 1);
}

// The lowest bit left after the earlier rounds is the side. Slot 5 sits on bench 1 in round 0, on
// 0 in round 1 (5 >> 1 = 2) and on 1 in round 2 (5 >> 2 = 1).
int ConvertPtNoToBenchNo(int ptNo, int battleNum, TournamentType type) {
    return (Slot(ptNo, type) >> Round(battleNum, type)) % 2;
}

void SetTournamentBenchNo(int no) {
    tournamentBenchNo.Set(no);
}

int GetTournamentBenchNo() {
    return tournamentBenchNo.Get();
}

void SetTournamentNextCpuNo(int userNo) {
    Prefs::SetInt(TOURNAMENT_NEXT_CPU_NO, userNo);
}

int GetTournamentNextCpuNo() {
    // One number serves all levels, so it has to be set anew for each opponent.
    return Prefs::GetIntInRange(TOURNAMENT_NEXT_CPU_NO, 0, ENTRANTS - 1);
}

void SetTournamentVictoryNum(int num, TournamentType type, bool save) {
    Prefs::Store(CounterKey(TOURNAMENT_VICTORY_NUM, type), num, save);
}

void AddTournamentVictoryNum(int num, TournamentType type, bool save) {
    SetTournamentVictoryNum(GetTournamentVictoryNum(type) + num, type, save);
}

int GetTournamentVictoryNum(TournamentType type) {
    return ReadCounter(TOURNAMENT_VICTORY_NUM, type);
}

void SetTournamentContinuityVictoryNum(int num, TournamentType type, bool save) {
    // The best streak only rises here: going from 4 to 5 lifts a best of 4 to 5, while a reset to
    // 0 leaves it. It is written first, so that the save below includes it.
    if (GetTournamentContinuityVictoryBestNum(type) < num) SetTournamentContinuityVictoryBestNum(num, type);
    Prefs::Store(CounterKey(TOURNAMENT_CONTINUITY_VICTORY_NUM, type), num, save);
}

void AddTournamentContinuityVictoryNum(int num, TournamentType type, bool save) {
    SetTournamentContinuityVictoryNum(GetTournamentContinuityVictoryNum(type) + num, type, save);
}

int GetTournamentContinuityVictoryNum(TournamentType type) {
    return ReadCounter(TOURNAMENT_CONTINUITY_VICTORY_NUM, type);
}

void ResetTournamentContinuityVictoryNum(TournamentType type) {
    SetTournamentContinuityVictoryNum(0, type, false);
}

void SetTournamentContinuityVictoryBestNum(int num, TournamentType type) {
    Prefs::SetInt(CounterKey(TOURNAMENT_CONTINUITY_VICTORY_NUM_BEST, type), num);
}

int GetTournamentContinuityVictoryBestNum(TournamentType type) {
    return ReadCounter(TOURNAMENT_CONTINUITY_VICTORY_NUM_BEST, type);
}

void ResetTournamentData(TournamentType type) {
    using enum TournamentType;
    if (type == REGIONAL_COMPE || type == NATIONAL_COMPE) {
        ClearLevel(type);
        // Stepping back makes the cleared level the next one again: after a reset at the regional
        // level the current one is prefectural, and CheckNeedTournamentOpponent can answer
        // regional. At the first level there is nothing to step back to.
        if (!CheckNowTournamentType(PREFECTURAL_COMPE))
            SetNowTournamentType(LevelAfter(GetNowTournamentType(), -1), false);
    } else {
        // Any other level starts the whole cycle over: the opening day, the entry and all three
        // levels are cleared, while the victory counts remain.
        ResetTournamentOpenDay(false);
        SetTournamentPt(false, false);
        SetNowTournamentType(PREFECTURAL_COMPE, false);
        for (TournamentType level : {PREFECTURAL_COMPE, REGIONAL_COMPE, NATIONAL_COMPE}) ClearLevel(level);
    }
    // The writes above are all made without saving, so this one comes last.
    SetTournamentLose(false);
}

// Tells which level needs new opponents at the given time, or MAX for none. While the current
// level's own day lasts, nothing is needed.
TournamentType CheckNeedTournamentOpponent(DateTime time) {
    constexpr TournamentType NO_LEVEL = TournamentType::MAX;
    if (!CheckNextTournamentOpenDay(time)) return NO_LEVEL;

    const int winner = GetTournamentBattleResult(FINAL_ROUND, 0);
    // A drawn final has no winner yet, so it is treated as undecided.
    const bool isFinalDecided = winner != NOT_PLAYED && winner != DRAWN;
    const bool takesPart = IsTournamentPt();
    const bool isOut = IsTournamentLose();
    // The tournament screen has first to record the forfeit, or to show the final.
    if (takesPart && !isOut && !isFinalDecided) return NO_LEVEL;
    if (takesPart && isFinalDecided && !IsTournamentBattled(FINAL_ROUND, 0)) return NO_LEVEL;

    // Once 3 days have passed, a player who did not enter or is out begins a new cycle.
    if (CheckStartTournamentOpenDay(time) && (!takesPart || isOut)) return TournamentType::PREFECTURAL_COMPE;
    // A player who is out waits for that new cycle. Otherwise the next level follows, however many
    // days have passed: prefectural leads to regional, and national leads to MAX, which again
    // means none.
    return isOut ? NO_LEVEL : LevelAfter(GetNowTournamentType(), 1);
}

}  // namespace brisken::GameSaveData
