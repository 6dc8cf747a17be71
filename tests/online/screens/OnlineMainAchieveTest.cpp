/*
 * Checks which titles the lobby's check opens for given counts of rackets, battles and tournament
 * wins and for the player's profile. Each test sets the counts, runs the check, then reads the
 * stored open flags and the list of new titles. Both outlast a single check, so tests clear them
 * where an earlier result would hide a later one. The list keeps the order in which titles were
 * opened, and several expectations rest on that order.
 */
#include <functional>
#include <vector>

#include "OnlineLobbyFixture.h"
#include "data/GameDataParams.h"
#include "data/GameSaveData.h"
#include "tournament/TournamentSaveData.h"

namespace brisken {
namespace {

using Titles = OnlineUserData;
using TYPE = OnlineUserData::ACHIEVE_TYPE;
using GameSaveData::TournamentType;

class OnlineMainAchieveTest : public OnlineLobbyTest {
protected:
    void SetUp() override {
        // The base set-up has to come first: it creates the scene and the lobby, and the clearing
        // below also removes anything opened during that visit.
        OnlineLobbyTest::SetUp();
        // From a record that has earned nothing: the families' titles shut, no racket owned.
        for (int title = 29; title <= 77; ++title) Prefs::DeleteKey(Titles::ACHIEVE_OPEN + std::to_string(title));
        // Four is one below the first racket threshold, 5.
        OwnRackets(4);
        Titles::DeleteNewAchieve();
    }

    // Runs the lobby's check afresh, as on a new visit.
    void Check(bool firstFlg = false) {
        // A full check sets this flag and later calls then open nothing, so without the reset a
        // second check in the same test would have no effect.
        main->checkAchieveFlg = false;
        main->CheckAchieve(firstFlg);
    }

    // The default rackets are always owned; the others make up the count.
    static void OwnRackets(int pairs) {
        using GameSaveData::RACKET_COLOR_TYPE;
        // Every colour is locked first, so that a lower count can follow a higher one.
        for (int no = 0; no < GameDataParams::GetRacketNum(); ++no) {
            for (const auto color :
                 {RACKET_COLOR_TYPE::COLOR_0, RACKET_COLOR_TYPE::COLOR_1, RACKET_COLOR_TYPE::COLOR_2})
                GameSaveData::SetUnlockRacket(no, false, false, color);
        }
        // The loop watches the total rather than the index, because the default rackets already
        // count towards it.
        for (int no = 0; no < GameDataParams::GetRacketNum() && GameSaveData::GetNumUnlockRacket() < pairs; ++no)
            GameSaveData::SetUnlockRacket(no, true, false, RACKET_COLOR_TYPE::COLOR_0);
        // A failure here leaves only this helper; the calling test still runs on.
        ASSERT_EQ(GameSaveData::GetNumUnlockRacket(), pairs);
    }

