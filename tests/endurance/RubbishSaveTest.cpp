#include <algorithm>
#include <functional>
#include <limits>
#include <set>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "driver/Driver.h"
#include "endurance/ChallengeTour.h"
#include "endurance/Endurance.h"
#include "endurance/OnlineTour.h"
#include "endurance/TournamentTour.h"
#include "engine/storage/PrefStore.h"
#include "rally/CAC.h"
#include "rally/MainGameManager.h"
#include "support/TempFolder.h"

namespace brisken {
namespace {

// Of the wrong type, negative, huge or junk; then the same in the shape of a date, a racket and a suspended run.
const PrefValue RUBBISH[] = {
    -7,
    std::numeric_limits<int>::min(),
    std::numeric_limits<int>::max(),
    "\xff\xfe<size=-1>{}%s,|/\n",
    "9223372036854775807",
    "3155378975999999999",
    "2147483647,-1",
    "2147483646,29,29,1e38,nan,0,0",
    "2147483646,29,29,0,0",
};

void PlayAPoint(Driver& driver) {
    driver.Run("bot serve");
    driver.WaitUntil([] { return CAC::MGM()->IsPointCnt(); }, Driver::PATIENCE, "a point");
    driver.Run("wait 3\nbot off\nhome");
}

// From the title by touch into the challenge's selection, over its pages, into the first stage, played by the bot's
// serves to its result, and back.
void TourTheChallenge(Driver& driver) {
    EnterChallenge(driver);
    driver.Run("tap ClickChallengeButton");
    // The button and the help's first page share that place.
    for (int tries = 0; tries < 10 && !SceneManager::Instance()->CheckNextScene(SceneType::CHALLENGE_SELECT); ++tries)
        driver.Run("wait 0.5\ntap 375 303");
    driver.Run("until scene CHALLENGE_SELECT");
    // A damaged count of the ads skipped lets the next one through, over the selection.
    for (int tries = 0; tries < 10 && !screen_reader::FindButton("ClickRightArrow"); ++tries)
        driver.Run(screen_reader::FindButton("ClickClose") ? "tap ClickClose\nwait 0.5" : "wait 0.5");
    driver.Run("tap ClickRightArrow\nwait 1\ntap ClickLeftArrow\nwait 1");
    driver.Run("tap ClickStageButton(0)\nuntil scene CHALLENGE\nwait 2\ntap ClickClearConditionsDialog\nbot serve");
    driver.Run("tap ClickChallengeBtn\nbot off\nuntil scene CHALLENGE_SELECT\nhome");
}

// The keys that say who the player is online. With one of them damaged the lobby cannot log in: it may show its
// failure dialog, which leads to the title, or the sign-up form, whose return button leads there.
constexpr std::string_view ACCOUNT_KEYS[] = {ZedovNetwork::DEFINE_SIGN_UP, ZedovNetwork::DEFINE_USER_ID};

// Through the event menu into the lobby, and from its rival search into a battle, played by the bot's serves for a
// point.
void TourTheLobby(Driver& driver, bool isAccountDamaged) {
    driver.DismissPopups();
    ToEventMenu(driver);
    driver.Run("tap ClickEventBtn(0)\nuntil scene ONLINE_BATTLE");
    const auto isSignUpForm = [] { return screen_reader::ShowsText("登録する"); };
    driver.WaitUntil([&] { return HasTheLobbySettled() || (isAccountDamaged && isSignUpForm()); }, Driver::PATIENCE,
                     "the lobby's login");
    if (isAccountDamaged && (IsOnlineFailureShown() || isSignUpForm())) {
        if (IsOnlineFailureShown()) {
            driver.Run("tap \"OK\"\nuntil scene TITLE");
            return;
        }
        // The form's help comes first, a page a tap.
        for (int pages = 0; pages < 5 && !screen_reader::FindButton("ClickReturn"); ++pages)
            driver.Run("wait 0.5\ntap ClickHide\nwait 0.5");
        driver.Run("tap ClickReturn\nuntil scene TITLE");
        return;
    }
    if (IsOnlineFailureShown()) throw DriveError("the lobby's login failed");
    CloseTheSummary(driver);
    // A damaged mark of the lobby's help shows the help again, a page a tap.
    for (int pages = 0; pages < 5 && screen_reader::FindButton("OnlineHelpDialog::ClickHide"); ++pages)
        driver.Run("tap OnlineHelpDialog::ClickHide\nwait 0.5");
    driver.Run("tap \"対戦相手を探す\"\nwait 1");
    // A damaged count of the day's battles reads as the day's free battles used up: the extra one is bought.
    if (screen_reader::FindButton("ClickPoint")) driver.Run("tap ClickPoint");
    driver.Run("until scene MAIN_GAME 60");
    PlayAPoint(driver);
}

// From the start through a point of each kind of match, the mini game, the gacha, the challenge and the lobby.
void Tour(Driver& driver, bool isAccountDamaged = false) {
    driver.StartRun();
    PlayAPoint(driver);
    driver.StartLocalMatch(1);
    PlayAPoint(driver);
    driver.Run("tap ClickPleasureBtn\nuntil scene MINI_GAME\nwait 2\nhome");
    driver.Run("tap ClickGachaButton\nuntil scene GACHA\nwait 2\nhome");
    TourTheChallenge(driver);
    TourTheLobby(driver, isAccountDamaged);
}

// A registered player's save, as it stands once the fixture has played it, and the keys that it holds or that the
// game has looked for; the parameter picks the kind of rubbish.
class RubbishFixture : public testing::TestWithParam<size_t> {
protected:
    // A copy of the save whose preferences are as they were but for the rubbish in each of `damagedKeys`, toured by
    // `tour`. A drive that fails names the key.
    void TourACopyWithRubbishIn(const std::set<std::string>& damagedKeys, const std::function<void(Driver&)>& tour) {
        const TempFolder folder;
        std::filesystem::copy(registered.Path(), folder.Path(), std::filesystem::copy_options::recursive);
        DriverOptions options;
        options.dataFolder = folder.Path();
        Driver driver(options);
        PrefStore::Get().Clear();
        for (const auto& [key, value] : soundSave) PrefStore::Get().Set(key, value);
        for (const std::string& key : damagedKeys) PrefStore::Get().Set(key, RUBBISH[GetParam()]);
        try {
            tour(driver);
        } catch (const DriveError& error) {
            ADD_FAILURE() << (damagedKeys.size() == 1 ? *damagedKeys.begin() : "every key") << ": " << error.what()
                          << "\n"
                          << driver.Dump();
        }
    }

