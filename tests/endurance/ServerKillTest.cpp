/*
 * Runs a game against a real server process, kills that process at a random moment of a lobby
 * visit, a battle's upload or a tournament request, restarts it on the same store and checks that
 * what was earned is paid exactly once. Each test first times one undisturbed pass, and each round
 * then draws its kill delay from that length. The kill comes from a second thread while the game's
 * frames run on the first, so that thread must be joined before the server is restarted. The
 * checks compare the game's local points and preferences with records read straight from the
 * store, which works while the server is down.
 */
#include <csignal>
#include <cstdlib>

#include <atomic>
#include <chrono>
#include <optional>
#include <thread>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "backend/Store.h"
#include "backend/support/ServerProcess.h"
#include "data/GameSaveData.h"
#include "driver/Driver.h"
#include "endurance/Endurance.h"
#include "endurance/OnlineTour.h"
#include "endurance/TournamentTour.h"
#include "engine/scene/World.h"
#include "engine/storage/PrefStore.h"
#include "engine/storage/Prefs.h"
#include "frame/SceneManager.h"
#include "online/client/ZedovNetwork.h"
#include "online/screens/OnlineAccessDialog.h"
#include "online/screens/OnlineAccessFailedDialog.h"
#include "online/screens/OnlineBattleDialog.h"
#include "online/screens/OnlineMain.h"
#include "online/screens/OnlineRewardManager.h"
#include "online/screens/Scene_Online.h"
#include "support/TempFolder.h"

namespace brisken {
namespace {

using Clock = std::chrono::steady_clock;
using GameSaveData::TournamentType;

// A known starting balance, so that the expected points can be worked out from the growth in wins
// alone.
constexpr int START_POINTS = 1000;
constexpr int WINS_AWAY = 3;  // what the record grows by between two visits
// A kill can land after the screen has settled; this wait gives a late failure time to show its
// dialog before the round decides which way it went.
constexpr float SETTLE_SECONDS = 6;
// With 100 ms between tries, a restart is given about five seconds of waiting before its error is
// passed on.
constexpr int RESTART_TRIES = 50;
constexpr char ONLINE_FAILURE[] = "サーバーに接続できませんでした";
constexpr char TOURNAMENT_FAILURE[] = "通信に失敗しました";

// The real server on loopback, and a game that talks to it. The server can be killed from another thread at any
// moment, inside a request too, and started again on the same store and port.
class ServerKillTest : public testing::Test {
protected:
    void SetUp() override {
        setenv("BRISKEN_APP_KEY", ServerProcess::APPLICATION_KEY, 1);
        server.emplace(storePath);
        // The port of the first start is kept because the game holds one URL for the whole test; a
        // restart on another port would leave it calling an address where nobody answers.
        port = server->Port();
        options.dataFolder = data.Path();
        options.backendUrl = server->Url();
        options.backendStore = storePath;
    }

    void TearDown() override {
        // A test that leaves early, by a failed assertion or a DriveError, can leave the kill
        // pending. It is joined here because the thread uses `server` and `isKilled`, and
        // `isKilled`, declared after `killer`, would be destroyed before the thread's own
        // destructor joined it.
        if (killer.joinable()) killer.join();
        unsetenv("BRISKEN_APP_KEY");
    }

    // Returns at once; the caller drives the game on and must call UntilKilled before it touches
    // `server` again.
    void KillServerAfter(Clock::duration delay) {
        // Cleared before the thread starts: clearing it afterwards could wipe out a quick kill's
        // mark, and UntilKilled would then step for ever.
        isKilled = false;
        killer = std::jthread([this, delay] {
            std::this_thread::sleep_for(delay);
            // SIGKILL cannot be caught, so the process gets no chance to finish a request or close
            // its store in order.
            server->End(SIGKILL);
            isKilled = true;
        });
    }

    // Frames run on while the kill is on its way.
    void UntilKilled(Driver& driver) {
        while (!isKilled) driver.Step();
        // From here this thread alone uses `server`, as Restart requires.
        killer.join();
    }

