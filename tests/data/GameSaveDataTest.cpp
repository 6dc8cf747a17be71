/*
 * Checks the saved game settings through Prefs: the exact keys and values written, the defaults
 * read in place of damaged values, and the rules for points, racket ownership, challenge areas and
 * computer players' rackets. Setters and getters that are given no mode work on the selected main
 * game mode, so the order of mode changes and calls matters. The last test reads only the fixed
 * tables of prefectures and regions.
 */
#include "data/GameSaveData.h"

#include <climits>

#include "data/GameDataParams.h"
#include "engine/storage/Prefs.h"
#include "support/EngineTest.h"

namespace brisken {
namespace {

using namespace GameSaveData;
using namespace GameDataParams;
using enum RACKET_COLOR_TYPE;
using testing::ElementsAre;
using testing::UnorderedElementsAre;
using GameSaveDataTest = EngineTest;
using Choice = std::array<int, 2>;

// Some keys carry the mode and others are shared. The computer player count is saved under MULTI's
// number 1, while the tactics key stays plain even though NETWORK is passed. The reached area of
// 1500 is cut to 999.
TEST_F(GameSaveDataTest, WritesTheKeysThatExistingSavesHold) {
    SetSelectMainGameMode(MainGameMode::MULTI);
    SetGamePoint(21);
    SetCpuNum(3);
    SetSelectRacketNo(41, COLOR_2, 0);
    SetSelectRacketNo(7, COLOR_1, -1, MainGameMode::SINGLE);
    SetCpuTactics(AiTacticsType::DEFENSE, MainGameMode::NETWORK);
    SetUnlockRacket(41, true, true, COLOR_2);
    SetChallengeClearData(0, 5);
    SetHighestReachingArea(1500);

    const std::pair<const char*, int> numbers[] = {{"GAME_POINTMAX", 21},
                                                   {"CPU_NUM1", 3},
                                                   {"CPU_TACTICS", 2},
                                                   {"IS_CLUB_UNLOCK41_COLOR_2", 1},
                                                   {"CHALLENGE_CLEAR_DATA_0_5", 1},
                                                   {"SINGLE_HIGHEST_REACHING_AREA", 999}};
    for (const auto& [key, value] : numbers) EXPECT_EQ(Prefs::GetInt(key), value) << key;
    EXPECT_EQ(Prefs::GetString("SELECT_RACKET_NOMULTI0"), "41,2");

    // After the switch to SINGLE the shared game point is still 21, but the computer player count
    // falls back to 1, because 3 was saved for MULTI only.
    SetSelectMainGameMode(MainGameMode::SINGLE);
    EXPECT_EQ(GetGamePoint(), 21);
    EXPECT_EQ(GetCpuNum(), 1);
    EXPECT_EQ(GetSelectRacketNo(), 7);
    EXPECT_EQ(GetSelectRacketColor(), 1);
}

TEST_F(GameSaveDataTest, DamagedValuesReadAsTheirDefaults) {
    // One value lies below every valid range and one above, so both bounds of each getter are
    // tried.
    for (int damage : {-5, INT_MAX}) {
        for (const char* key : {"SELECT_MAIN_GAME_MODE", "HAVE_POINT", "GAME_POINTMAX", "MAIN_GAME_SET_SETTINGMAX",
                                "MAX_POINT", "SELECT_DESK_NO0", "CPU_STRENGTH0", "CPU_TACTICS", "PLAYER_NUM0"})
            Prefs::SetInt(key, damage);
        EXPECT_EQ(GetSelectMainGameMode(), MainGameMode::SINGLE);
        EXPECT_THAT((std::array{GetHavePoint(), GetGamePoint(), GetMainGameSetSetting(), GetMaxPoint(),
                                GetSelectDeskNo(), GetCpuStrength(), GetCpuTactics(), GetPlayerNum()}),
                    ElementsAre(0, 5, 1, 11, 0, 0, 0, 2));
    }
    // These are a missing part, a part that is no number, a racket or colour out of range, a part
    // too many and a number too big for an int. One bad part discards the whole choice: "5,3" does
    // not keep racket 5.
    for (const char* text : {"", "5", "5,x", "62,1", "5,3", "-1,1", "5,1,1", "99999999999,1"}) {
        Prefs::SetString("SELECT_RACKET_NOSINGLE", text);
        EXPECT_EQ(GetSelectRacketNo() + GetSelectRacketColor(), 0) << text;
    }
}

TEST_F(GameSaveDataTest, PointsStayWithinTheirLimits) {
    SetHavePoint(20);
    ReduceHavePoint(30);
    EXPECT_EQ(GetHavePoint(), 0);
    AddHavePoint(100);
    // 100 + INT_MAX does not fit in an int, so the limit has to hold without the sum wrapping
    // round to a negative number.
    AddHavePoint(INT_MAX);
    EXPECT_EQ(GetHavePoint(), 9999999);
}

TEST_F(GameSaveDataTest, RacketsAreOwnedByColour) {
    EXPECT_EQ(GetNumUnlockRacket(), 4);
    EXPECT_FALSE(IsUnlockRacket(2, COLOR_1));
    // Only the value 1 marks a racket as unlocked; a 2 under the same key does not.
    Prefs::SetInt("IS_CLUB_UNLOCK9_COLOR_0", 2);
    EXPECT_FALSE(IsUnlockRacket(9));

    for (RACKET_COLOR_TYPE color : {COLOR_1, COLOR_2}) SetUnlockRacket(2, true, true, color);
    // Each colour counts as a racket of its own, so two colours of racket 2 raise the count from 4
    // to 6.
    EXPECT_EQ(GetNumUnlockRacket(), 6);
    EXPECT_EQ(GetUnlockRacketOtherColorNum(2), 1);
}

TEST_F(GameSaveDataTest, FourClearedStagesOpenTheNextChallengeArea) {
    // Any four stages will do, with gaps between them: 0, 2 and 3 are too few, and stage 5 makes
    // the fourth. The area as a whole still does not count as cleared.
    for (int stage : {0, 2, 3}) SetChallengeClearData(1, stage);
    EXPECT_FALSE(CheckChallengeUnlockNeedClear(1));
    SetChallengeClearData(1, 5);
    EXPECT_TRUE(CheckChallengeUnlockNeedClear(1));
    EXPECT_FALSE(CheckChallengeClear(1));
}

TEST_F(GameSaveDataTest, CpuRacketsComeFromTheOwnedOnesOfThePool) {
    EXPECT_THAT(GetRarityRacketNumList(Rarity::SUPER_RARE), ElementsAre(13, 15, 22, 34, 36, 37, 38, 57, 59));
    std::vector<size_t> sizes;
    for (const auto& pool : CPU_CLUB_LIST()) sizes.push_back(pool.size());
    EXPECT_THAT(sizes, ElementsAre(15, 40, 51, 36, 11));

    EXPECT_THAT(GetRandomCpuClub(3, 0), UnorderedElementsAre(Choice{0, 0}, Choice{1, 0}, Choice{6, 0}));
    SetUnlockRacket(13, true, true, COLOR_1);
    SetUnlockRacket(15, true, true, COLOR_2);
    // The first place is certain to be racket 13 in its owned colour 1. The second is drawn at
    // random and may repeat it; racket 15 is owned too but is accepted in neither place.
    const auto drawn = GetRandomCpuClub(2, 4);
    EXPECT_EQ(drawn[0], (Choice{13, 1}));
    EXPECT_THAT(drawn[1], testing::AnyOf(Choice{13, 1}, Choice{2, 0}, Choice{3, 0}));
}

TEST(GameTablesTest, EveryPrefectureHasItsOwnFullName) {
    std::set<std::string> names;
    // A name used twice would leave the set smaller than 47.
    for (int no = 0; no < 47; ++no) names.insert(GetPrefecturalFullName(no));
    EXPECT_EQ(names.size(), 47u);
    EXPECT_EQ(GetPrefecturalFullName(25), "京都府");
    EXPECT_EQ(GetRegionalName(12), "関東");
    // Numbers run from 0 to 46, and one past the end gives the first prefecture's name.
    EXPECT_EQ(GetPrefecturalFullName(47), "北海道");
}

}  // namespace
}  // namespace brisken