    const TempFolder registered;
    PrefValues soundSave;
    std::set<std::string> keys;
};

class RubbishSaveTest : public RubbishFixture {
protected:
    // A registered player's played game's save, and every key that it holds or that the game has looked for.
    void SetUp() override {
        DriverOptions options;
        options.dataFolder = registered.Path();
        Driver driver(options);
        PrefStore::Get().onRead = [this](std::string_view key) { keys.emplace(key); };
        try {
            SignUpByTouch(driver);
            Tour(driver);
            driver.GetMonkey().Play(IsFullEndurance() ? 1800 : 0);
            driver.GoHome();
        } catch (const DriveError& error) {
            FAIL() << error.what() << "\n" << driver.Dump();
        }
        soundSave = PrefStore::Get().Values();
        for (const auto& [key, value] : soundSave) keys.insert(key);
        for (const char* key : {"SELECT_CHALLENGE_AREA", "SELECT_CHALLENGE_STAGE", "CHALLENGE_CLEAR_DATA_0_0",
                                "CHALLENGE_GOT_AREA_CLEAR_REWARD_0", "PREF_UNLOCK_CHALLENGE1"})
            EXPECT_TRUE(keys.contains(key)) << key;
    }

    void TourWithRubbishIn(const std::set<std::string>& damagedKeys) {
        const bool isAccountDamaged = std::ranges::any_of(
            ACCOUNT_KEYS, [&](std::string_view key) { return damagedKeys.contains(std::string(key)); });
        TourACopyWithRubbishIn(damagedKeys, [&](Driver& driver) { Tour(driver, isAccountDamaged); });
    }
};

TEST_P(RubbishSaveTest, TheTitleAndAMatchAreStillReached) {
    TourWithRubbishIn(keys);
    if (!IsFullEndurance()) return;
    for (const std::string& key : keys) TourWithRubbishIn({key});
    fmt::print("{} preferences, each in turn\n", keys.size());
}

INSTANTIATE_TEST_SUITE_P(Endurance, RubbishSaveTest, testing::Range(size_t{0}, std::size(RUBBISH)));

// The tournament's keys, on the save of a registered player who has joined today's prefectural tournament: with any of
// them damaged, the event menu, the bracket and a tournament match are still reached.
bool IsTournamentKey(std::string_view key) {
    return key.find("TOURNAMENT") != std::string_view::npos || key.starts_with("PREF_USER_RANK");
}

// Through the event menu to the bracket and into a tournament match, played by the bot's serves for a point.
void TourTheTournament(Driver& driver) {
    driver.DismissPopups();
    EnterTournament(driver);
    IntoATournamentMatch(driver);
    PlayAPoint(driver);
}

class TournamentRubbishSaveTest : public RubbishFixture {
protected:
    // A player who has joined today's tournament, at the bracket before the first match; and every key that the
    // tournament holds or has looked for, on the way into that match too.
    void SetUp() override {
        DriverOptions options;
        options.dataFolder = registered.Path();
        Driver driver(options);
        PrefStore::Get().onRead = [this](std::string_view key) {
            if (IsTournamentKey(key)) keys.emplace(key);
        };
        try {
            SignUpByTouch(driver);
            JoinTodaysTournament(driver);
            driver.Run("home");
            soundSave = PrefStore::Get().Values();
            TourTheTournament(driver);
            driver.GoHome();
        } catch (const DriveError& error) {
            FAIL() << error.what() << "\n" << driver.Dump();
        }
        PrefStore::Get().onRead = nullptr;
        for (const auto& [key, value] : soundSave)
            if (IsTournamentKey(key)) keys.insert(key);
        for (const char* key : {"TOURNAMENT_PT", "TOURNAMENT_OPEN_DAY", "TOURNAMENT_TYPE", "TOURNAMENT_USERDATA_NAME_0",
                                "TOURNAMENT_PT_NO_PREFECTURAL_COMPE", "TOURNAMENT_NEXT_CPU_NO"})
            EXPECT_TRUE(keys.contains(key)) << key;
    }

    void TourWithRubbishIn(const std::set<std::string>& damagedKeys) {
        TourACopyWithRubbishIn(damagedKeys, TourTheTournament);
    }
};

TEST_P(TournamentRubbishSaveTest, TheEventMenuTheBracketAndAMatchAreStillReached) {
    TourWithRubbishIn(keys);
    // Each key in turn: at full length with every kind of rubbish, and otherwise with one kind, a kind a key.
    int damaged = 0, ordinal = 0;
    for (const std::string& key : keys) {
        if (!IsFullEndurance() && ordinal++ % std::size(RUBBISH) != GetParam()) continue;
        TourWithRubbishIn({key});
        ++damaged;
    }
    fmt::print("{} preferences of the tournament, {} of them each in turn\n", keys.size(), damaged);
}

INSTANTIATE_TEST_SUITE_P(Endurance, TournamentRubbishSaveTest, testing::Range(size_t{0}, std::size(RUBBISH)));

}  // namespace
}  // namespace brisken