    // The socket of the killed one may linger for a moment.
    void Restart() {
        server.reset();
        // The loop ends only by a start that works or by the rethrow. A constructor that throws
        // leaves the optional empty, ready for the next try.
        for (int tries = 0;; ++tries) {
            try {
                server.emplace(storePath, std::vector<std::string>{}, port);
                return;
            } catch (const std::runtime_error&) {
                if (tries == RESTART_TRIES) throw;
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
            }
        }
    }

    // Looks the player up by the id that the game holds, so someone must have signed up first. The
    // store is opened anew for each call, and a missing record throws instead of passing for a
    // player without wins.
    backend::Record StoredPlayer() {
        backend::Store store(storePath);
        const auto found =
            store.Find(backend::Query("UserData").Equal("objectId", ZedovNetwork::Instance()->myData.userId).Limit(1));
        if (!found.IsOk() || found.records.empty()) throw std::runtime_error("the player's record is not stored");
        return found.records.front();
    }

    int StoredWins() {
        const backend::Record player = StoredPlayer();
        const int* wins = player.Find<int>("battleWin");
        // -1 tells a record without the field from one with zero wins.
        return wins ? *wins : -1;
    }

    // As other players' battles would, while the player is away.
    void GrowTheRecord() {
        // Reads the count and then writes it back enlarged, so it must not run while a battle's
        // win may be on its way. The tests call it before the kill is scheduled.
        backend::Store store(storePath);
        const int wins = StoredWins();
        const auto saved = store.SaveAsOperator(
            {{"UserData", ZedovNetwork::Instance()->myData.userId, {{"battleWin", wins + WINS_AWAY}}}});
        if (!saved.IsOk()) throw std::runtime_error(saved.reason);
    }

    // A login that the game was told had worked is on the server: the server's record carries its mark.
    void ExpectTheLoginStored() {
        const backend::Record player = StoredPlayer();
        const auto* stored = player.Find<backend::Date>("loginTime");
        // An ASSERT in a helper returns from the helper only: the test is marked as failed, but
        // its round goes on.
        ASSERT_NE(stored, nullptr);
        EXPECT_EQ(stored->ticks, ZedovNetwork::Instance()->myData.loginTime.Ticks());
    }