    static bool IsOpen(int title) { return Titles::CheckOpenAchieve(title); }
};

TEST_F(OnlineMainAchieveTest, EveryFamilyOpensAtEachThresholdAndNotOneBelow) {
    OnlineUserData& record = *scene->myData;
    // The threshold at an index belongs to the title firstTitle + index: 777 wins is index 6 of
    // the family that starts at 50, so title 56.
    const struct Family {
        TYPE type;
        int firstTitle;
        std::vector<int> thresholds;
        std::function<void(int)> setCount;
    } families[] = {
        {TYPE::OPEN_RACKET, 29, {5, 10, 20, 30, 40}, OwnRackets},
        {TYPE::ONLINE_BATTLE_WIN,
         50,
         {10, 30, 60, 100, 300, 600, 777, 1000, 3000, 5000, 10000},
         [&](int n) { record.win = n, record.lose = 0; }},
        {TYPE::ONLINE_BATTLE_LOSE,
         61,
         {10, 30, 60, 100, 300, 600, 1000},
         [&](int n) { record.win = 0, record.lose = n; }},
        // Wins and losses together; draws count for nothing.
        {TYPE::ONLINE_BATTLE_NUM,
         34,
         {10, 50, 100, 200, 500, 1000, 3000, 5000, 10000},
         [&](int n) { record.win = n / 2, record.lose = n - n / 2, record.draw = 100000; }},
        {TYPE::TOURNAMENT_PREFECTURES_CHAMPION,
         68,
         {1},
         [](int n) { GameSaveData::SetTournamentVictoryNum(n, TournamentType::PREFECTURAL_COMPE, false); }},
        {TYPE::TOURNAMENT_NATIONAL_CHAMPION,
         69,
         {1, 5, 10, 15, 20, 50},
         [](int n) { GameSaveData::SetTournamentVictoryNum(n, TournamentType::NATIONAL_COMPE, false); }},
        // Five in a row for the last, as its condition says.
        {TYPE::TOURNAMENT_NATIONAL_CHAMPION_CONTINUITY,
         75,
         {2, 3, 5},
         [](int n) { GameSaveData::SetTournamentContinuityVictoryBestNum(n, TournamentType::NATIONAL_COMPE); }},
    };
    for (const Family& family : families) {
        // Battles won or lost have also opened titles of battles played, and the other way round.
        for (size_t index = 0; index < family.thresholds.size(); ++index)
            Prefs::DeleteKey(Titles::ACHIEVE_OPEN + std::to_string(family.firstTitle + static_cast<int>(index)));
        // Thresholds rise, so the titles before this one are already open when its own count is
        // tried one below and then exactly at the limit.
        for (size_t index = 0; index < family.thresholds.size(); ++index) {
            const int title = family.firstTitle + static_cast<int>(index);
            family.setCount(family.thresholds[index] - 1);
            Check();
            EXPECT_FALSE(IsOpen(title)) << title << " one below " << family.thresholds[index];
            family.setCount(family.thresholds[index]);
            Check();
            EXPECT_TRUE(IsOpen(title)) << title << " at " << family.thresholds[index];
            // The same title looked up by its place in the family instead of by its number.
            EXPECT_TRUE(Titles::CheckOpenAchieveType(family.type, static_cast<int>(index)));
            EXPECT_THAT(Titles::newAchieveList, testing::Contains(title));
        }
        // Leaves no count behind for the next family. Rackets go back to 4, as the default ones
        // cannot be locked and a count of 0 would fail the helper's assertion.
        family.setCount(family.type == TYPE::OPEN_RACKET ? 4 : 0);
    }
}

TEST_F(OnlineMainAchieveTest, AHighCountOpensTheLowerTitlesToo) {
    // 776 is one below the threshold of title 56, yet above the 600 of title 55.
    scene->myData->win = 776;
    GameSaveData::SetTournamentVictoryNum(50, TournamentType::NATIONAL_COMPE, false);
    Check();
    for (int title = 50; title <= 55; ++title) EXPECT_TRUE(IsOpen(title)) << title;
    EXPECT_FALSE(IsOpen(56)) << "777 wins for the lucky one";
    for (int title = 69; title <= 74; ++title) EXPECT_TRUE(IsOpen(title)) << title;
    // Fifty national wins say nothing about wins in a row, which are counted apart.
    EXPECT_FALSE(IsOpen(75));
    // Families are listed in the order they are checked, not by number. 776 battles also pass 10,
    // 50, 100, 200 and 500 played, hence 34 to 38; the last three come from the profile's address,
    // subject and club.
    EXPECT_EQ(Prefs::GetString(Titles::NEW_ACHIEVE_FLG),
              "50,51,52,53,54,55,34,35,36,37,38,69,70,71,72,73,74,97,213,224");
}

TEST_F(OnlineMainAchieveTest, TheProfileTitlesComeWithTheFullCheckOncePerVisit) {
    OnlineUserData& record = *scene->myData;
    record.address = 12;
    record.subject = 4;
    record.club = 15;  // the club with two titles
    record.win = 10;
    // The profile page's check, before sign-up, leaves the profile out and the visit's check to come.
    Check(true);
    EXPECT_TRUE(IsOpen(50));
    EXPECT_FALSE(main->checkAchieveFlg);
    for (const int title : {109, 217, 238, 239}) EXPECT_FALSE(IsOpen(title)) << title;

    // Called directly, because the helper would reset the flag that this part of the test is
    // about.
    main->CheckAchieve(false);
    EXPECT_TRUE(main->checkAchieveFlg);
    // 50 and 34 were listed by the first check and are not repeated; the full check appends the
    // address, the subject and both titles of club 15.
    EXPECT_EQ(Prefs::GetString(Titles::NEW_ACHIEVE_FLG), "50,34,109,217,238,239");
    // A record that grows during the visit opens nothing more until the next.
    record.win = 30;
    main->CheckAchieve(false);
    EXPECT_FALSE(IsOpen(51));
    main->CheckAchieve(true);
    EXPECT_FALSE(IsOpen(51));

    // Titles follow 224 + club up to club 9. Club 10 has 219, outside the run, so clubs 11 to 15
    // follow 223 + club; the second title of club 15 brings 16 to 18 back to 224 + club.
    const struct {
        int club;
        int title;  // or -1 for none
    } clubs[] = {{0, 224},  {9, 233},  {10, 219}, {11, 234}, {14, 237},
                 {16, 240}, {17, 241}, {18, 242}, {19, -1},  {-1, -1}};
    for (const auto& [club, title] : clubs) {
        // Only a title opened in this round may be listed. The first round also opens 51 for the
        // 30 wins set above, so the clubs without a title must not come first.
        Titles::DeleteNewAchieve();
        record.club = club;
        Check();
        if (title < 0) {
            EXPECT_FALSE(Titles::CheckNewAchieve()) << club;
        } else {
            EXPECT_TRUE(IsOpen(title)) << club;
            // The club is checked last, so its title ends the list even when others open in the
            // same round.
            EXPECT_EQ(Titles::newAchieveList.back(), title) << club;
        }
    }
}

// A damaged key reads as shut, and an earned title opens over it.
TEST_F(OnlineMainAchieveTest, DamagedKeysReadAsTheirDefaults) {
    Prefs::SetString(Titles::ACHIEVE_OPEN + std::string("50"), "open");
    Prefs::SetInt(Titles::ACHIEVE_OPEN + std::string("51"), 7);
    // Of these entries only 52 survives: the others are not a number, out of range or empty.
    Prefs::SetString(Titles::NEW_ACHIEVE_FLG, "x,999,-1,52,");
    EXPECT_FALSE(IsOpen(50));
    EXPECT_FALSE(IsOpen(51));
    scene->myData->win = 30;
    Check();
    EXPECT_EQ(Prefs::GetInt(Titles::ACHIEVE_OPEN + std::string("50")), 1);
    EXPECT_EQ(Prefs::GetInt(Titles::ACHIEVE_OPEN + std::string("51")), 1);
    // The surviving entry stays in front and the new titles follow; 30 wins open 50 and 51, and 30
    // battles played open 34.
    EXPECT_EQ(Prefs::GetString(Titles::NEW_ACHIEVE_FLG), "52,50,51,34,97,213,224");
}

}  // namespace
}  // namespace brisken
