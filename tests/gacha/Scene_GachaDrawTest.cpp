/*
 * Checks the gacha's prize draw against a model of its rules, by restarting the random stream from
 * known seeds and comparing each prize with what the model expects. The first test covers single
 * steps from several saves, the second the five linked steps of one draw, and the third the
 * long-run shares of rarities and rackets. Ownership in GameSaveData is state that the draw both
 * reads and writes, so the tests reset it before a draw whose starting point matters. Seeds must
 * be set after that and directly before the draw.
 */
#include <map>
#include <set>

#include <fmt/core.h>

#include "data/GameDataParams.h"
#include "data/GameSaveData.h"
#include "engine/core/Random.h"
#include "gacha/Scene_Gacha.h"
#include "support/GameTest.h"

namespace brisken {
namespace {

using Color = GameSaveData::RACKET_COLOR_TYPE;
using GameDataParams::Rarity;

constexpr std::array ALL_COLORS{Color::COLOR_0, Color::COLOR_1, Color::COLOR_2};
constexpr int HIGHEST_POOL_RACKET = 61;

Rarity RarityOf(int no) {
    return GameDataParams::GetRacketData(no).rarity;
}

std::vector<int> PoolOf(Rarity rarity) {
    std::vector<int> list;
    for (const int no : Scene_Gacha::GachaPool())
        if (RarityOf(no) == rarity) list.push_back(no);
    return list;
}

// The rolls that a draw step makes first, read from a copy of the stream that it will use.
struct Rolls {
    bool lucky;
    Rarity rarity;
};
// The order of the two rolls must match the draw's own, luck first and rarity second, or the
// prediction drifts from the stream. The same second roll means different things: 25 gives
// SUPER_RARE on a lucky step but RARE on an ordinary one, and 50 gives RARE or NORMAL.
Rolls RollsOf(uint64_t seed) {
    RandomStream copy(seed);
    const bool lucky = copy.Range(0, 100) < 20;
    const int roll = copy.Range(0, 100);
    if (lucky) return {true, roll < 30 ? Rarity::SUPER_RARE : Rarity::RARE};
    return {false, roll < 10 ? Rarity::SUPER_RARE : roll < 30 ? Rarity::RARE : Rarity::NORMAL};
}

class Scene_GachaDrawTest : public GameTest {
protected:
    void SetUp() override {
        // The base set-up has to come first, since GoTo needs the running game. If the scene is
        // not found, the fatal assertion makes googletest skip the test body, so no test uses an
        // empty reference.
        GameTest::SetUp();
        GoTo(SceneType::GACHA);
        scene = FindByType<Scene_Gacha>();
        ASSERT_TRUE(scene);
    }

    // Clears all three colours, because a prize may have been written in another colour than the
    // one a test handed out.
    static void DisownPool() {
        for (const int no : Scene_Gacha::GachaPool())
            for (const Color color : ALL_COLORS) GameSaveData::SetUnlockRacket(no, false, false, color);
    }

    static void Own(const std::vector<int>& rackets, Color color) {
        for (const int no : rackets) GameSaveData::SetUnlockRacket(no, true, false, color);
    }