    // The order of these members matters: `storePath` is built from `serverFolder`, and
    // destruction in reverse ends the server before the folder with its store goes.
    const TempFolder data, serverFolder;
    const std::string storePath = serverFolder.Path() + "/records.sqlite";
    std::optional<ServerProcess> server;
    int port = 0;
    DriverOptions options;
    std::jthread killer;
    std::atomic<bool> isKilled = false;
    // A fixed seed gives each test the same sequence of fractions in every run; the moments
    // themselves still vary with the measured length.
    RandomStream whim{5};
};

// What the visits paid, against what the server counted: all of it, once.
void ExpectPaidOnce(int storedWins, int startWins) {
    // The baseline is the win count up to which the player has been paid. Were it to move without
    // the points, wins would be lost; were the points to move without it, the same wins would be
    // paid again.
    EXPECT_EQ(Prefs::GetInt(OnlineMain::DEFINE_BEFORE_WIN), storedWins) << "the baseline goes with the points";
    // Counted from the start of the test, not from the last visit, so an error in any round stays
    // visible in later ones. With 0 wins at the start and two growths of 3, the balance must be
    // 1000 plus six times the absence points.
    EXPECT_EQ(GameSaveData::GetHavePoint(),
              START_POINTS + OnlineBattleDialog::ABSENCE_WIN_POINT * (storedWins - startWins));
}

TEST_F(ServerKillTest, AVisitToTheLobbyFailsWithItsDialogPaysOnceAndWorksAfterTheRestart) {
    const int kills = IsFullEndurance() ? 30 : 3;
    Driver driver(options);
    try {
        SignUpByTouch(driver);
    } catch (const DriveError& error) {
        FAIL() << error.what() << "\n" << driver.Dump();
    }
    GameSaveData::SetHavePoint(START_POINTS, false);
    // The baseline starts level with the server, so that only wins added from here on are owed.
    Prefs::SetInt(OnlineMain::DEFINE_BEFORE_WIN, StoredWins());
    const int startWins = StoredWins();

    // One visit as it goes when nothing fails gives the span in which the kills fall.
    GrowTheRecord();
    // The clock starts after the record has grown, so the span holds nothing but the visit.
    const auto visitStart = Clock::now();
    try {
        VisitTheLobby(driver);
    } catch (const DriveError& error) {
        FAIL() << error.what() << "\n" << driver.Dump();
    }
    const auto visitLength = Clock::now() - visitStart;
    ASSERT_FALSE(IsOnlineFailureShown());
    ExpectPaidOnce(StoredWins(), startWins);
    LeaveTheLobby(driver);

    int failures = 0;
    for (int round = 0; round < kills; ++round) {
        SCOPED_TRACE(fmt::format("kill {}", round));
        try {
            GrowTheRecord();
            // Multiplied before it is divided, to keep the duration's precision: for a visit of 8
            // s, a draw of 250 kills after 2 s.
            KillServerAfter(visitLength * whim.Range(0, 1000) / 1000);
            // Does not throw when the login fails: the failure dialog counts as settled too, and
            // the summary is then skipped.
            VisitTheLobby(driver);
            UntilKilled(driver);
            driver.Wait(SETTLE_SECONDS);
            const bool failed = IsOnlineFailureShown();
            // Checked before the restart, on the store as the killed process left it: a login
            // reported as good must have outlived the kill.
            if (!failed) ExpectTheLoginStored();
            Restart();
            if (failed) {
                ++failures;
                EXPECT_TRUE(screen_reader::ShowsText(ONLINE_FAILURE));
                driver.Run("tap \"OK\"\nuntil scene TITLE");
            } else {
                LeaveTheLobby(driver);
            }
            // The retry, and the visits after it, pay what the server counted and nothing twice.
            VisitTheLobby(driver);
            ASSERT_FALSE(IsOnlineFailureShown()) << "the retry after the restart failed";
            ExpectTheLoginStored();
            ExpectPaidOnce(StoredWins(), startWins);
            LeaveTheLobby(driver);
            // Nothing has grown since the last visit, so this one must leave the balance as it is.
            VisitTheLobby(driver);
            ExpectPaidOnce(StoredWins(), startWins);
            LeaveTheLobby(driver);
        } catch (const DriveError& error) {
            FAIL() << error.what() << "\n" << driver.Dump();
        }
    }
    fmt::print("{} kills of the server during a visit to the lobby, {} of them met by the failure dialog\n", kills,
               failures);
}

// A battle's outcome goes to the server as the player comes back to the lobby. Killed on that way, the server has
// counted the win or not; whatever it counted is paid once, as the outcome or on a later visit as a win while away.
TEST_F(ServerKillTest, ABattlesUploadMetByAKillIsPaidOnceForWhatTheServerCounted) {
    const int kills = IsFullEndurance() ? 20 : 2;
    Driver driver(options);
    // Stops at the result screen, so that the way back, which carries the upload, can be timed and
    // killed on its own. Resetting the day's count keeps repeated battles under the day's limit.
    const auto battle = [&] {
        Prefs::SetInt(
            OnlineMain::DEFINE_BATTLE_NUM + ZedovNetwork::DateToString(ZedovNetwork::Instance()->GetClock(), true), 0);
        driver.Run(
            "tap \"対戦相手を探す\"\nuntil scene MAIN_GAME 60\nbot play SMASH\nuntil text \"もどる\" 900\nbot off");
    };
    const auto comeBack = [&] {
        driver.Run("tap ClickReturnBtn\nuntil scene ONLINE_BATTLE");
        driver.WaitUntil(HasTheLobbySettled, Driver::PATIENCE, "the battle's upload");
    };
    Clock::duration uploadLength{};
    try {
        SignUpByTouch(driver);
        VisitTheLobby(driver);
        battle();
        const auto uploadStart = Clock::now();
        comeBack();
        uploadLength = Clock::now() - uploadStart;
        ASSERT_FALSE(IsOnlineFailureShown());
        CloseTheSummary(driver);
        LeaveTheLobby(driver);
    } catch (const DriveError& error) {
        FAIL() << error.what() << "\n" << driver.Dump();
    }

    int failures = 0, counted = 0, paidAsAway = 0;
    for (int round = 0; round < kills; ++round) {
        SCOPED_TRACE(fmt::format("kill {}", round));
        try {
            VisitTheLobby(driver);
            ASSERT_FALSE(IsOnlineFailureShown());
            // Taken after the visit has paid whatever earlier rounds still owed, so the difference
            // later on belongs to this battle alone.
            const int winsBefore = StoredWins(), pointsBefore = GameSaveData::GetHavePoint();
            battle();
            // Scheduled only once the battle is over; its length would otherwise swallow the
            // delay.
            KillServerAfter(uploadLength * whim.Range(0, 1000) / 1000);
            comeBack();
            UntilKilled(driver);
            driver.Wait(SETTLE_SECONDS);
            const bool failed = IsOnlineFailureShown();
            failures += failed;
            Restart();
            // A failed login leads to the title, a failed upload leaves the player in the lobby.
            if (failed) driver.Run("tap \"OK\"\nwait 1");
            // The scene is asked for next, and during a fade the answer could still be the one
            // being left.
            driver.WaitUntil([] { return !SceneManager::Instance()->GetFadeFlg(); });
            if (SceneManager::Instance()->CheckNowScene(SceneType::ONLINE_BATTLE)) {
                CloseTheSummary(driver);
                LeaveTheLobby(driver);
            }
            // The next visit pays what the server counted and the outcome did not.
            VisitTheLobby(driver);
            ASSERT_FALSE(IsOnlineFailureShown()) << "the visit after the restart failed";
            const int wins = StoredWins(), paid = GameSaveData::GetHavePoint() - pointsBefore;
            // One battle adds one win at most; a jump of two would mean that its upload was
            // counted twice.
            ASSERT_THAT(wins, testing::AnyOf(winsBefore, winsBefore + 1));
            if (wins == winsBefore) {
                EXPECT_EQ(paid, 0);
            } else {
                ++counted;
                paidAsAway += paid == OnlineBattleDialog::ABSENCE_WIN_POINT;
                // Either amount is right, but not both: a win paid as the outcome and again as one
                // while away would give their sum.
                EXPECT_THAT(paid,
                            testing::AnyOf(OnlineBattleDialog::WIN_POINT_NUM, OnlineBattleDialog::ABSENCE_WIN_POINT));
            }
            EXPECT_EQ(Prefs::GetInt(OnlineMain::DEFINE_BEFORE_WIN), wins) << "the baseline goes with the points";
            ExpectTheLoginStored();
            LeaveTheLobby(driver);
        } catch (const DriveError& error) {
            FAIL() << error.what() << "\n" << driver.Dump();
        }
    }
    fmt::print(
        "{} kills of the server during a battle's upload, {} of them met by the failure dialog; the server had counted "
        "{} of the battles, {} of them paid on the next visit as a win while away\n",
        kills, failures, counted, paidAsAway);
}

bool IsTournamentFailureShown() {
    return screen_reader::ShowsText(TOURNAMENT_FAILURE);
}

// The bracket has come, or the request has failed with its dialog.
bool HasTheBracketSettled() {
    if (!SceneManager::Instance()->CheckNowScene(SceneType::TOURNAMENT)) return false;
    if (IsTournamentFailureShown()) return true;
    const Ref<OnlineAccessDialog> busy = FindByType<OnlineAccessDialog>();
    // A dialog that cannot be found counts as not busy; the access flag must be down as well.
    return !ZedovNetwork::Instance()->GetAccessFlg() && (!busy || !busy->IsShow());
}

// Returns with the failure dialog up as well as with the bracket, so callers must ask
// IsTournamentFailureShown.
void EnterTheBracket(Driver& driver) {
    driver.DismissPopups();
    ToEventMenu(driver);
    driver.Run("tap ClickEventBtn(1)\nuntil scene TOURNAMENT");
    driver.WaitUntil(HasTheBracketSettled, Driver::PATIENCE, "the tournament's request");
}

TEST_F(ServerKillTest, ATournamentRequestFailsWithItsDialogAndItsRetryPaysTheChampionshipOnce) {
    const int kills = IsFullEndurance() ? 30 : 3;
    Driver driver(options);
    try {
        SignUpByTouch(driver);
    } catch (const DriveError& error) {
        FAIL() << error.what() << "\n" << driver.Dump();
    }

    // Seated anew for each round, since the expected state depends on the level alone and not on
    // what earlier rounds paid.
    const auto seat = [&](TournamentType level) {
        driver.Run("home");
        SeatTheFinalForATitle(level);
    };
    // The walk on the way back to the bracket pays.
    const auto walkToTheBracket = [&] {
        // Leaving at once could cut the walk short before it has paid.
        driver.Wait(3);
        LeaveTheBracket(driver);
    };
    Clock::duration entryLength{};
    try {
        seat(TournamentType::PREFECTURAL_COMPE);
        const auto entryStart = Clock::now();
        EnterTheBracket(driver);
        entryLength = Clock::now() - entryStart;
        ASSERT_FALSE(IsTournamentFailureShown());
        walkToTheBracket();
    } catch (const DriveError& error) {
        FAIL() << error.what() << "\n" << driver.Dump();
    }
    // Proves the payment without a kill first, so that a later mismatch points to the kill.
    ASSERT_EQ(Championship::Read(TournamentType::PREFECTURAL_COMPE),
              Championship::After(TournamentType::PREFECTURAL_COMPE));

    int failures = 0;
    for (int round = 0; round < kills; ++round) {
        // Rounds 0, 1, 2 take levels 0, 1, 2 and round 3 begins again at 0, so the short run of
        // three kills meets each level once and the full thirty ten times.
        const auto level = static_cast<TournamentType>(round % 3);
        SCOPED_TRACE(fmt::format("kill {}, level {}", round, static_cast<int>(level)));
        try {
            seat(level);
            KillServerAfter(entryLength * whim.Range(0, 1000) / 1000);
            EnterTheBracket(driver);
            UntilKilled(driver);
            driver.Wait(SETTLE_SECONDS);
            const bool failed = IsTournamentFailureShown();
            Restart();
            if (failed) {
                ++failures;
                // Tapped only after the restart, and from the dialog itself: the retry must work
                // without entering the bracket again.
                driver.Run("tap \"リトライ\"");
                driver.WaitUntil([] { return !ZedovNetwork::Instance()->GetAccessFlg(); });
                driver.Wait(1);
                ASSERT_FALSE(IsTournamentFailureShown()) << "the retry after the restart failed";
            }
            walkToTheBracket();
            EXPECT_EQ(Championship::Read(level), Championship::After(level));
            // Back once more: nothing is paid twice.
            EnterTheBracket(driver);
            ASSERT_FALSE(IsTournamentFailureShown());
            walkToTheBracket();
            EXPECT_EQ(Championship::Read(level), Championship::After(level)) << "paid twice";
        } catch (const DriveError& error) {
            FAIL() << error.what() << "\n" << driver.Dump();
        }
    }
    // The number of failures is printed, not checked: a kill late in the span may come after the
    // answer, and such a round rightly shows no dialog.
    fmt::print("{} kills of the server during a tournament's request, {} of them met by the failure dialog\n", kills,
               failures);
}

}  // namespace
}  // namespace brisken
