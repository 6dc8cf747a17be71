#include <array>
#include <atomic>
#include <chrono>
#include <limits>
#include <thread>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "backend/Store.h"
#include "challenge/ChallengeResult.h"
#include "challenge/ChallengeSelectAreaBase.h"
#include "data/GameSaveData.h"
#include "driver/Driver.h"
#include "endurance/ChallengeTour.h"
#include "endurance/DoomedGame.h"
#include "endurance/Endurance.h"
#include "endurance/OnlineTour.h"
#include "endurance/TournamentTour.h"
#include "engine/core/Time.h"
#include "engine/storage/PrefStore.h"
#include "engine/storage/Prefs.h"
#include "frame/SceneManager.h"
#include "gacha/GachaTitle.h"
#include "gacha/Scene_Gacha.h"
#include "match/PointGetManager.h"
#include "menus/title/RoginBonus.h"
#include "menus/title/Scene_Title.h"
#include "online/client/OnlineUserData.h"
#include "online/client/ZedovNetwork.h"
#include "online/screens/OnlineAccessDialog.h"
#include "online/screens/OnlineBattleDialog.h"
#include "online/screens/OnlineMain.h"
#include "online/screens/OnlinePointDialog.h"
#include "online/screens/OnlineRewardManager.h"
#include "online/screens/Scene_Online.h"
#include "platform/backend/BackendClient.h"
#include "promotion/AdManager.h"
#include "support/TempFolder.h"

