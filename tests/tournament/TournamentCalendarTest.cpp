#include "data/GameSaveData.h"
#include "menus/MenuTest.h"
#include "online/client/ZedovNetwork.h"
#include "online/screens/OnlineAccessDialog.h"
#include "tournament/TournamentSaveData.h"

namespace brisken {
namespace {

using namespace GameSaveData;
using enum TournamentType;
using screen_reader::ShowsText;

// One data folder over the days of a cycle, the game started again on each; the player enters by touch and the
// matches are written as the match's result screen would.
class TournamentCalendarTest : public MenuTest {
protected:
    TournamentCalendarTest() {
        options.isOffline = false;
        options.clock = Day(0);
    }

    void BeforeStart() override {
        MenuTest::BeforeStart();
        for (const char* key : {"DEFINE_FIRST_HELP_PROFILE", "DEFINE_FIRST_HELP_MAIN"}) Prefs::SetInt(key, 1);
    }

    // The event menu, past the ad that it may show first.
    void ToEventMenu() {
        Play("tap ClickEventButton\nuntil scene EVENT_SELECT\nwait 1");
        CloseAd();
    }
    void CloseAd() {
        if (screen_reader::FindButton("ClickClose")) driver->Tap("ClickClose");
    }

    void SignUp() {
        ToEventMenu();
        Play(
            "tap ClickEventBtn(0)\nuntil scene ONLINE_BATTLE\ntap ClickEntry\nwait 0.5\ntap ClickOk\n"
            "until text \"対戦相手を探す\" 20\nwait 1.5\nback\nuntil scene TITLE\ndismiss");
    }

    // The screen, a second after the busy panel of its request for rivals has closed.
    void Enter() {
        ToEventMenu();
        Play("tap ClickEventBtn(1)\nuntil scene TOURNAMENT");
        driver->WaitUntil(
            [] {
                const Ref<OnlineAccessDialog> busy = FindByType<OnlineAccessDialog>();
                return !busy || !busy->IsShow();
            },
            10, "the busy panel to close");
        Play("wait 1");
    }
    void Leave() {
        Play("tap ClickReturnBtn\nuntil scene EVENT_SELECT\nwait 1");
        CloseAd();
        Play("tap ClickReturnBtn\nuntil scene TITLE\ndismiss");
    }

    // The opening production, which joins the cycle, then the navigator's talk and the roulette.
    void Join() {
        Play("wait 5\ntap 375 300\nuntil pref TOURNAMENT_PT 1 10\nuntil scene TOURNAMENT\nwait 3\ntap 375 300\nwait 8");
    }

    void StartDay(int day) {
        Prefs::Save();
        Step();
        options.clock = Day(day);
        Restart();
        driver->DismissPopups();
    }

