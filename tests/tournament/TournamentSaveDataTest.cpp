/*
 * Checks how tournament progress is kept in Prefs: the opening day, match results, records and
 * entrants, and what is read back when a stored value is damaged. Some tests read or write the raw
 * keys, so the key names and text formats are part of what is fixed here. Calls that name no level
 * work on the current tournament type, so that type must be set before the results that belong to
 * it.
 */
#include "tournament/TournamentSaveData.h"

#include "engine/storage/Prefs.h"
#include "online/client/UserData.h"
#include "support/EngineTest.h"

namespace brisken {
namespace {

using namespace GameSaveData;
using enum TournamentType;
using TournamentSaveDataTest = EngineTest;

DateTime March(int day, int hour = 12, int minute = 0) {
    return *DateTime::FromParts(2019, 3, day, hour, minute);
}

TEST_F(TournamentSaveDataTest, TheDayChangesAtMidnight) {
    // The hour is dropped on saving, so days are counted by the calendar. Opened on the 7th at
    // 18:00, the new start comes on the 10th at 0:00, not 72 hours later at 18:00.
    SetTournamentOpenDay(March(7, 18));
    EXPECT_EQ(Prefs::GetString("TOURNAMENT_OPEN_DAY"), "2019/3/7");
    EXPECT_FALSE(CheckStartTournamentOpenDay(March(9, 23, 59)));
    EXPECT_TRUE(CheckStartTournamentOpenDay(March(10, 0)));

    // The first is well formed but names a day that does not exist. Each of these reads as a
    // default DateTime.
    for (const char* damaged : {"2019/2/30", "2019/3", "a/b/c", ""}) {
        Prefs::SetString("TOURNAMENT_OPEN_DAY", damaged);
        EXPECT_EQ(GetTournamentOpenDay(), DateTime()) << damaged;
    }
}

TEST_F(TournamentSaveDataTest, KnowsWhoseRivalsToFetch) {
    // With no opening day saved yet, the first level's rivals are wanted.
    EXPECT_EQ(CheckNeedTournamentOpponent(March(7)), PREFECTURAL_COMPE);

    // FINAL_UNSEEN has a result stored for the final but not the battled mark, so it does not yet
    // count as a title. A champion moves up from the next day; a player who is out waits until the
    // third day and starts again at prefectural level. MAX means that nobody is to be fetched.
    enum Standing { PLAYING, FINAL_UNSEEN, CHAMPION, OUT };
    const struct {
        TournamentType level;
        Standing standing;
        int day;
        TournamentType wanted;
    } cases[] = {
        {PREFECTURAL_COMPE, CHAMPION, 0, MAX},
        {PREFECTURAL_COMPE, PLAYING, 1, MAX},
        {PREFECTURAL_COMPE, FINAL_UNSEEN, 1, MAX},
        {PREFECTURAL_COMPE, CHAMPION, 1, REGIONAL_COMPE},
        {PREFECTURAL_COMPE, CHAMPION, 3, REGIONAL_COMPE},
        {REGIONAL_COMPE, CHAMPION, 2, NATIONAL_COMPE},
        {REGIONAL_COMPE, OUT, 2, MAX},
        {REGIONAL_COMPE, OUT, 3, PREFECTURAL_COMPE},
    };
    for (const auto& c : cases) {
        // Clears what the previous case stored, or its results and marks would decide this one.
        ResetTournamentData(MAX);
        SetTournamentOpenDay(March(7));
        SetNowTournamentType(c.level);
        SetTournamentPt(c.standing != OUT);
        SetTournamentLose(c.standing == OUT);
        if (c.standing != PLAYING) SetTournamentBattleResult(11, 3, 2, 0);
        SetTournamentBattled(c.standing == CHAMPION, 2, 0);
        EXPECT_EQ(CheckNeedTournamentOpponent(March(7 + c.day)), c.wanted) << "case " << &c - cases;
    }
}

TEST_F(TournamentSaveDataTest, ThePlayersResultIsStoredByBench) {
    constexpr char KEY[] = "TOURNAMENT_BATTLE_RESULT_REGIONAL_COMPE_1_1";
    SetNowTournamentType(REGIONAL_COMPE);
    // In round 1 the place is halved once: 6 becomes 3, the second side of match 1. The key
    // therefore ends in 1_1 and the player's 11 is written after the rival's 4.
    SetTournamentPtNo(6);
    SetTournamentBattleNum(1);
    SetTournamentBattleResult(11, 4);
    EXPECT_EQ(Prefs::GetString(KEY), "4,11");
    // Retiring gives the player the lower of two negative scores, so the ordinary comparison makes
    // the rival the winner.
    TournamentRetire();
    EXPECT_EQ(Prefs::GetString(KEY), "-1,-2");

    // Scores that no match ends with are damage, and read as a match not played.
    const std::pair<const char*, int> results[] = {
        {" ", -1},  {"11,9", 0}, {"4,11", 1},  {"5,5", 2},   {"30,28", 0},          {"-2,-1", 1},
        {"11", -1}, {"x,1", -1}, {"31,0", -1}, {"-7,3", -1}, {"2147483647,-1", -1}, {"-1,-1", -1}};
    // 0 and 1 name the winning side, 2 is a draw and -1 is a match not played. A score of 30 is
    // accepted and 31 is not.
    for (const auto& [text, winner] : results) {
        Prefs::SetString(KEY, text);
        EXPECT_EQ(GetTournamentBattleResult(), winner) << text;
        if (winner < 0) {
            EXPECT_EQ(GetTournamentResultPoint(0), -1) << text;
        }
    }
}

TEST_F(TournamentSaveDataTest, ClearingALevelLeavesTheOneBelowAndTheRecords) {
    // Stored before the level is changed, so it belongs to the prefectural level, where the reset
    // below must leave it alone.
    SetTournamentBattleResult(11, 4, 2, 0);
    SetNowTournamentType(REGIONAL_COMPE);
    SetTournamentBattleResult(11, 4, 0, 3);
    SetTournamentBattled(true, 0, 3);
    AddTournamentContinuityVictoryNum(2, NATIONAL_COMPE);
    // Ends the current run of two, while the best run keeps its own key and stays at 2.
    ResetTournamentContinuityVictoryNum(NATIONAL_COMPE);

    ResetTournamentData(REGIONAL_COMPE);
    EXPECT_EQ(GetNowTournamentType(), PREFECTURAL_COMPE);
    EXPECT_EQ(GetTournamentBattleResult(2, 0), 0);
    EXPECT_EQ(GetTournamentBattleResult(0, 3, REGIONAL_COMPE), -1);
    EXPECT_FALSE(IsTournamentBattled(0, 3, REGIONAL_COMPE));
    EXPECT_EQ(Prefs::GetInt("TOURNAMENT_CONTINUITY_VICTORY_NUM_BEST_NATIONAL_COMPE"), 2);
}

TEST_F(TournamentSaveDataTest, EntrantsComeBackWithImpossibleNumbersAsZero) {
    SetTournamentUserData(5, {.userName = "ひなた",
                              .kindPen = 62,
                              .color = 2,
                              .achieveLink = 7,
                              .battleWin = 3,
                              .battleLose = 1,
                              .battleDraw = 5});
    // Member 1 of the battle is the rival, and this number picks whose record is read for it.
    SetTournamentNextCpuNo(5);
    const UserData rival = GetTournamentBattleMemberData(1);
    EXPECT_EQ(rival.userName, "ひなた");
    EXPECT_EQ(rival.kindPen, 0);
    EXPECT_EQ(rival.color, 2);
    EXPECT_EQ(Prefs::GetInt("TOURNAMENT_USERDATA_ACHIEVE_LINK_5"), 7);
    // Draws are left out: 3 wins of 3 + 1 decided matches give 0.75, where counting the 5 draws
    // would give a third.
    EXPECT_EQ(GetTournamentUserWinPercentage(5), 0.75f);
}

}  // namespace
}  // namespace brisken
