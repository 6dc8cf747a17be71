#include <signal.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <chrono>
#include <limits>
#include <thread>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "challenge/ChallengeResult.h"
#include "challenge/ChallengeSelectAreaBase.h"
#include "data/GameSaveData.h"
#include "driver/Driver.h"
#include "endurance/ChallengeTour.h"
#include "endurance/Endurance.h"
#include "engine/core/Time.h"
#include "engine/storage/PrefStore.h"
#include "engine/storage/Prefs.h"
#include "frame/SceneManager.h"
#include "support/TempFolder.h"

namespace brisken {
namespace {

constexpr int KILLS_PER_INSTALLATION = 10, KILLS_PER_DAY = 2;
constexpr int START_FRAMES = 8 * Time::FRAME_RATE;
constexpr int SAVE_FRAMES = Time::FRAME_RATE;  // points that have been shown for this long count as saved
constexpr int LONGEST_DELAY_MICROSECONDS = 4000;

// What the doomed game tells its killer, in memory that they share. Nothing in the game spends points, but for the
// challenge's purchase, which only its own test makes.
struct LastWords {
    std::atomic<int> frame, payments, savedPoints, earnedPoints, savedDeals;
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

// The challenge's deals: the second area bought for 2000 points, and 1000 for each area once all its stages are
// cleared. Before them the player holds 2000 points, three clears of the first area and five of the second.
constexpr int CHALLENGE_START_POINTS = 2000, CHALLENGE_DEALS = 3;
constexpr int UNLOCK_PRICE = ChallengeSelectAreaBase::CHALLENGE_UNLOCK_POINT;
constexpr int AREA_REWARD = ChallengeResult::AREA_CLEAR_REWARD_POINT;

struct ChallengeDeals {
    bool isBought;
    std::array<bool, 2> isPaid;

    static ChallengeDeals Read() {
        return {ChallengeSelectAreaBase::IsUnlockChallenge(1),
                {GameSaveData::IsChallengeGotAreaClearReward(0), GameSaveData::IsChallengeGotAreaClearReward(1)}};
    }
    int Count() const { return isBought + isPaid[0] + isPaid[1]; }
    // What the held points must be after them.
    int Points() const {
        return CHALLENGE_START_POINTS - UNLOCK_PRICE * isBought + AREA_REWARD * (isPaid[0] + isPaid[1]);
    }
};

void SetUpChallenge(const DriverOptions& options) {
    Driver driver(options);
    EnterChallenge(driver);
    GameSaveData::SetHavePoint(CHALLENGE_START_POINTS, false);
    for (int stage = 0; stage < 5; ++stage) GameSaveData::SetChallengeClearData(1, stage, true, false);
    for (int stage = 0; stage < 3; ++stage) GameSaveData::SetChallengeClearData(0, stage, true, false);
    Prefs::Save();
    driver.Step();
    PrefStore::Get().WaitForDisk();
}

// Whatever is left of the deals, from where the save stands; then replays, which must pay nothing.
void MakeChallengeDeals(Driver& driver, int replays) {
    SceneManager::Instance()->NextScene(SceneType::CHALLENGE_SELECT);
    driver.Run("until scene CHALLENGE_SELECT");
    if (!ChallengeSelectAreaBase::IsOpenArea(1)) {
        driver.Run("tap ClickRightArrow\nwait 1\ntap ClickLockButton\ntap \"はい\"\nwait 2.5");
    }
    for (int stage = 3; stage < 6; ++stage) ClearThroughTheResult(driver, 0, stage);
    ClearThroughTheResult(driver, 1, 5);
    for (int replay = 0; replay < replays; ++replay) ClearThroughTheResult(driver, 0, 5);
}

[[noreturn]] void MakeChallengeDealsUntilKilled(const DriverOptions& options, LastWords& words) try {
    if (!std::freopen("/dev/null", "w", stdout)) _exit(EXIT_FAILURE);
    Driver driver(options);
    EnterChallenge(driver);
    int points = GameSaveData::GetHavePoint(), paidFrame = 0;
    words.savedDeals = ChallengeDeals::Read().Count();
    driver.SetWatcher([&] {
        if (std::exchange(points, GameSaveData::GetHavePoint()) != points) {
            paidFrame = words.frame;
            ++words.payments;
        }
        if (++words.frame != paidFrame + SAVE_FRAMES) return;
        PrefStore::Get().WaitForDisk();
        words.savedDeals = ChallengeDeals::Read().Count();
    });
    try {
        MakeChallengeDeals(driver, std::numeric_limits<int>::max());
    } catch (const DriveError& error) {
        throw DriveError(fmt::format("{}\n{}", error.what(), driver.Dump()));
    }
    _exit(EXIT_FAILURE);
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    _exit(EXIT_FAILURE);
}

class KillTest : public testing::Test {
protected:
    ~KillTest() override { munmap(&words, sizeof words); }

    // While it starts, anywhere in play, or as a payment is on its way to the disk.
    void PlayAndKill(const DriverOptions& options, void (*play)(const DriverOptions&, LastWords&) = PlayUntilKilled) {
        const int playFrames = (IsFullEndurance() ? 400 : 60) * Time::FRAME_RATE;
        const int moment = whim.Range(0, 3);
        const int frame = whim.Range(0, moment == 0 ? START_FRAMES : playFrames);
        const int payments = moment == 1 ? whim.Range(1, 3) : std::numeric_limits<int>::max();
        new (&words) LastWords{};

        std::fflush(stdout);
        const pid_t game = fork();
        ASSERT_GE(game, 0);
        if (game == 0) play(options, words);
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

// A kill between a deal and its save must leave the points and the deal's mark together: neither a purchase nor an
// area's reward may be lost, nor paid again when the player comes back.
TEST_F(KillTest, TheChallengesPurchaseAndAreaRewardsAreNeitherLostNorMadeTwice) {
    const int kills = IsFullEndurance() ? 60 : 6;
    DriverOptions options;
    options.isOffline = true;
    for (int round = 0; round < kills; ++round) {
        SCOPED_TRACE(fmt::format("kill {}", round));
        const TempFolder folder;
        options.dataFolder = folder.Path();
        options.seed = round + 1;
        SetUpChallenge(options);
        ASSERT_NO_FATAL_FAILURE(PlayAndKill(options, MakeChallengeDealsUntilKilled));

        Driver driver(options);
        EnterChallenge(driver);
        const ChallengeDeals afterKill = ChallengeDeals::Read();
        EXPECT_EQ(GameSaveData::GetHavePoint(), afterKill.Points());
        EXPECT_GE(afterKill.Count(), words.savedDeals);

        // Played on to the end, every deal is made exactly once.
        try {
            MakeChallengeDeals(driver, 1);
        } catch (const DriveError& error) {
            FAIL() << error.what() << "\n" << driver.Dump();
        }
        EXPECT_EQ(ChallengeDeals::Read().Count(), CHALLENGE_DEALS);
        EXPECT_EQ(GameSaveData::GetHavePoint(), CHALLENGE_START_POINTS - UNLOCK_PRICE + 2 * AREA_REWARD);
    }
}

}  // namespace
}  // namespace brisken
