/*
 * Checks the words that make up a player's title: which are open from the start, how earned ones
 * are listed as new and stored, and how two words and a link are joined. The list of new words is
 * static, so the fixture reloads it from the preferences before each test.
 */
#include "online/client/OnlineUserData.h"

#include "engine/storage/Prefs.h"
#include "support/EngineTest.h"

namespace brisken {
namespace {

using testing::ElementsAre;
using Titles = OnlineUserData;

class TitlesTest : public EngineTest {
protected:
    void SetUp() override { Titles::LoadNewAchieve(); }
};

TEST_F(TitlesTest, StartWordsOpenQuietly) {
    Titles::DefaultOpenAchieve();
    for (int row = 0; row < Titles::ACHIVE_COUNT; ++row) {
        const bool isStartWord =
            row <= 28 || (row >= 43 && row <= 49) || (row >= 78 && row <= 96) || (row >= 144 && row <= 212);
        EXPECT_EQ(Titles::CheckOpenAchieve(row), isStartWord) << row;
    }
    EXPECT_FALSE(Titles::CheckNewAchieve());
    Titles::AllOpenAchieve();
    // The start words number 29 + 7 + 19 + 69 = 124 and were never new, which leaves these 119.
    EXPECT_EQ(Titles::newAchieveList.size(), 119u);
}

TEST_F(TitlesTest, EarnedWordsAreNewOnceAndTheListIsStored) {
    Titles::OpenAchieveType(Titles::ACHIEVE_TYPE::ONLINE_BATTLE_WIN, 6);
    Titles::OpenAchieve(51, false);
    Titles::OpenAchieve(56, false);
    Titles::SaveNewAchieve();
    // Three openings, but two entries: a word is listed once.
    EXPECT_EQ(Prefs::GetString("NEW_ACHIEVE_FLG"), "56,51");
    EXPECT_EQ(Prefs::GetInt("ACHIEVE_OPEN56"), 1);

    // The entry that is no number is skipped and the others keep their order.
    Prefs::SetString("NEW_ACHIEVE_FLG", "52,damaged,51");
    Titles::LoadNewAchieve();
    EXPECT_THAT(Titles::newAchieveList, ElementsAre(52, 51));
    Titles::DeleteNewAchieve();
    Titles::LoadNewAchieve();
    EXPECT_FALSE(Titles::CheckNewAchieve());
}

TEST(Title, IsComposedOrFallsBackOnTheWins) {
    const struct {
        int word1, word2, link, wins;
        const char* title;
    } cases[] = {
        {5, 168, 7, 0, "大学生のスマッシュ"},
        {0, 5, 0, 0, "大学生"},
        {143, 242, 16, 0, "沖縄&剣道"},
        {243, 0, 0, 25, "努力"},
        {1, -1, 0, 9, "初心者"},
        {1, 1, 17, 777, "最強"},
        {-1, 0, 0, 1000, "一騎当千"},
        {300, 0, 0, 10000, "古今万勝"},
    };
    // One part out of range, such as word -1, word 243 or link 17, drops the whole title for one
    // chosen by the wins.
    for (const auto& [word1, word2, link, wins, title] : cases) {
        EXPECT_EQ(Titles::ComposeTitle(word1, word2, link, wins), title);
    }
}

}  // namespace
}  // namespace brisken
