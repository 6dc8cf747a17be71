/*
 * Runs a match through taps and back presses and judges the pause screen by what a player could
 * see or press: the layer count, the button handlers, the texts, and the time scale, which is 0
 * while paused and 1 while playing. Most tests enter a mode, call Pause and then leave the screen
 * by one of its buttons. What leaving does to a run or match is then read from GameSaveData after
 * the title scene has come up.
 */
#include "engine/core/Time.h"
#include "match/MatchTest.h"
#include "match/PauseManager.h"

namespace brisken {
namespace {

using screen_reader::ShowsText;

class PauseTest : public MatchTest {
protected:
    // Waits for the serve first, because a pause is refused during the intro. The two steps after
    // the tap give the screen time to open before a caller looks at it.
    void Pause() {
        WaitForServe();
        Play("tap ClickPause");
        Step(2);
    }

    static bool Offers(std::string_view handler) {
        return std::ranges::any_of(screen_reader::TappableButtons(),
                                   [&](const auto& button) { return button.HasName(handler); });
    }
};

TEST_F(PauseTest, TheBackKeyOpensAndClosesItButNotDuringAnIntro) {
    Enter(Mode::SINGLE);
    driver->Back();
    EXPECT_EQ(screen_reader::LayerCount(), 1);
    EXPECT_EQ(Time::Scale(), 1);

    WaitForServe();
    driver->Back();
    // Asks for a second pause on top of the one the back key opened. The count must stay at 2, the
    // match and one pause, or a single back press would not resume play.
    PauseManager::Instance()->OpenPause();
    EXPECT_EQ(screen_reader::LayerCount(), 2);
    EXPECT_EQ(Time::Scale(), 0);

    driver->Back();
    EXPECT_EQ(screen_reader::LayerCount(), 1);
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(PauseTest, EachModeOffersItsOwnButtons) {
    struct Case {
        Mode mode;
        bool retry, suspend;
    };
    StoreTournament({});
    for (const Case& match : {Case{Mode::TOURNAMENT, false, false}, Case{Mode::SINGLE, true, true},
                              Case{Mode::NETWORK, false, false}, Case{Mode::MULTI, true, false}}) {
        SCOPED_TRACE(static_cast<int>(match.mode));
        Enter(match.mode);
        Pause();
        for (const char* always : {"ClickCloseButton", "ClickHelpButton", "ClickTitleButton"}) {
            EXPECT_TRUE(Offers(always)) << always;
        }
        EXPECT_EQ(Offers("ClickRetryButton"), match.retry);
        EXPECT_EQ(Offers("ClickInterruptionButton"), match.suspend);
        Play("tap ClickCloseButton");
    }
}

TEST_F(PauseTest, AChallengeShowsItsConditionsAndQuitsWithoutAsking) {
    Enter(Mode::NETWORK);
    Pause();
    // The pause is still open here, so the challenge has to load and run although time stood still
    // when it was requested.
    GameSaveData::SetSelectMainGameMode(Mode::CHALLENGE);
    SceneManager::Instance()->NextScene(SceneType::CHALLENGE);
    driver->WaitForScene("CHALLENGE");

    PauseManager::Instance()->getClearConditions = [] { return std::string("まとをたおせ"); };
    PauseManager::Instance()->OpenPause();
    Step(30);
    EXPECT_TRUE(ShowsText("まとをたおせ"));
    EXPECT_TRUE(Offers("ClickRetryButton"));
    // The script answers no question between the tap and the title, so a confirmation dialog would
    // leave it waiting and fail the test.
    Play("tap ClickTitleButton\nuntil scene TITLE");
}

TEST_F(PauseTest, TwoPeopleNeverPlayOverTheBanner) {
    Enter(Mode::MULTI);
    WaitForServe();
    EXPECT_TRUE(Offers("ClickAd"));

    Enter(Mode::MULTI, 2);
    EXPECT_FALSE(Offers("ClickAd"));
    Pause();
    Play("tap ClickHelpButton\nwait 1");
    // The count is read once, then one back press is sent for each layer above the match: 3 layers
    // take two presses.
    for (int layers = screen_reader::LayerCount(); layers > 1; --layers) Play("back\nwait 1");
    // An assertion, because the banner check after it means something only when the match is
    // running again.
    ASSERT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(Offers("ClickAd"));
}

TEST_F(PauseTest, QuittingARunForfeitsItsPointsAndItsContinue) {
    GameSaveData::SetVideoContinue(3);
    GameSaveData::SetSingleAreaPoint(90);
    Enter(Mode::SINGLE);
    Pause();
    Play("tap ClickTitleButton\ntap \"いいえ\"\nwait 1");
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_EQ(GameSaveData::GetVideoContinue(), 3);

    Play("tap ClickTitleButton\ntap \"はい\"\nuntil scene TITLE");
    EXPECT_EQ(GameSaveData::GetVideoContinue(), 0);
    // The 90 points of the run are dropped, not paid out, so the total stays 0.
    EXPECT_EQ(GameSaveData::GetHavePoint(), 0);
    EXPECT_FALSE(ShowsText("ポーズ"));
}

TEST_F(PauseTest, QuittingATournamentMatchLosesIt) {
    StoreTournament({});
    Enter(Mode::TOURNAMENT);
    Pause();
    Play("tap ClickTitleButton\nuntil text \"棄権\"\ntap \"はい\"\nuntil scene TITLE");
    EXPECT_EQ(GameSaveData::GetTournamentBattleResult(), 1);
}

TEST_F(PauseTest, ARunIsSuspendedOnlyAtThePlayersServe) {
    Enter(Mode::SINGLE);
    // Side 1 scores at 2-0, so the run is suspended at 2-1, which the saved text repeats after its
    // first field.
    Award(1, {2, 0});
    Pause();
    Play("tap ClickInterruptionButton\ntap \"はい\"\nuntil scene TITLE");
    EXPECT_THAT(GameSaveData::GetSuspendData(), testing::StartsWith("1,2,1,"));

    Enter(Mode::SINGLE);
    WaitForServe();
    Play("drag 415 200 415 600 20");
    // The drag serves the ball. Asking before the manager leaves its suspend timing would be
    // granted, so the test waits for that first and then expects the refusal.
    driver->WaitUntil([] { return !CAC::MGM()->IsSuspendTiming(); }, 1);
    Play("back\ntap ClickInterruptionButton\nuntil text \"今は中断できません\"\ntap \"とじる\"\nwait 1");
    EXPECT_EQ(GameSaveData::GetSuspendData(), "");
    EXPECT_TRUE(Offers("ClickCloseButton"));
}

TEST_F(PauseTest, ARetryBetweenPointsLeavesNothingOfTheOldMatchBehind) {
    Enter(Mode::MULTI);
    AwardGame(1);
    // Half a second after the game is won its closing sequence is still running. The six seconds
    // after the retry give leftovers of that sequence time to show up in the new match.
    Play("wait 0.5\nback\ntap ClickRetryButton\nwait 6");
    EXPECT_EQ(CAC::MGM()->SetNo(), 0);
    EXPECT_FALSE(CAC::LM()->IsShowResult());
    EXPECT_FALSE(ShowsText("ポイント マッチ"));
    EXPECT_EQ(CAC::LM()->RootEffect().ChildCount(), 0);
}

}  // namespace
}  // namespace brisken
