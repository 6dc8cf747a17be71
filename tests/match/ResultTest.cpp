/*
 * Plays matches to their end and checks both what the result screen shows and what has been stored
 * by then: points, records and the winner. Single runs go through LoseRunAt, while the other modes
 * set the score or the games themselves and then wait for the result. Save data carries over
 * within a test, so the order of runs inside one matters.
 */
#include "match/Result.h"

#include "engine/ui/Sprite.h"
#include "match/GameSetBoard.h"
#include "match/MatchTest.h"

namespace brisken {
namespace {

using screen_reader::ShowsText;

class ResultTest : public MatchTest {
protected:
    // Offline there is no video, and so no offer to retry before the result.
    ResultTest() { options.isOffline = true; }

    // A run ends with the first lost game, so one game for side 1 is enough to bring up the
    // result.
    void LoseRunAt(int area) {
        GameSaveData::SetSelectArea(area);
        Enter(Mode::SINGLE);
        AwardGame(1);
        WaitForResult();
    }

    static std::string Shown(const Result::Digits& digits) {
        std::string number;
        for (const auto& digit : digits) {
            // Unused places are inactive and skipped, so 12 reads as "12" without leading
            // characters.
            if (digit->node.IsActive()) number += digit->Picture().back();
        }
        return number;
    }
};

TEST_F(ResultTest, ARunIsPaidOnceAndSavedBeforeAnythingIsShown) {
    GameSaveData::SetHavePoint(500);
    GameSaveData::SetSingleAreaPoint(120);
    GameSaveData::SetVideoContinue(7);
    LoseRunAt(1);

    // Restarts without pressing a button on the result, so whatever is read below had already been
    // written when the screen came up.
    Restart();
    // The 500 points held and the 120 of the run make 620. The run's own points go back to 0, so
    // they cannot be paid again.
    EXPECT_EQ(GameSaveData::GetHavePoint(), 620);
    EXPECT_EQ(GameSaveData::GetSingleAreaPoint(), 0);
    EXPECT_EQ(GameSaveData::GetVideoContinue(), 0);
    // Area 1 was selected, but the stored continue of 7 is what counts as the area reached.
    EXPECT_EQ(GameSaveData::GetHighestReachingArea(), 7);
}

TEST_F(ResultTest, OnlyAHigherAreaIsANewRecord) {
    struct Case {
        int area;
        bool isRecord;
        const char *reached, *best;
    };
    // The rows build on each other: 12 sets the record, 12 again only equals it, 3 falls short,
    // and 1001 beats it but is shown as 999 on both counters.
    for (const Case& run : {Case{12, true, "12", "12"}, Case{12, false, "12", "12"}, Case{3, false, "3", "12"},
                            Case{1001, true, "999", "999"}}) {
        SCOPED_TRACE(run.area);
        LoseRunAt(run.area);
        StepSeconds(1);
        const auto result = FindByType<Result>();
        EXPECT_EQ(result->spNewRecordMark->node.IsActive(), run.isRecord);
        EXPECT_EQ(Shown(result->arraySingleCurrentSpAreaNum), run.reached);
        EXPECT_EQ(Shown(result->arraySingleRecordSpAreaNum), run.best);
        EXPECT_TRUE(ShowsText("30 P"));
    }
    EXPECT_EQ(GameSaveData::GetHavePoint(), 4 * 30);
    // Four results were shown, and the earlier ones must not have piled up.
    EXPECT_EQ(FindAllByType<Result>().size(), 1u);
}

TEST_F(ResultTest, OnlyItsButtonsLeadOut) {
    LoseRunAt(1);
    Play("back\nwait 3");
    EXPECT_FALSE(ShowsText("ポーズ"));

    // The result lies over the same scene the retry loads, so without the wait the scene check
    // could pass before anything had changed.
    Play("tap ClickRetryBtn\nwait 1\nuntil scene MAIN_GAME");
    EXPECT_FALSE(CAC::LM()->IsShowResult());
    EXPECT_FALSE(CAC::LM()->loseText.IsActive());
    EXPECT_EQ(screen_reader::LayerCount(), 1);
}

TEST_F(ResultTest, AnOnlineMatchStoresWhoWonAndReturnsToWhereItCameFrom) {
    for (int winner : {1, 0}) {
        Enter(Mode::NETWORK);
        AwardGame(winner);
        WaitForResult();
        EXPECT_EQ(GameSaveData::GetNetworkResult(), winner);
        // The fallback of -1 matches neither winner, so a missing key fails the test.
        EXPECT_EQ(Prefs::GetInt("DEFINE_BATTLE_RESULT", -1), winner);
        EXPECT_EQ(FindByType<Result>()->multiResultText->Picture(), winner == 0 ? "win" : "lose");
        Play("tap ClickReturnBtn\nuntil scene TITLE");
    }
    EXPECT_EQ(GameSaveData::GetHavePoint(), 0);
}

TEST_F(ResultTest, ATournamentMatchStoresItsScoreInTheOrderOfTheBracket) {
    StoreTournament({});
    // The player stands second in the bracket. He wins 11-4 as side 0, but the scores are stored
    // as 4 and then 11.
    GameSaveData::SetTournamentPtNo(1);
    Enter(Mode::TOURNAMENT);
    Award(0, {10, 4});
    WaitForResult();
    EXPECT_EQ(GameSaveData::GetTournamentResultPoint(0), 4);
    EXPECT_EQ(GameSaveData::GetTournamentResultPoint(1), 11);
    Play("tap ClickReturnBtn\nuntil scene TITLE");
}

TEST_F(ResultTest, OfTwoPeopleItNamesWhoeverTookTwoGames) {
    Enter(Mode::MULTI, 2, 3);
    for (int winner : {0, 1, 1}) AwardGame(winner);
    WaitForResult();

    const auto result = FindByType<Result>();
    EXPECT_EQ(result->multiPlayerNoText->Picture(), "2P_result");
    EXPECT_EQ(result->multiResultText->Picture(), "win");
    std::vector<std::string> marks;
    // There is one lit mark for each game played, in playing order, and unused marks are skipped.
    for (const auto& mark : result->setBoard->setMarkMulti) {
        if (mark->node.IsActive()) marks.push_back(mark->Picture());
    }
    EXPECT_THAT(marks, testing::ElementsAre("1p", "2p", "2p"));
}

}  // namespace
}  // namespace brisken