    // At 19:00 in Japan, where the day turns.
    static DateTime Day(int day) { return DateTime::Parse("2027-01-05T10:00:00Z")->AddDays(day); }
};

TEST_F(TournamentCalendarTest, AChampionMovesUpAMissedDayIsForfeitedAndANewCycleOpens) {
    SignUp();
    // Left by the back key in the middle of the opening, which is whole again on the next visit.
    Enter();
    Play("wait 3\nback\nuntil scene EVENT_SELECT\nwait 1");
    CloseAd();
    Play("tap ClickReturnBtn\nuntil scene TITLE\ndismiss");
    Enter();
    EXPECT_FALSE(IsTournamentPt()) << "the production's tap joins";
    Join();
    ASSERT_TRUE(IsTournamentPt());
    ASSERT_TRUE(IsLoadTournamentOpponent(PREFECTURAL_COMPE));

    // Three wins, each walked on the way back to the bracket; the title pays once.
    const int points = GetHavePoint();
    Leave();
    for (int round = 0; round < 3; ++round) {
        SetTournamentBattleResult(11, 5);
        Enter();
        // The navigator's congratulation waits for a tap; the title's victory takes four, and then the screen says
        // when the next level opens.
        if (round < 2) Play("wait 6\ntap 375 667\nwait 1");
        if (round == 2) {
            Play(
                "wait 12\ntap 375 300\nwait 1.5\ntap 375 300\nwait 2\ntap 375 300\nuntil text \"明日開催されます\" 10\n"
                "tap 375 667\nwait 1");
        }
        Leave();
    }
    EXPECT_EQ(GetTournamentVictoryNum(PREFECTURAL_COMPE), 1);
    EXPECT_EQ(GetHavePoint(), points + 1000);
    // A champion who comes back the same day is told when the next level opens.
    Enter();
    EXPECT_EQ(GetHavePoint(), points + 1000);
    EXPECT_TRUE(ShowsText("明日開催されます"));
    Play("tap 375 667\nwait 1");
    Leave();

    // The next day: the region's tournament, with each entrant's prefecture under the name.
    StartDay(1);
    Enter();
    EXPECT_EQ(GetNowTournamentType(), REGIONAL_COMPE);
    EXPECT_TRUE(IsLoadTournamentOpponent(REGIONAL_COMPE));
    // The level's opening, then the navigator and the roulette.
    Play("wait 5\ntap 375 300\nwait 3\ntap 375 300\nwait 8");
    EXPECT_TRUE(ShowsText("代表"));
    EXPECT_TRUE(IsTournamentPt());
    Leave();

    // A day missed: the regional match is lost by forfeit, shown as "-", and the player waits for a new cycle.
    StartDay(2);
    Enter();
    EXPECT_TRUE(IsTournamentLose());
    EXPECT_FALSE(IsTournamentPt());
    const int match = ConvertPtNoToBattleNo(PLAYERS_OWN, 0, REGIONAL_COMPE);
    EXPECT_LT(GetTournamentResultPoint(0, 0, match, REGIONAL_COMPE), 0);
    EXPECT_LT(GetTournamentResultPoint(1, 0, match, REGIONAL_COMPE), 0);
    Play("wait 3");
    EXPECT_TRUE(ShowsText("-"));
    EXPECT_TRUE(ShowsText("お知らせ"));
    Leave();

    // Three days on, a new cycle opens with the prefecture's tournament.
    StartDay(3);
    Enter();
    EXPECT_EQ(GetNowTournamentType(), PREFECTURAL_COMPE);
    EXPECT_FALSE(IsTournamentLose());
    EXPECT_FALSE(IsLoadTournamentOpponent(PREFECTURAL_COMPE));
    EXPECT_EQ(CheckTournamentOpenElapsedDay(ZedovNetwork::Instance()->GetClock()), 0);
    Join();
    EXPECT_TRUE(IsTournamentPt());
}

// The start button sets the match up against the other entrant of the player's pair, on the level's desk, with a
// CPU as strong as the opponent's record. The prefecture and the nation share the flag that alternates their desks.
TEST_F(TournamentCalendarTest, TheStartButtonSetsUpTheMatchByLevelAndOpponent) {
    SignUp();
    const auto seat = [](TournamentType level, std::array<int, 8> wins) {
        ResetTournamentData(MAX);
        SetTournamentOpenDay(ZedovNetwork::Instance()->GetClock().AddDays(-static_cast<int>(level)));
        SetNowTournamentType(level);
        SetTournamentPt(true);
        for (int n = 0; n < 8; ++n) {
            UserData user;
            user.userName = "entrant" + std::to_string(n);
            user.battleWin = wins[n];
            user.battleLose = wins[n] < 0 ? 0 : 10 - wins[n];
            if (wins[n] < 0) user.battleWin = 0;
            user.tactics = n % 4;
            SetTournamentUserData(n, user);
        }
        SetTournamentPtNo(5, level);
        SetLoadTournamentOpponent(true, level);
        Prefs::Save();
    };
    const auto start = [this] {
        Enter();
        Play("tap ClickStartBtn\nwait 1");
        StartDay(0);
    };
    const struct {
        TournamentType level;
        int opponentWins;  // of ten; -1 for none played
        int desk;
        CpuStrength strength;
    } cases[] = {
        {PREFECTURAL_COMPE, 8, 1, CpuStrength::STRONG}, {PREFECTURAL_COMPE, 5, 0, CpuStrength::COMMON},
        {PREFECTURAL_COMPE, 4, 1, CpuStrength::WEAK},   {NATIONAL_COMPE, 7, 4, CpuStrength::VERY_STRONG},
        {NATIONAL_COMPE, -1, 3, CpuStrength::COMMON},   {REGIONAL_COMPE, 7, 2, CpuStrength::STRONG},
        {REGIONAL_COMPE, 2, 2, CpuStrength::WEAK},      {REGIONAL_COMPE, -1, 2, CpuStrength::WEAK},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "case " << &c - cases);
        seat(c.level, {5, 5, 5, 5, c.opponentWins, 5, 5, 5});
        start();
        EXPECT_EQ(GetSelectMainGameMode(), MainGameMode::TOURNAMENT);
        EXPECT_EQ(GetTournamentNextCpuNo(), 4);
        EXPECT_EQ(GetSelectDeskNo(), c.desk);
        EXPECT_EQ(GetCpuStrength(), static_cast<int>(c.strength));
        EXPECT_EQ(GetCpuTactics(), 0);
    }
}

// Offline the search fails: nothing is stored or decided, a retry asks again, and the other button leads home.
TEST_F(TournamentCalendarTest, AFailedSearchStoresNothingAndOffersARetry) {
    Prefs::SetInt(ZedovNetwork::DEFINE_SIGN_UP, 1);
    options.isOffline = true;
    Restart();
    driver->DismissPopups();
    Enter();
    Play("until text \"通信に失敗しました\" 10");
    EXPECT_EQ(GetTournamentOpenDay(), DateTime());
    EXPECT_FALSE(IsLoadTournamentOpponent(PREFECTURAL_COMPE));
    EXPECT_TRUE(GetTournamentUserName(0).empty());
    Play("tap \"リトライ\"\nwait 0.5\nuntil text \"通信に失敗しました\" 10\ntap \"タイトル\"\nuntil scene TITLE");
    EXPECT_EQ(GetTournamentOpenDay(), DateTime());
}

}  // namespace
}  // namespace brisken