namespace brisken {
namespace {

constexpr int KILLS_PER_INSTALLATION = 10, KILLS_PER_DAY = 2;
constexpr int START_FRAMES = 8 * Time::FRAME_RATE;

// What the doomed game tells its killer. Points go up with gifts and down with the gacha's draws and the challenge's
// purchase; what was spent after the last known save may or may not have reached the disk.
struct LastWords : Payments {
    std::atomic<int> savedPoints, earnedPoints, spentPoints, spentWhenSaved, savedDeals;
    std::atomic<int> outcomeSavedFrame;  // from this frame an online battle's outcome is up with its points on the disk
};

// The offer wall's currency turns into points by itself.
int EarnedPoints() {
    return GameSaveData::GetHavePoint() + Prefs::GetInt("LOCAL_OFFERWALL_BALANCE");
}

void PlayUntilKilled(const DriverOptions& options, LastWords& words) {
    Driver driver(options);
    int points = GameSaveData::GetHavePoint();
    words.savedPoints = points;
    CountPayments(
        driver, words,
        [&] {
            words.earnedPoints = std::max<int>(words.earnedPoints, EarnedPoints());
            const int before = std::exchange(points, GameSaveData::GetHavePoint());
            words.spentPoints += std::max(before - points, 0);
            return before != points;
        },
        [&] {
            words.savedPoints = points;
            words.spentWhenSaved = words.spentPoints.load();
        });
    try {
        while (true) driver.GetMonkey().Play(60);
    } catch (const DriveError& error) {
        throw DriveError(fmt::format("{}\n{}", error.what(), driver.Dump()));
    }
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

// What a doomed game that makes one payment tells its killer.
struct PaymentWords : Payments {
    std::atomic<int> isKnownSaved;
};

// A payment that has been shown for SAVE_FRAMES is known to be saved.
void CountThePayment(Driver& driver, PaymentWords& words, int (*held)()) {
    CountPayments(
        driver, words, [held, value = held()]() mutable { return std::exchange(value, held()) != value; },
        [&words] {
            if (words.payments > 0) words.isKnownSaved = 1;
        });
}

// Payments that a start or a single screen makes, each from a save that has had every other gift of the day, so that
// it alone changes what the player holds. The offer wall's currency counts as held: the wall turns it into points by
// itself. A kill anywhere on the way, or just after the payment, leaves it whole or not made; the next start makes
// what is left of it once, and a repeatable one once more.
constexpr int PAYMENT_START_POINTS = 700;
constexpr int PAYMENT_JOURNEY_FRAMES = 20 * Time::FRAME_RATE;  // from the start past every payment of the table

struct Payment {
    const char* name;
    void (*prepare)();       // on the saved state, which has had the day's gifts
    void (*reach)(Driver&);  // from the start to the payment and a little past it
    bool isRepeatable;       // the way pays again on the next start
};

void ToTheTitle(Driver& driver) {
    driver.Run("until scene TITLE\nwait 4");
    driver.DismissPopups();
}

// The points dialog, which the title's points open.
void ToThePointsDialog(Driver& driver) {
    ToTheTitle(driver);
    PointGetManager::Instance()->OpenDialog();
    driver.Wait(1);
}

void SpinTheRoulette(Driver& driver) {
    ToTheTitle(driver);
    driver.Run("tap ClickPleasureBtn\nuntil scene MINI_GAME\nwait 1");
    // Paid before, it waits for its next turn.
    if (!screen_reader::FindButton("Scene_MiniGame::ClickStartButton")) return;
    driver.Run(
        "tap Scene_MiniGame::ClickStartButton\nuntil text \"ルーレットを回そう！\"\nwait 1.5\ndrag 150 350 600 350 10\n"
        "until text \"P 獲得\" 10\nwait 2");
}

constexpr Payment PAYMENTS[] = {
    {"the pre-registration gift", [] { Prefs::SetInt(Scene_Title::PREF_YOYAKU_POINT_PRESENT, 0); }, ToTheTitle, false},
    {"the login bonus",
     [] {
         for (const char* key : {RoginBonus::DEFINE_ROGIN_BONUS_YEAR, RoginBonus::DEFINE_ROGIN_BONUS_MONTH,
                                 RoginBonus::DEFINE_ROGIN_BONUS_DAY})
             Prefs::SetInt(key, 0);
     },
     ToTheTitle, false},
    {"the roulette", [] {}, SpinTheRoulette, false},
    {"a video", [] {},
     [](Driver& driver) {
         ToThePointsDialog(driver);
         driver.Run("tap ClickMovieAdButton\nwait 8");
     },
     false},  // the next video waits for its time
    {"the offer wall", [] { Prefs::SetInt("PREF_OFFERWALL_POINT_IGNORE", 1); },
     [](Driver& driver) {
         ToThePointsDialog(driver);
         driver.Run("tap ClickRewardButton\ntap ClickOffer(0)\nwait 3\ntap ClickClose\nwait 5");
     },
     true},
};

int HeldValue() {
    return EarnedPoints();
}

void Reach(Driver& driver, const Payment& payment) {
    try {
        payment.reach(driver);
    } catch (const DriveError& error) {
        throw DriveError(fmt::format("{}\n{}", error.what(), driver.Dump()));
    }
}

void PrepareThePayment(const DriverOptions& options, const Payment& payment) {
    Driver driver(options);
    driver.DismissPopups();
    driver.Wait(2);
    GameSaveData::SetHavePoint(PAYMENT_START_POINTS, false);
    Prefs::SetInt("DEFINE_FIRST_HELP_TITLE", 1);
    payment.prepare();
    Prefs::Save();
    driver.Step();
    PrefStore::Get().WaitForDisk();
}

// What the way pays, on a copy of the save.
int AmountOf(DriverOptions options, const Payment& payment) {
    const TempFolder copy;
    std::filesystem::copy(options.dataFolder, copy.Path(), std::filesystem::copy_options::recursive);
    options.dataFolder = copy.Path();
    Driver driver(options);
    Reach(driver, payment);
    return HeldValue() - PAYMENT_START_POINTS;
}

void MakeThePaymentUntilKilled(const DriverOptions& options, PaymentWords& words, const Payment& payment) {
    Driver driver(options);
    CountThePayment(driver, words, HeldValue);
    payment.reach(driver);
    while (true) driver.Step();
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

// Whatever is left of the deals, and then replays for as long as it lives.
void MakeChallengeDealsUntilKilled(const DriverOptions& options, LastWords& words) {
    Driver driver(options);
    EnterChallenge(driver);
    int points = GameSaveData::GetHavePoint();
    words.savedDeals = ChallengeDeals::Read().Count();
    CountPayments(
        driver, words, [&] { return std::exchange(points, GameSaveData::GetHavePoint()) != points; },
        [&words] { words.savedDeals = ChallengeDeals::Read().Count(); });
    try {
        MakeChallengeDeals(driver, std::numeric_limits<int>::max());
    } catch (const DriveError& error) {
        throw DriveError(fmt::format("{}\n{}", error.what(), driver.Dump()));
    }
}

class KillTest : public DoomedGameTest<LastWords, 1> {
protected:
    // While it starts, anywhere in play, or as a payment is on its way to the disk.
    void PlayAndKill(const DriverOptions& options, void (*play)(const DriverOptions&, LastWords&) = PlayUntilKilled) {
        const int playFrames = (IsFullEndurance() ? 400 : 60) * Time::FRAME_RATE;
        const int moment = whim.Range(0, 3);
        const int frame = whim.Range(0, moment == 0 ? START_FRAMES : playFrames);
        const int payments = moment == 1 ? whim.Range(1, 3) : std::numeric_limits<int>::max();
        ASSERT_NO_FATAL_FAILURE(game.Start([&](LastWords& told) { play(options, told); }));
        ASSERT_NO_FATAL_FAILURE(KillAtFrameOrPayment(game, whim, frame, payments));
    }
};

TEST_F(KillTest, NoSavedPointIsLostAndNoGiftIsPaidTwice) {
    const int kills = IsFullEndurance() ? 100 : 4;
    std::optional<TempFolder> folder;
    DriverOptions options;
    int payments = 0, spent = 0, unsavedKills = 0;
    for (int round = 0; round < kills; ++round) {
        SCOPED_TRACE(fmt::format("kill {}", round));
        if (round % KILLS_PER_INSTALLATION == 0) options.dataFolder = folder.emplace().Path();
        if (round % KILLS_PER_DAY == 0) options.clock = options.clock.AddDays(1);
        options.seed = round + 1;

        const int withGifts = PointsAfterStartOnACopy(options);
        ASSERT_NO_FATAL_FAILURE(PlayAndKill(options));
        const int points = PointsAfterStart(options);
        const int unsavedSpending = words.spentPoints - words.spentWhenSaved;
        EXPECT_GE(points, std::max<int>(withGifts - words.spentPoints, words.savedPoints - unsavedSpending));
        EXPECT_LE(points, std::max<int>(withGifts, words.earnedPoints));
        payments += words.payments;
        spent += words.spentPoints;
        unsavedKills += words.savedPoints < words.earnedPoints || unsavedSpending > 0;
    }
    fmt::print("{} kills after {} payments, {} points spent; {} came before the last was known to be saved\n", kills,
               payments, spent, unsavedKills);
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

// The online outcome's away summaries and the win-count rackets that they lead to. The points must always match the
// baseline that was saved with them, and each racket must be owned once its reward is marked as granted.
constexpr int ONLINE_START_POINTS = 1000;
constexpr int ONLINE_WIN_STEP = 3, ONLINE_LOSE_STEP = 1, ONLINE_DRAW_STEP = 1;  // the record's growth a visit
constexpr int ONLINE_FINAL_WINS = 120;                                          // beyond the fourth reward

struct OnlineBaseline {
    int win, lose, draw;

    static OnlineBaseline Read() {
        return {Prefs::GetInt(OnlineMain::DEFINE_BEFORE_WIN), Prefs::GetInt(OnlineMain::DEFINE_BEFORE_LOSE),
                Prefs::GetInt(OnlineMain::DEFINE_BEFORE_DRAW)};
    }
    int Points() const {
        return ONLINE_START_POINTS + OnlineBattleDialog::ABSENCE_WIN_POINT * win +
               OnlineBattleDialog::ABSENCE_LOSE_POINT * lose + OnlineBattleDialog::ABSENCE_DRAW_POINT * draw;
    }
};

Ref<Scene_Online> EnterOnline(Driver& driver) {
    driver.DismissPopups();
    SceneManager::Instance()->NextScene(SceneType::ONLINE_BATTLE);
    driver.WaitUntil([] { return SceneManager::Instance()->CheckNowScene(SceneType::ONLINE_BATTLE); });
    return FindByType<Scene_Online>();
}

void SetUpOnline(const DriverOptions& options) {
    Driver driver(options);
    driver.DismissPopups();
    GameSaveData::SetHavePoint(ONLINE_START_POINTS, false);
    Prefs::Save();
    driver.Step();
    PrefStore::Get().WaitForDisk();
}

// One visit: the record as the backend would return it, the summary, its close and every reward dialog it leads to.
void VisitLobby(Driver& driver, const Ref<Scene_Online>& scene, OnlineBaseline record) {
    OnlineUserData& data = *scene->myData;
    std::tie(data.win, data.lose, data.draw) = std::tie(record.win, record.lose, record.draw);
    scene->battleDialog->Show(OnlineBattleDialog::DIALOG_TYPE::BATTLE_LEFT);
    CloseTheSummary(driver);
}

void VisitTheLobbyUntilKilled(const DriverOptions& options, LastWords& words) {
    Driver driver(options);
    const Ref<Scene_Online> scene = EnterOnline(driver);
    int points = GameSaveData::GetHavePoint();
    CountPayments(
        driver, words, [&] { return std::exchange(points, GameSaveData::GetHavePoint()) != points; },
        [&] { words.savedPoints = points; });
    OnlineBaseline record = OnlineBaseline::Read();
    while (true) {
        record = {record.win + ONLINE_WIN_STEP, record.lose + ONLINE_LOSE_STEP, record.draw + ONLINE_DRAW_STEP};
        VisitLobby(driver, scene, record);
    }
}

void ExpectRewardsOwned() {
    int ordinal = 0;
    for (const auto& [racket, wins] : GameDataParams::RACKET_UNLOCK_NEED_NUM) {
        (void)wins;
        if (OnlineRewardManager::IsAlreadyGetReward(ordinal++)) {
            EXPECT_TRUE(GameSaveData::IsUnlockRacket(racket)) << racket;
        }
    }
}

TEST_F(KillTest, TheOnlineAwardsAndRewardRacketsAreNeitherLostNorPaidTwice) {
    const int kills = IsFullEndurance() ? 60 : 6;
    DriverOptions options;
    options.isOffline = true;
    int payments = 0;
    for (int round = 0; round < kills; ++round) {
        SCOPED_TRACE(fmt::format("kill {}", round));
        const TempFolder folder;
        options.dataFolder = folder.Path();
        options.seed = round + 1;
        SetUpOnline(options);
        ASSERT_NO_FATAL_FAILURE(PlayAndKill(options, VisitTheLobbyUntilKilled));
        payments += words.payments;

        Driver driver(options);
        const Ref<Scene_Online> scene = EnterOnline(driver);
        const OnlineBaseline afterKill = OnlineBaseline::Read();
        EXPECT_EQ(GameSaveData::GetHavePoint(), afterKill.Points()) << "the points and their baseline go together";
        EXPECT_GE(GameSaveData::GetHavePoint(), words.savedPoints);
        ExpectRewardsOwned();

        // Back with a record that has grown on: the summary pays the rest, and every due racket is granted once.
        const OnlineBaseline final{std::max(afterKill.win, ONLINE_FINAL_WINS) + ONLINE_WIN_STEP,
                                   afterKill.lose + ONLINE_LOSE_STEP, afterKill.draw + ONLINE_DRAW_STEP};
        VisitLobby(driver, scene, final);
        VisitLobby(driver, scene, final);
        EXPECT_EQ(GameSaveData::GetHavePoint(), final.Points());
        int ordinal = 0;
        for (const auto& [racket, wins] : GameDataParams::RACKET_UNLOCK_NEED_NUM) {
            EXPECT_EQ(OnlineRewardManager::IsAlreadyGetReward(ordinal++), wins <= final.win) << racket;
        }
        ExpectRewardsOwned();
    }
    fmt::print("{} kills of the lobby's awards after {} payments\n", kills, payments);
}

// The lobby's extra battle at the day's limit: a kill around a payment must leave the points and the day's count
// together, the price with the freed battle and a video's reward with no battle at all.
constexpr int EXTRA_START_POINTS = 250;
constexpr int EXTRA_PRICE = OnlinePointDialog::BATTLE_POINT;
constexpr int DAY_LIMIT = 5;                                   // the lobby's battles a day
constexpr int VIDEO_PAYS_AFTER_FRAMES = 6 * Time::FRAME_RATE;  // the stand-in network pays after 5 s

enum ExtraKind { BUY_BATTLE, WATCH_VIDEO, EXTRA_KINDS };

// The runs stay within the morning of the options' day.
std::string TodaysBattleKey(DateTime clock) {
    return OnlineMain::DEFINE_BATTLE_NUM + ZedovNetwork::DateToString(clock, true);
}

using ExtraWords = PressWords;

void SetUpExtraBattle(const DriverOptions& options) {
    Driver driver(options);
    driver.DismissPopups();
    for (const char* help : {Scene_Online::DEFINE_FIRST_HELP_PROFILE, Scene_Online::DEFINE_FIRST_HELP_MAIN})
        Prefs::SetInt(help, 1);
    GameSaveData::SetHavePoint(EXTRA_START_POINTS, false);
    Prefs::SetInt(TodaysBattleKey(options.clock), DAY_LIMIT);
    Prefs::Save();
    driver.Step();
    PrefStore::Get().WaitForDisk();
}

constexpr int FRAMES_AFTER_PAYMENT = 30;  // more than the window in which a battle's price is killed

void PayForTheExtraBattleUntilKilled(const DriverOptions& options, ExtraWords& words, int kind) {
    Driver driver(options);
    const Ref<Scene_Online> scene = EnterOnline(driver);
    driver.WaitUntil([] { return !ZedovNetwork::Instance()->GetAccessFlg(); });
    driver.Wait(1);
    // As on the way back from the profile page, with a record to show.
    scene->myData->name = "わたし";
    scene->StateType = Scene_Online::STATE_TYPE::PROFILE;
    scene->ToMain(0);
    driver.Wait(1.2f);
    if (scene->onlineMain->DailyBattleNum != DAY_LIMIT ||
        TodaysBattleKey(ZedovNetwork::Instance()->GetClock()) != TodaysBattleKey(options.clock)) {
        _exit(EXIT_FAILURE);
    }
    driver.Tap("ClickFind");
    driver.Wait(0.4f);
    if (kind == WATCH_VIDEO) driver.WaitUntil([] { return AdManager::Instance()->IsCanPlayVideoAds(); });
    const int before = GameSaveData::GetHavePoint();
    driver.SetWatcher([&words, before] {
        ++words.frame;
        if (GameSaveData::GetHavePoint() != before) words.paid = 1;
    });
    words.readyFrame = words.frame.load();
    words.ready = 1;
    driver.Step(Random::Range(1, 10));
    driver.Tap(kind == BUY_BATTLE ? "ClickPoint" : "PlayVideoAd");
    if (kind == WATCH_VIDEO) {
        while (true) driver.Step();
    }
    // A little past the price it waits for the kill, before the search that it paid for can count its battle: a
    // loaded machine would otherwise let the kill come after that count.
    for (int afterPayment = 0; afterPayment < FRAMES_AFTER_PAYMENT; afterPayment += words.paid) driver.Step();
    while (true) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

class ExtraBattleKillTest : public DoomedGameTest<ExtraWords, 3> {
protected:
    // At a random frame from the press to the payment, or just as the payment is on its way to the disk.
    void PayAndKill(const DriverOptions& options, int kind) {
        ASSERT_NO_FATAL_FAILURE(
            game.Start([&](ExtraWords& told) { PayForTheExtraBattleUntilKilled(options, told, kind); }));
        ASSERT_NO_FATAL_FAILURE(
            KillAroundThePress(game, whim, kind == WATCH_VIDEO ? VIDEO_PAYS_AFTER_FRAMES + 20 : 20));
    }
};

TEST_F(ExtraBattleKillTest, ThePriceGoesWithTheFreedBattleAndAVideosRewardWithNone) {
    const int rounds = IsFullEndurance() ? 80 : 6;
    DriverOptions options;
    std::array<int, EXTRA_KINDS> kept{}, paid{};
    for (int round = 0; round < rounds; ++round) {
        const int kind = round % EXTRA_KINDS;
        SCOPED_TRACE(fmt::format("round {}, kind {}", round, kind));
        const TempFolder folder;
        options.dataFolder = folder.Path();
        options.seed = round + 1;
        SetUpExtraBattle(options);
        ASSERT_NO_FATAL_FAILURE(PayAndKill(options, kind));

        Driver driver(options);
        const int limit = DAY_LIMIT;
        const int points = GameSaveData::GetHavePoint(), battles = Prefs::GetInt(TodaysBattleKey(options.clock));
        if (points == EXTRA_START_POINTS) {
            ++kept[kind];
            EXPECT_EQ(battles, limit) << "a battle freed without its price";
            continue;
        }
        ++paid[kind];
        if (kind == BUY_BATTLE) {
            EXPECT_EQ(points, EXTRA_START_POINTS - EXTRA_PRICE);
            EXPECT_EQ(battles, limit - 1) << "the price paid for no battle";
        } else {
            EXPECT_EQ(points, EXTRA_START_POINTS + EXTRA_PRICE);
            EXPECT_EQ(battles, limit);
        }
    }
    fmt::print("{} kills of the extra battle; before the payment reached the disk / after: battle {}/{}, video {}/{}\n",
               rounds, kept[BUY_BATTLE], paid[BUY_BATTLE], kept[WATCH_VIDEO], paid[WATCH_VIDEO]);
}

// An online battle's outcome, paid through the lobby, and the first win-count racket that its close grants. The rival
// search, the match and the upload run on the embedded backend; the kill comes anywhere on that way, just after a
// payment or a grant, or while the outcome is up with its points saved, as when the game is closed before the outcome.
// Whatever the backend counted is paid once: as the battle's outcome or, when the kill came between the upload and the
// outcome, as a win while away, never both; and the reward that it reached is granted by the next visit.
constexpr int BATTLE_START_POINTS = 1000, BATTLE_START_WINS = 4;  // one win short of the first reward
constexpr int BATTLE_JOURNEY_FRAMES = 150 * Time::FRAME_RATE;     // from the start past the reward
constexpr int OUTCOME_READ_FRAMES = Time::FRAME_RATE;             // a kill under the outcome comes within these

enum BattleMoment { ANYWHERE, AT_A_PAYMENT, UNDER_THE_OUTCOME, BATTLE_MOMENTS };

int StoredWins(const std::string& folder, const std::string& userId) {
    backend::Store store(folder + "/" + BackendClient::STORE_FILE);
    const auto found = store.Find(backend::Query("UserData").Limit(backend::Query::MAX_LIMIT));
    const auto record = std::ranges::find(found.records, userId, &backend::Record::objectId);
    if (record == found.records.end()) return -1;
    const int* wins = record->Find<int>("battleWin");
    return wins ? *wins : -1;
}

int GrantedRewards() {
    int granted = 0;
    for (int ordinal = 0; ordinal < static_cast<int>(GameDataParams::RACKET_UNLOCK_NEED_NUM.size()); ++ordinal)
        granted += OnlineRewardManager::IsAlreadyGetReward(ordinal);
    return granted;
}

// Until the lobby's login, and the upload that may follow it, have answered and the lobby takes its buttons.
void UntilTheLobbyIsIdle(Driver& driver, const Ref<Scene_Online>& scene) {
    driver.Wait(2);
    driver.WaitUntil(
        [scene] {
            return !ZedovNetwork::Instance()->GetAccessFlg() && !scene->accessDialog->IsShow() &&
                   scene->onlineMain->StateType == OnlineMain::STATE_TYPE::NONE;
        },
        30, "the lobby's login");
    driver.Wait(1);
}

// A registered player with four wins on the backend, all of them already paid for.
void SetUpOnlineBattle(const DriverOptions& options) {
    Driver driver(options);
    EnterOnline(driver);
    constexpr char closeHelp[] =
        "until text \"1 / 3\"\nwait 0.5\ntap ClickHide\nuntil text \"2 / 3\"\nwait 0.5\n"
        "tap ClickHide\nuntil text \"3 / 3\"\nwait 0.5\ntap ClickHide\nwait 1\n";
    driver.Run(closeHelp);
    driver.Run("until text \"登録する\"\ntap ClickEntry\ntap ClickOk\nuntil text \"対戦相手を探す\"");
    driver.Run(closeHelp);
    backend::Store store(options.dataFolder + "/" + BackendClient::STORE_FILE);
    const auto saved = store.SaveAsOperator(
        {{"UserData", ZedovNetwork::Instance()->myData.userId, {{"battleWin", BATTLE_START_WINS}}}});
    if (!saved.IsOk()) throw std::runtime_error(saved.reason);
    Prefs::SetInt(OnlineMain::DEFINE_BEFORE_WIN, BATTLE_START_WINS);
    GameSaveData::SetHavePoint(BATTLE_START_POINTS, false);
    Prefs::Save();
    driver.Step();
    PrefStore::Get().WaitForDisk();
}

void BattleOnlineUntilKilled(const DriverOptions& options, LastWords& words, bool isOutcomeLeftUp) {
    Driver driver(options);
    int points = GameSaveData::GetHavePoint(), granted = GrantedRewards();
    words.savedPoints = points;
    CountPayments(
        driver, words,
        [&] {
            const int before = std::exchange(points, GameSaveData::GetHavePoint());
            const int grantedBefore = std::exchange(granted, GrantedRewards());
            return before != points || grantedBefore != granted;
        },
        [&] {
            words.savedPoints = points;
            words.savedDeals = granted;
        });
    const Ref<Scene_Online> scene = EnterOnline(driver);
    UntilTheLobbyIsIdle(driver, scene);
    driver.Run(
        "tap \"対戦相手を探す\"\nuntil scene MAIN_GAME 60\nbot play SMASH\nuntil text \"もどる\" 900\nbot off\n"
        "tap ClickReturnBtn\nuntil scene ONLINE_BATTLE\nuntil text \"150Pointを\"");
    if (isOutcomeLeftUp) {
        PrefStore::Get().WaitForDisk();
        words.outcomeSavedFrame = words.frame.load();
    } else {
        driver.Run("tap \"OK\"");
    }
    while (true) driver.Step();
}

TEST_F(KillTest, AnOnlineBattlesOutcomeAndItsRewardArePaidOnce) {
    const int kills = IsFullEndurance() ? 40 : 6;
    DriverOptions options;
    int payments = 0, counted = 0, paidAsAway = 0, underTheOutcome = 0;
    for (int round = 0; round < kills; ++round) {
        SCOPED_TRACE(fmt::format("kill {}", round));
        const TempFolder folder;
        options.dataFolder = folder.Path();
        options.seed = round + 1;
        ASSERT_NO_THROW(SetUpOnlineBattle(options));
        // Anywhere from the start to some time after the reward, as the outcome's points or the reward are on their
        // way to the disk, or some time after the outcome's points have reached it.
        const int moment = round % BATTLE_MOMENTS;
        ASSERT_NO_FATAL_FAILURE(
            game.Start([&](LastWords& told) { BattleOnlineUntilKilled(options, told, moment == UNDER_THE_OUTCOME); }));
        if (moment == UNDER_THE_OUTCOME) {
            ASSERT_NO_FATAL_FAILURE(game.WaitUntil([&] { return words.outcomeSavedFrame > 0; }));
            const int frame = words.outcomeSavedFrame + whim.Range(0, OUTCOME_READ_FRAMES);
            ASSERT_NO_FATAL_FAILURE(KillAtFrameOrPayment(game, whim, frame));
        } else {
            const bool afterPayment = moment == AT_A_PAYMENT;
            const int frame = afterPayment ? BATTLE_JOURNEY_FRAMES * 2 : whim.Range(0, BATTLE_JOURNEY_FRAMES);
            const int due = afterPayment ? whim.Range(1, 3) : std::numeric_limits<int>::max();
            ASSERT_NO_FATAL_FAILURE(KillAtFrameOrPayment(game, whim, frame, due));
            if (afterPayment) {
                EXPECT_EQ(words.payments.load(), due) << "the way reaches its payments";
            }
        }
        payments += words.payments;

        // The next visit uploads nothing twice, pays what the backend counted and was not yet paid, and grants what
        // its outcome's close finds due.
        Driver driver(options);
        const int grantedBefore = GrantedRewards();
        const Ref<Scene_Online> scene = EnterOnline(driver);
        UntilTheLobbyIsIdle(driver, scene);
        if (scene->battleDialog->IsShowDialog()) scene->battleDialog->Hide();
        driver.Wait(0.5f);
        int rewardDialogs = 0;
        const Ref<OnlineRewardManager> rewards = FindByType<OnlineRewardManager>();
        for (; rewards->mRewardDialog.IsActive(); ++rewardDialogs) {
            rewards->CloseDialog();
            driver.Wait(0.3f);
        }

        const int wins = StoredWins(options.dataFolder, ZedovNetwork::Instance()->myData.userId);
        const int paid = GameSaveData::GetHavePoint() - BATTLE_START_POINTS;
        ASSERT_THAT(wins, testing::AnyOf(BATTLE_START_WINS, BATTLE_START_WINS + 1));
        if (wins == BATTLE_START_WINS) {
            EXPECT_EQ(paid, 0);
        } else {
            ++counted;
            paidAsAway += paid == OnlineBattleDialog::ABSENCE_WIN_POINT;
            EXPECT_THAT(paid, testing::AnyOf(OnlineBattleDialog::WIN_POINT_NUM, OnlineBattleDialog::ABSENCE_WIN_POINT));
        }
        EXPECT_EQ(Prefs::GetInt(OnlineMain::DEFINE_BEFORE_WIN), wins) << "the baseline goes with the points";
        EXPECT_GE(GameSaveData::GetHavePoint(), words.savedPoints);
        EXPECT_GE(grantedBefore, words.savedDeals);
        EXPECT_LE(grantedBefore + rewardDialogs, 1) << "the first reward is granted once at most";
        EXPECT_EQ(grantedBefore + rewardDialogs, GrantedRewards());
        EXPECT_EQ(GrantedRewards(), wins > BATTLE_START_WINS ? 1 : 0) << "the fifth win's reward by the next visit";
        ExpectRewardsOwned();
        if (moment == UNDER_THE_OUTCOME) {
            ++underTheOutcome;
            EXPECT_EQ(paid, OnlineBattleDialog::WIN_POINT_NUM) << "the outcome's points were on the disk";
            EXPECT_EQ(rewardDialogs, 1);
        }
    }
    fmt::print(
        "{} kills of an online battle ({} with its outcome left up) after {} payments; the backend had counted {} of "
        "the battles, {} of them paid on the next visit as a win while away\n",
        kills, underTheOutcome, payments, counted, paidAsAway);
}

// A championship, paid by the walk on the way back to the bracket, killed anywhere from the start to some time after
// it, or just as the payment is on its way to the disk. The points, the title's count, the final's "shown" flag and
// racket 50 at the fifth national title reach the disk together; the next start pays what is left, and only once.
constexpr int TITLE_JOURNEY_FRAMES = 15 * Time::FRAME_RATE;  // from the start past the payment, about twice as far
constexpr int TITLE_LEVELS = 3;

using GameSaveData::TournamentType;

// A player registered on the embedded backend, at the title, once for every round.
void SignUpOnce(const DriverOptions& options) {
    Driver driver(options);
    try {
        SignUpByTouch(driver);
    } catch (const DriveError& error) {
        throw DriveError(fmt::format("{}\n{}", error.what(), driver.Dump()));
    }
    Prefs::Save();
    driver.Step();
    PrefStore::Get().WaitForDisk();
}

void SetUpTitle(const DriverOptions& options, TournamentType level) {
    Driver driver(options);
    driver.DismissPopups();
    SeatTheFinalForATitle(level);
    Prefs::Save();
    driver.Step();
    PrefStore::Get().WaitForDisk();
}

void TakeTheTitleUntilKilled(const DriverOptions& options, PaymentWords& words) {
    Driver driver(options);
    CountThePayment(driver, words, [] { return GameSaveData::GetHavePoint(); });
    driver.DismissPopups();
    EnterTournament(driver);
    while (true) driver.Step();
}

// Anywhere on a way that makes one payment, up to frame `journey`, or just as the payment is on its way to the disk.
void KillOnTheWay(DoomedGame<PaymentWords>& game, RandomStream& whim, int journey) {
    const bool afterPayment = whim.Range(0, 2) == 0;
    const int frame = afterPayment ? journey * 4 : whim.Range(0, journey);
    ASSERT_NO_FATAL_FAILURE(
        KillAtFrameOrPayment(game, whim, frame, afterPayment ? 1 : std::numeric_limits<int>::max()));
    if (afterPayment) {
        EXPECT_EQ(game.words.payments.load(), 1) << "the way reaches its payment";
    }
}

class TitleKillTest : public DoomedGameTest<PaymentWords, 4> {
protected:
    // Anywhere from the start to some time after the payment, or just as the payment is on its way to the disk.
    void TakeAndKill(const DriverOptions& options) {
        ASSERT_NO_FATAL_FAILURE(game.Start([&](PaymentWords& told) { TakeTheTitleUntilKilled(options, told); }));
        ASSERT_NO_FATAL_FAILURE(KillOnTheWay(game, whim, TITLE_JOURNEY_FRAMES));
    }
};

TEST_F(TitleKillTest, AChampionshipsPointsTitleAndRacketArePaidOnceWithItsShownFlag) {
    const int kills = IsFullEndurance() ? 60 : 6;
    const TempFolder registered;
    DriverOptions options;
    options.dataFolder = registered.Path();
    ASSERT_NO_THROW(SignUpOnce(options));
    int onDisk = 0, inMemoryOnly = 0, beforePayment = 0, paidFrames = 0;
    for (int round = 0; round < kills; ++round) {
        const auto level = static_cast<TournamentType>(round % TITLE_LEVELS);
        SCOPED_TRACE(fmt::format("kill {}, level {}", round, static_cast<int>(level)));
        const TempFolder folder;
        std::filesystem::copy(registered.Path(), folder.Path(), std::filesystem::copy_options::recursive);
        options.dataFolder = folder.Path();
        options.seed = round + 1;
        ASSERT_NO_THROW(SetUpTitle(options, level));
        ASSERT_NO_FATAL_FAILURE(TakeAndKill(options));

        {
            Driver driver(options);
            const Championship afterKill = Championship::Read(level);
            if (afterKill == Championship::Before()) {
                EXPECT_FALSE(words.isKnownSaved) << "a payment known to be saved was lost";
                ++(words.payments > 0 ? inMemoryOnly : beforePayment);
            } else {
                EXPECT_EQ(afterKill, Championship::After(level)) << "the payment went to the disk in part";
                ++onDisk;
                paidFrames += words.paidFrame;
            }
            // The walk pays what the kill left unpaid.
            try {
                driver.DismissPopups();
                EnterTournament(driver);
                driver.Wait(3);
            } catch (const DriveError& error) {
                FAIL() << error.what() << "\n" << driver.Dump();
            }
            EXPECT_EQ(Championship::Read(level), Championship::After(level));
        }
        // And nothing more on the next start.
        Driver driver(options);
        try {
            driver.DismissPopups();
            EnterTournament(driver);
            driver.Wait(3);
        } catch (const DriveError& error) {
            FAIL() << error.what() << "\n" << driver.Dump();
        }
        EXPECT_EQ(Championship::Read(level), Championship::After(level)) << "paid twice";
    }
    fmt::print(
        "{} kills of a championship: {} before its payment, {} after it in memory but before the disk, {} after it "
        "reached the disk (paid at frame {} on average)\n",
        kills, beforePayment, inMemoryOnly, onDisk, onDisk ? paidFrames / onDisk : 0);
}

// A paid draw in the gacha, killed around its press: the price and the prize go to the disk together or not at all.
constexpr int POOL_SIZE = 47, COLORS = 3, OWNERSHIPS = POOL_SIZE * COLORS;
constexpr int DRAW_KILL_FRAMES = 40;  // from the moment the game is ready to press
constexpr int ENOUGH_POINTS = 9000;

using RacketColor = GameSaveData::RACKET_COLOR_TYPE;

struct Holdings {
    int points = 0;
    std::array<bool, OWNERSHIPS> owned{};
    bool operator==(const Holdings&) const = default;

    static Holdings Now() {
        Holdings now{GameSaveData::GetHavePoint(), {}};
        const std::vector<int> pool = Scene_Gacha::GachaPool();
        for (size_t i = 0; i < pool.size(); ++i)
            for (int color = 0; color < COLORS; ++color)
                now.owned.at(i * COLORS + color) =
                    GameSaveData::IsUnlockRacket(pool[i], static_cast<RacketColor>(color));
        return now;
    }
    int Owned() const { return static_cast<int>(std::ranges::count(owned, true)); }
};

struct DrawWords : PressWords {
    std::atomic<int> prizesKnown;
    Holdings before;                        // written before `ready`
    std::array<bool, OWNERSHIPS> prizes{};  // written before `prizesKnown`
};

enum DrawKind { SINGLE, FIVE, RETRY, RETRY_FIVE, DRAW_KINDS };

int PriceOf(int kind) {
    return kind == FIVE || kind == RETRY_FIVE ? Scene_Gacha::PLAY_POINT_FIVE : Scene_Gacha::PLAY_POINT;
}

void DisownPool() {
    for (const int no : Scene_Gacha::GachaPool())
        for (int color = 0; color < COLORS; ++color)
            GameSaveData::SetUnlockRacket(no, false, false, static_cast<RacketColor>(color));
}

// Each draw starts from a save that owns no pool racket, so that every step of it adds one racket.
void DrawUntilKilled(const DriverOptions& options, DrawWords& words, int kind) {
    Driver driver(options);
    driver.Run("set DEFINE_FIRST_HELP_TITLE 1\nuntil scene TITLE\ndismiss\ntap ClickGachaButton\nuntil scene GACHA");
    const Ref<Scene_Gacha> scene = FindByType<Scene_Gacha>();
    driver.WaitUntil([scene] { return scene->title->active.IsActive(); });
    GameSaveData::SetHavePoint(ENOUGH_POINTS, false);
    const bool isRetry = kind == RETRY || kind == RETRY_FIVE, isFive = kind == FIVE || kind == RETRY_FIVE;
    if (isRetry) {
        if (!scene->PayAndDraw(!isFive)) _exit(EXIT_FAILURE);
        isFive ? scene->ToGame() : scene->ToGameFive();
        driver.Wait(Scene_Gacha::FADE_TIME * 2 + Scene_Gacha::FADE_HOLD);
        scene->HitCapsule(1, 1);
        driver.Wait(Scene_Gacha::SHOW_RESULT_DELAY + 0.5f);
    }
    DisownPool();
    Prefs::Save();
    driver.Step();
    PrefStore::Get().WaitForDisk();
    words.before = Holdings::Now();
    const auto notePrizes = [&words] {
        const Holdings now = Holdings::Now();
        for (int i = 0; i < OWNERSHIPS; ++i) words.prizes.at(i) = now.owned.at(i) && !words.before.owned.at(i);
        words.prizesKnown = 1;
    };
    driver.SetWatcher([&words, notePrizes] {
        ++words.frame;
        if (!words.paid && GameSaveData::GetHavePoint() != words.before.points) {
            if (!words.prizesKnown) notePrizes();
            words.paid = 1;
        }
    });
    words.readyFrame = words.frame.load();
    words.ready = 1;
    if (isRetry) {
        // As the result's retry buttons do, between two frames.
        driver.Step(Random::Range(1, 10));
        if (!scene->PayAndDraw(isFive)) _exit(EXIT_FAILURE);
        notePrizes();
        isFive ? scene->ToRetryFive() : scene->ToRetry();
    } else {
        driver.Tap(isFive ? "ClickStart5Gacha" : "ClickStart");
    }
    while (true) driver.Step();
}

class GachaKillTest : public DoomedGameTest<DrawWords, 2> {
protected:
    // At a random frame around the press, or just as its save is on its way to the disk.
    void DrawAndKill(const DriverOptions& options, int kind) {
        ASSERT_NO_FATAL_FAILURE(game.Start([&](DrawWords& told) { DrawUntilKilled(options, told, kind); }));
        ASSERT_NO_FATAL_FAILURE(KillAroundThePress(game, whim, DRAW_KILL_FRAMES));
    }
};

TEST_F(GachaKillTest, ThePriceAndThePrizeAreSavedTogether) {
    const int draws = IsFullEndurance() ? 200 : 8;
    std::optional<TempFolder> folder;
    DriverOptions options;
    std::array<int, DRAW_KINDS> kept{}, paid{};
    int unknownPrizes = 0;
    for (int round = 0; round < draws; ++round) {
        const int kind = round % DRAW_KINDS;
        SCOPED_TRACE(fmt::format("draw {}, kind {}", round, kind));
        if (round % KILLS_PER_INSTALLATION == 0) options.dataFolder = folder.emplace().Path();
        options.seed = round + 1;
        ASSERT_NO_FATAL_FAILURE(DrawAndKill(options, kind));

        Driver driver(options);
        driver.WaitForScene("TITLE");
        const Holdings after = Holdings::Now();
        const Holdings& before = words.before;
        if (after == before) {
            ++kept[kind];
            continue;
        }
        ++paid[kind];
        EXPECT_EQ(after.points, before.points - PriceOf(kind));
        const int prizes = after.Owned() - before.Owned();
        EXPECT_EQ(prizes, kind == FIVE || kind == RETRY_FIVE ? 5 : 1);
        for (int i = 0; i < OWNERSHIPS; ++i) EXPECT_TRUE(after.owned.at(i) || !before.owned.at(i)) << i;
        if (words.prizesKnown) {
            for (int i = 0; i < OWNERSHIPS; ++i) EXPECT_EQ(after.owned.at(i), before.owned.at(i) || words.prizes.at(i));
        } else {
            ++unknownPrizes;
        }
    }
    fmt::print(
        "{} draws killed; before the press / paid with every prize: single {}/{}, five {}/{}, "
        "single retry {}/{}, five retry {}/{}; {} paid ones were killed before the game could name the prizes\n",
        draws, kept[SINGLE], paid[SINGLE], kept[FIVE], paid[FIVE], kept[RETRY], paid[RETRY], kept[RETRY_FIVE],
        paid[RETRY_FIVE], unknownPrizes);
}

class PaymentKillTest : public DoomedGameTest<PaymentWords, 6> {
protected:
    // Anywhere on the way, or just as the payment is on its way to the disk.
    void PayAndKill(const DriverOptions& options, const Payment& payment) {
        ASSERT_NO_FATAL_FAILURE(
            game.Start([&](PaymentWords& told) { MakeThePaymentUntilKilled(options, told, payment); }));
        ASSERT_NO_FATAL_FAILURE(KillOnTheWay(game, whim, PAYMENT_JOURNEY_FRAMES));
    }
};

TEST_F(PaymentKillTest, AGiftABonusARouletteAVideoAndTheOfferWallArePaidWholeAndOnce) {
    const int kills = IsFullEndurance() ? 100 : std::size(PAYMENTS);
    DriverOptions options;
    std::array<int, std::size(PAYMENTS)> kept{}, paid{};
    for (int round = 0; round < kills; ++round) {
        const Payment& payment = PAYMENTS[round % std::size(PAYMENTS)];
        SCOPED_TRACE(fmt::format("kill {}, {}", round, payment.name));
        const TempFolder folder;
        options.dataFolder = folder.Path();
        options.seed = round + 1;
        try {
            PrepareThePayment(options, payment);
            const int amount = AmountOf(options, payment);
            ASSERT_GT(amount, 0) << "the way pays nothing";
            ASSERT_NO_FATAL_FAILURE(PayAndKill(options, payment));

            Driver driver(options);
            const int afterKill = HeldValue() - PAYMENT_START_POINTS;
            EXPECT_THAT(afterKill, testing::AnyOf(0, amount)) << "the payment went to the disk in part";
            if (words.isKnownSaved) {
                EXPECT_EQ(afterKill, amount) << "a payment known to be saved was lost";
            }
            ++(afterKill == 0 ? kept : paid)[round % std::size(PAYMENTS)];
            Reach(driver, payment);
            const int due = payment.isRepeatable || afterKill == 0 ? amount : 0;
            EXPECT_EQ(HeldValue() - PAYMENT_START_POINTS, afterKill + due) << "paid twice, or not at all";
        } catch (const DriveError& error) {
            FAIL() << error.what();
        }
    }
    fmt::print("{} kills of a payment; not made / made before the kill:", kills);
    for (size_t row = 0; row < std::size(PAYMENTS); ++row)
        fmt::print("{} {} {}/{}", row ? "," : "", PAYMENTS[row].name, kept[row], paid[row]);
    fmt::print("\n");
}

}  // namespace
}  // namespace brisken
