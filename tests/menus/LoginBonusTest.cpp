/*
 * Follows the daily bonus over restarts at chosen moments and checks how many points it pays, then
 * how its video and its calendar behave. It builds on GameTest directly, so the first gift is
 * still to come and the start is online, unlike in the other menu tests. PaidAt moves the clock
 * and restarts, and the difference in points is what that day paid.
 */
#include "menus/MenuTest.h"

#include "engine/core/Time.h"
#include "menus/title/RoginBonus.h"

namespace brisken {
namespace {

using GameSaveData::GetHavePoint;
using screen_reader::ShowsText;

constexpr int FIRST_GIFT = 2000;

// From a first start, online.
class LoginBonusTest : public GameTest {
protected:
    // Starts again at that moment, and gives what the day's bonus paid.
    int PaidAt(const char* moment) {
        // Finishes what is still open from the last start, so that its points are not counted for
        // the new day.
        driver->DismissPopups();
        const int before = GetHavePoint();
        options.clock = *DateTime::Parse(moment);
        Restart();
        driver->DismissPopups();
        return GetHavePoint() - before;
    }

    void StoreCount(int count) {
        driver->DismissPopups();
        Prefs::SetInt(RoginBonus::DEFINE_ROGIN_COUNT, count);
        // PaidAt restarts the game, so the count has to be written out before that.
        Prefs::Save();
    }
};

TEST_F(LoginBonusTest, PaysOnceForEachDayOfTheServerAndStartsAfreshEachMonth) {
    driver->DismissPopups();
    EXPECT_EQ(GetHavePoint(), FIRST_GIFT + 500);

    // The server's day turns at 15:00 UTC.
    EXPECT_EQ(PaidAt("2027-01-05T14:50:00Z"), 0);
    EXPECT_EQ(PaidAt("2027-01-05T15:10:00Z"), 100);
    // A new month goes back to the first cell and its 500 points. The next line has the same month
    // and day a year later, so the year must count too.
    EXPECT_EQ(PaidAt("2027-02-06T03:00:00Z"), 500);
    EXPECT_EQ(PaidAt("2028-02-06T03:00:00Z"), 500);
}

TEST_F(LoginBonusTest, EndsWithTheLastCellAndSurvivesADamagedCount) {
    // With 24 cells taken, the next is the last and pays 3000, and the day after pays nothing. A
    // count of -7 reads as none taken.
    StoreCount(24);
    EXPECT_EQ(PaidAt("2027-01-26T03:00:00Z"), 3000);
    EXPECT_EQ(PaidAt("2027-01-27T03:00:00Z"), 0);
    StoreCount(-7);
    EXPECT_EQ(PaidAt("2027-01-28T03:00:00Z"), 500);
}

TEST_F(LoginBonusTest, WaitsForAStartThatReachesTheServer) {
    options.isOffline = true;
    // A start without the server pays nothing but does not use up the day, so an hour later the
    // same day still pays its 100.
    EXPECT_EQ(PaidAt("2027-01-06T03:00:00Z"), 0);
    options.isOffline = false;
    EXPECT_EQ(PaidAt("2027-01-06T04:00:00Z"), 100);
}

TEST_F(LoginBonusTest, OnlyAVideoWatchedToTheEndDoublesItAndOneTapThenClosesEverything) {
    // Skipping the video gives an error and no points. The full video adds another 500 to the
    // day's 500.
    Play(R"(tap ClickVideoAdButton
            tap ClickSkip
            until text "通信に失敗しました"
            wait 0.6
            tap 375 667)");
    EXPECT_EQ(GetHavePoint(), FIRST_GIFT + 500);

    Play("tap ClickVideoAdButton\nwait 7");
    EXPECT_EQ(GetHavePoint(), FIRST_GIFT + 1000);
    Play("tap 375 667\nwait 0.5");
    EXPECT_FALSE(ShowsText("ログインボーナス"));
}

TEST_F(LoginBonusTest, TheTitleAndTheCalendarAreLockedUntilThePointsAreShown) {
    const auto tapsOnTheTitle = [] {
        return std::ranges::count_if(screen_reader::TappableButtons(), [](const screen_reader::ButtonView& view) {
            return view.owner == "Scene_Title" || view.owner == "OptionButton" || view.HasName("CloseListDialog");
        });
    };
    // Looks at the buttons in each frame until the points are shown. The limit of 1200 frames ends
    // the loop if they never are, and the check after it then fails.
    while (!ShowsText("ゲットしました") && Time::Frame() < 1200) {
        ASSERT_EQ(tapsOnTheTitle(), 0) << "in frame " << Time::Frame();
        Step();
    }
    EXPECT_TRUE(ShowsText("ゲットしました"));
}

TEST_F(LoginBonusTest, ClosingTheCalendarTwiceEndsItOnce) {
    Play("until text \"ゲットしました\"\nwait 1.5\ntap \"とじる\"\nwait 0.5");
    const Ref<RoginBonus> bonus = FindByType<RoginBonus>();
    int ends = 0;
    bonus->AddCallBackEndProcess([&ends] { ++ends; });
    for (int press = 0; press < 2; ++press) {
        bonus->CloseListDialog();
        StepSeconds(0.5f);
    }
    EXPECT_EQ(ends, 1);
}

TEST_F(LoginBonusTest, AReplyThatComesWhileTheTitleIsAwayWaitsForItsReturn) {
    // Leaves the title before the bonus has been paid. Five seconds later there is still just the
    // first gift, and the 500 follow on the return.
    SceneManager::Instance()->NextScene(SceneType::DESK_SELECT);
    Play("until scene DESK_SELECT\nwait 5");
    EXPECT_EQ(GetHavePoint(), FIRST_GIFT);
    Play("back\ndismiss");
    EXPECT_EQ(GetHavePoint(), FIRST_GIFT + 500);
}

}  // namespace
}  // namespace brisken