    Ref<Scene_Gacha> scene;
};

struct Ownership {
    const char* name;
    std::vector<int> color0, color1, color2;
};

// What one step may give from each save; `owned` is the save's COLOR_0 list.
TEST_F(Scene_GachaDrawTest, EachStepFollowsTheOwnedRacketRuleAndTheRarityItRolled) {
    // Read from the game's data rather than listed, so this save owns the whole rarity whatever
    // rackets it holds.
    const std::vector<int> superRare = PoolOf(Rarity::SUPER_RARE);
    const std::vector<int> nine{4, 5, 7, 12, 13, 15, 23, 52, 60};
    std::vector<int> ten = nine;
    ten.push_back(61);
    const std::vector<Ownership> saves{
        {"no pool racket", {}, {}, {}},
        {"nine pool rackets", nine, {}, {}},
        {"ten pool rackets", ten, {}, {}},
        {"ten in both colours", ten, ten, {}},
        {"every super rare alone", superRare, {}, {}},
        {"nine, and others only in later colours", nine, {6, 14, 34}, {8, 36}},
        {"the rewards and defaults do not count", {0, 1, 2, 3, 41, 45, 49, 50, 51, 4, 5, 6, 7, 8, 9, 10, 11}, {}, {}},
    };
    for (const Ownership& save : saves) {
        SCOPED_TRACE(save.name);
        std::set<int> owned;
        // Only COLOR_0 rackets from the pool count as owned. The last save lists 17 numbers, but
        // nine of them lie outside the pool, which leaves 4 to 11, eight rackets, and so exclusion
        // still applies.
        for (const int no : save.color0)
            if (std::ranges::count(Scene_Gacha::GachaPool(), no)) owned.insert(no);
        const bool excludes = owned.size() < Scene_Gacha::OVERLAP_RACKET_NUM;
        std::set<Color> duplicateColors;
        for (uint64_t seed = 1; seed <= 400; ++seed) {
            // The previous seed's prize was written to the save, so the ownership is rebuilt for
            // each seed. Otherwise the count of owned rackets would creep up and no longer match
            // `excludes`.
            DisownPool();
            Own(save.color0, Color::COLOR_0);
            Own(save.color1, Color::COLOR_1);
            Own(save.color2, Color::COLOR_2);
            EXPECT_EQ(Scene_Gacha::IsOverlapRedoCheck(), excludes);
            // Restarted right before the step, so that the step's first two rolls are the ones
            // RollsOf reads from the same seed.
            Random::Restart(seed);
            scene->SelectGetRacketData(false, 0);
            const Rolls rolls = RollsOf(seed);
            const int got = scene->GetRacketDataNum;
            const Color color = scene->GetRacketDataColor;
            SCOPED_TRACE(fmt::format("seed {}: racket {}", seed, got));
            EXPECT_EQ(scene->rareBall, rolls.lucky);
            ASSERT_EQ(std::ranges::count(Scene_Gacha::GachaPool(), got), 1);
            EXPECT_TRUE(GameSaveData::IsUnlockRacket(got, color)) << "the prize is written at once";

            // When exclusion leaves no racket of the rolled rarity, the draw cannot honour the
            // roll and falls back to a fixed racket of whatever rarity that has.
            const bool allOfRarityExcluded =
                excludes && std::ranges::all_of(PoolOf(rolls.rarity), [&](int no) { return owned.contains(no); });
            if (allOfRarityExcluded) {
                EXPECT_EQ(got, HIGHEST_POOL_RACKET) << "the highest-numbered racket left";
            } else {
                EXPECT_EQ(RarityOf(got), rolls.rarity);
            }
            if (excludes) {
                EXPECT_FALSE(owned.contains(got));
            }
            // The colour follows from what was held before the step: COLOR_0 if that was missing,
            // then COLOR_1, and either of the two once both are held. Racket 6 in the save with
            // later colours is held in COLOR_1 only, so winning it still gives COLOR_0.
            if (!owned.contains(got)) {
                EXPECT_EQ(color, Color::COLOR_0);
            } else if (std::ranges::count(save.color1, got) == 0) {
                EXPECT_EQ(color, Color::COLOR_1);
            } else {
                duplicateColors.insert(color);
            }
            EXPECT_NE(color, Color::COLOR_2);
        }
        // Over 400 seeds both colours must turn up among the full duplicates. Saves that still
        // exclude owned rackets are left out, as they yield no duplicates to collect.
        if (!save.color1.empty() && !excludes) {
            EXPECT_EQ(duplicateColors, (std::set{Color::COLOR_0, Color::COLOR_1})) << "a coin flip";
        }
    }
}

TEST_F(Scene_GachaDrawTest, AFiveDrawSeesWhatItsOwnStepsHaveWon) {
    const std::vector<int> eight{4, 5, 7, 12, 13, 15, 23, 52};
    int duplicates = 0;
    for (uint64_t seed = 1; seed <= 300; ++seed) {
        SCOPED_TRACE(seed);
        DisownPool();
        Own(eight, Color::COLOR_0);
        Random::Restart(seed);
        scene->SelectGetRacketData(true, 0);
        const auto& won = scene->GetRacketDataNumFive;
        EXPECT_EQ(scene->GetRacketDataNum, won[4]) << "the single fields hold the fifth";
        EXPECT_EQ(scene->GetRacketDataColor, scene->GetRacketDataColorFive[4]);
        // These two sets mirror the save as it stood before each step, and take in a step's prize
        // only after its checks.
        std::set<int> before(eight.begin(), eight.end()), inColor1;
        for (int step = 0; step < Scene_Gacha::FIVE; ++step) {
            const int no = won[step];
            const Color color = scene->GetRacketDataColorFive[step];
            const bool isDuplicate = before.contains(no);
            // Step 0 starts with eight owned and step 1 with nine, since step 0 must have added a
            // new one. Step 2 starts with ten, and from there duplicates are allowed.
            if (step < 2) {
                EXPECT_FALSE(isDuplicate) << "step " << step << " still excludes owned rackets";
            }
            duplicates += isDuplicate;
            if (!isDuplicate) {
                EXPECT_EQ(color, Color::COLOR_0);
            } else if (!inColor1.contains(no)) {
                EXPECT_EQ(color, Color::COLOR_1);
            }
            EXPECT_NE(color, Color::COLOR_2);
            before.insert(no);
            if (color == Color::COLOR_1) inColor1.insert(no);
            EXPECT_TRUE(GameSaveData::IsUnlockRacket(no, color));
        }
    }
    EXPECT_GT(duplicates, 0) << "from the third step on, ten are owned";

    // From an empty pool the five steps start with 0 to 4 rackets owned, so exclusion holds
    // throughout and no racket can come twice.
    for (uint64_t seed = 1; seed <= 100; ++seed) {
        DisownPool();
        Random::Restart(seed);
        scene->SelectGetRacketData(true, 0);
        const std::set<int> distinct(scene->GetRacketDataNumFive.begin(), scene->GetRacketDataNumFive.end());
        EXPECT_EQ(distinct.size(), 5u) << "seed " << seed;
    }
}

// Set BRISKEN_SEED to measure with other numbers.
TEST_F(Scene_GachaDrawTest, SharesOverAHundredThousandStepsMatchTheTable) {
    constexpr int STEPS = 100000;
    const char* seedText = std::getenv("BRISKEN_SEED");
    Random::Restart(seedText ? std::strtoull(seedText, nullptr, 10) : 1);
    DisownPool();
    std::map<int, int> perRacket;
    std::map<Rarity, int> perRarity;
    int lucky = 0;
    for (int step = 0; step < STEPS; ++step) {
        scene->SelectGetRacketData(false, 0);
        const int got = scene->GetRacketDataNum;
        ++perRacket[got];
        ++perRarity[RarityOf(got)];
        lucky += scene->rareBall;
        ASSERT_EQ(scene->GetRacketDataColor, Color::COLOR_0);
        // Takes the prize back so that every step starts with nothing owned and the same odds. The
        // assertion above makes clearing COLOR_0 enough.
        GameSaveData::SetUnlockRacket(got, false, false, Color::COLOR_0);
    }

    // Six standard deviations: a correct draw strays that far about once in five hundred million measurements.
    const auto expectShare = [](std::string_view what, int count, int of, double expected) {
        const double share = static_cast<double>(count) / of;
        // The standard deviation of a share is sqrt(p(1 - p) / n). For p = 0.2 and 100000 steps it
        // is about 0.00126, so the lucky share may lie within about 0.0076 of 0.2.
        const double bound = 6 * std::sqrt(expected * (1 - expected) / of);
        EXPECT_NEAR(share, expected, bound) << what;
        return share;
    };
    fmt::print("lucky {:.4f} (0.20)\n", expectShare("lucky", lucky, STEPS, 0.2));
    // These follow from the two rolls in RollsOf. SUPER_RARE is 0.2 * 0.3 + 0.8 * 0.1 = 0.14, RARE
    // is 0.2 * 0.7 + 0.8 * 0.2 = 0.30, and NORMAL is 0.8 * 0.7 = 0.56.
    const std::map<Rarity, double> table{{Rarity::NORMAL, 0.56}, {Rarity::RARE, 0.30}, {Rarity::SUPER_RARE, 0.14}};
    for (const auto& [rarity, expected] : table) {
        const std::vector<int> rackets = PoolOf(rarity);
        const int count = perRarity[rarity];
        const double share = expectShare(fmt::format("rarity {}", static_cast<int>(rarity)), count, STEPS, expected);
        std::string line;
        double lowest = 1, highest = 0;
        for (const int no : rackets) {
            // Measured within the rarity's own count, not all steps, so a uniform pick means one
            // over the number of its rackets, and the smaller count widens the bound.
            const double within = expectShare(fmt::format("racket {}", no), perRacket[no], count, 1.0 / rackets.size());
            lowest = std::min(lowest, within);
            highest = std::max(highest, within);
            line += fmt::format(" {}:{:.4f}", no, within);
        }
        fmt::print("rarity {}: {:.4f} ({:.2f}); {} rackets, each {:.4f} to {:.4f} ({:.4f}):{}\n",
                   static_cast<int>(rarity), share, expected, rackets.size(), lowest, highest, 1.0 / rackets.size(),
                   line);
    }
    // The pool runs from 4 to 40 and from 52 to 61, which is 37 + 10 rackets.
    EXPECT_EQ(perRacket.size(), 47u);
    for (const auto& [no, count] : perRacket) {
        EXPECT_FALSE(no <= 3 || (no >= 41 && no <= 51)) << no;
    }
}

}  // namespace
}  // namespace brisken
