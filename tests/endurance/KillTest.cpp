#include <signal.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <thread>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "data/GameSaveData.h"
#include "driver/Driver.h"
#include "endurance/Endurance.h"
#include "engine/core/Time.h"
#include "engine/storage/PrefStore.h"
#include "engine/storage/Prefs.h"
#include "support/TempFolder.h"

namespace brisken {
namespace {

constexpr int KILLS_PER_INSTALLATION = 10, KILLS_PER_DAY = 2;
constexpr int START_FRAMES = 8 * Time::FRAME_RATE;
constexpr int SAVE_FRAMES = Time::FRAME_RATE;  // points that have been shown for this long count as saved
constexpr int LONGEST_DELAY_MICROSECONDS = 4000;

// What the doomed game tells its killer, in memory that they share. Nothing in the game spends points.
struct LastWords {
    std::atomic<int> frame, payments, savedPoints, earnedPoints;
};

// The offer wall's currency turns into points by itself.
int EarnedPoints() {
    return GameSaveData::GetHavePoint() + Prefs::GetInt("LOCAL_OFFERWALL_BALANCE");
}

[[noreturn]] void PlayUntilKilled(const DriverOptions& options, LastWords& words) try {
    if (!std::freopen("/dev/null", "w", stdout)) _exit(EXIT_FAILURE);
    Driver driver(options);
    int points = GameSaveData::GetHavePoint(), paidFrame = 0;
    words.savedPoints = points;
    driver.SetWatcher([&] {
        words.earnedPoints = std::max<int>(words.earnedPoints, EarnedPoints());
        if (std::exchange(points, GameSaveData::GetHavePoint()) != points) {
            paidFrame = words.frame;
            ++words.payments;
        }
        if (++words.frame != paidFrame + SAVE_FRAMES) return;
        PrefStore::Get().WaitForDisk();
        words.savedPoints = points;
    });
    try {
        while (true) driver.GetMonkey().Play(60);
    } catch (const DriveError& error) {
        throw DriveError(fmt::format("{}\n{}", error.what(), driver.Dump()));
    }
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    _exit(EXIT_FAILURE);
}

// The points after a start that is left alone until every gift that is due has been paid.
int PointsAfterStart(const DriverOptions& options) {
    Driver driver(options);
    driver.Run("until scene TITLE\nwait 4\nhome");
    return GameSaveData::GetHavePoint();
}

int PointsAfterStartOnACopy(DriverOptions options) {
    const TempFolder copy;
    std::filesystem::copy(options.dataFolder, copy.Path(), std::filesystem::copy_options::recursive);
    options.dataFolder = copy.Path();
    return PointsAfterStart(options);
}

class KillTest : public testing::Test {
protected:
    ~KillTest() override { munmap(&words, sizeof words); }

    // While it starts, anywhere in play, or as a payment is on its way to the disk.
    void PlayAndKill(const DriverOptions& options) {
        const int playFrames = (IsFullEndurance() ? 400 : 60) * Time::FRAME_RATE;
        const int moment = whim.Range(0, 3);
        const int frame = whim.Range(0, moment == 0 ? START_FRAMES : playFrames);
        const int payments = moment == 1 ? whim.Range(1, 3) : std::numeric_limits<int>::max();
        new (&words) LastWords{};

        std::fflush(stdout);
        const pid_t game = fork();
        ASSERT_GE(game, 0);
        if (game == 0) PlayUntilKilled(options, words);
        while (words.frame < frame && words.payments < payments) {
            ASSERT_EQ(waitpid(game, nullptr, WNOHANG), 0) << "the game ended by itself";
            std::this_thread::sleep_for(std::chrono::microseconds(100));
        }
        std::this_thread::sleep_for(std::chrono::microseconds(whim.Range(0, LONGEST_DELAY_MICROSECONDS)));
        kill(game, SIGKILL);
        int status = 0;
        waitpid(game, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    }

    RandomStream whim{1};
    LastWords& words = *static_cast<LastWords*>(
        mmap(nullptr, sizeof(LastWords), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
};

TEST_F(KillTest, NoSavedPointIsLostAndNoGiftIsPaidTwice) {
    const int kills = IsFullEndurance() ? 100 : 4;
    std::optional<TempFolder> folder;
    DriverOptions options;
    int payments = 0, unsavedKills = 0;
    for (int round = 0; round < kills; ++round) {
        SCOPED_TRACE(fmt::format("kill {}", round));
        if (round % KILLS_PER_INSTALLATION == 0) options.dataFolder = folder.emplace().Path();
        if (round % KILLS_PER_DAY == 0) options.clock = options.clock.AddDays(1);
        options.seed = round + 1;

        const int withGifts = PointsAfterStartOnACopy(options);
        ASSERT_NO_FATAL_FAILURE(PlayAndKill(options));
        const int points = PointsAfterStart(options);
        EXPECT_GE(points, std::max<int>(withGifts, words.savedPoints));
        EXPECT_LE(points, std::max<int>(withGifts, words.earnedPoints));
        payments += words.payments;
        unsavedKills += words.savedPoints < words.earnedPoints;
    }
    fmt::print("{} kills after {} payments; {} came before the last was known to be saved\n", kills, payments,
               unsavedKills);
}

}  // namespace
}  // namespace brisken
