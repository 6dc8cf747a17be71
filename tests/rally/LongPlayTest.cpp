/*
 * Plays long runs of bot against CPU and judges them by the umpire's record of points and shots.
 * PlayAgainst and PlayInArea set up a match and hand over to PlayPoints, which plays the points,
 * prints figures and returns the bot's share from 0 to 1. ExpectFairRulings and
 * ExpectTrueForecasts read the umpire's whole record, so they belong after the play. The bot is
 * side 0 and the CPU side 1.
 */
#include <algorithm>
#include <map>
#include <span>

#include <fmt/core.h>

#include "rally/RallyTest.h"
#include "support/Environment.h"

namespace brisken {
namespace {

using Ending = Umpire::Ending;

constexpr int STRENGTH_OPTIONS = 5;

// BRISKEN_POINTS=2000 makes a measurement of these tests: that many points against each strength.
int PointsPerStrength() {
    return FromEnvironment("BRISKEN_POINTS", 60);
}

class LongPlayTest : public RallyTest {
protected:
    // The bot's share of the points, in a game that is never allowed to end.
    float PlayAgainst(int strengthOption, int pointCount) {
        Choose(Mode::MULTI);
        GameSaveData::SetCpuStrength(strengthOption);
        Enter();
        return PlayPoints(fmt::format("strength option {}", strengthOption), pointCount);
    }

    float PlayInArea(int area, int pointCount) {
        EnterArea(area);
        GameSaveData::SetGamePoint(GameDataParams::GAME_POINT.back());
        return PlayPoints(fmt::format("area {}", area), pointCount);
    }

    float PlayPoints(std::string_view opponent, int pointCount) {
        // The umpire's lists may already hold earlier runs, so their sizes mark where this run's
        // entries begin. Indices stay valid while the lists grow, as iterators might not.
        // pointCount must be at least 1, since both averages divide by it.
        const size_t firstPoint = umpire->points.size(), firstShot = umpire->shots.size();
        for (int i = 0; i < pointCount; ++i) {
            PlayPoint();
            // Folding 2 back to 0 keeps each score at 0 or 1, short of a game's end, and preserves
            // whether it is odd or even.
            for (int& points : Match().ArrayPoint()) points %= 2;
        }
        const auto won = std::count_if(umpire->points.begin() + firstPoint, umpire->points.end(),
                                       [](const Umpire::Point& point) { return point.winner == 0; });
        const float share = static_cast<float>(won) / pointCount;
        fmt::print("{}: the bot wins {:.1f} % of the points, {:.1f} shots a point\n", opponent, 100 * share,
                   static_cast<float>(umpire->shots.size() - firstShot) / pointCount);
        return share;
    }

    void ExpectFairRulings() {
        // Indexing creates a missing entry at zero, so an ending that did not occur is printed and
        // compared as 0.
        std::map<Ending, Score> tally;
        for (const Umpire::Point& point : umpire->points) {
            ++tally[point.ending][point.winner];
            EXPECT_EQ(point.winner, point.rightfulWinner)
                << "at " << point.where.x << " " << point.where.y << " " << point.where.z;
        }
        for (const auto& [ending, name] : {std::pair{Ending::Landing, "landing"},
                                           {Ending::Out, "out"},
                                           {Ending::Net, "net"},
                                           {Ending::Undecided, "undecided"}}) {
            fmt::print("{}: {} for the bot, {} for the CPU\n", name, tally[ending][0], tally[ending][1]);
        }
        fmt::print("{} points, {} shots, {} through desk or net\n", umpire->points.size(), umpire->shots.size(),
                   umpire->tunnellings);
        EXPECT_EQ(tally[Ending::Undecided], Score{});
        EXPECT_EQ(umpire->tunnellings, 0);
    }

    // The error is the distance between forecast and landing in x and z, without height: 0.06 off
    // in x and 0.08 in z make 0.1, within the limit of 0.15. The limit applies to the worst shot
    // of each type, not the average. A type without landings passes with an error of 0.
    void ExpectTrueForecasts() {
        for (const auto& [type, name] : {std::pair{ShotType::NONE, "serve"},
                                         {ShotType::NORMAL, "normal"},
                                         {ShotType::HIGH_CLEAR, "clear"},
                                         {ShotType::DROP, "drop"},
                                         {ShotType::SMASH, "smash"}}) {
            int count = 0;
            float sum = 0, worst = 0;
            for (const Umpire::Shot& shot : umpire->shots) {
                if (shot.type != type || !shot.landing) continue;
                const float error = std::hypot(shot.landing->x - shot.forecast.x, shot.landing->z - shot.forecast.z);
                ++count;
                sum += error;
                worst = std::max(worst, error);
            }
            fmt::print("{}: {} landed, {:.3f} from the forecast on average, {:.3f} at worst\n", name, count,
                       sum / std::max(count, 1), worst);
            EXPECT_LE(worst, 0.15f) << name;
        }
    }
};

TEST_F(LongPlayTest, EveryPointIsFairlyDecidedAndStrongerOpponentsWinMore) {
    SetBots({{}});
    std::vector<float> shares;
    for (int option = 0; option < STRENGTH_OPTIONS; ++option)
        shares.push_back(PlayAgainst(option, PointsPerStrength()));

    ExpectFairRulings();
    ExpectTrueForecasts();
    // The two at either end are too close for so short a run to rank.
    EXPECT_LT(shares[2], (shares[0] + shares[1]) / 2 - 0.05f);
    // If the bot wins half the points at option 2, options 3 and 4 must each hold it below 0.35.
    EXPECT_LT(shares[3], shares[2] - 0.15f);
    EXPECT_LT(shares[4], shares[2] - 0.15f);
}

// They are fast enough to reach all of these, so one that lands was swung through. The first two hold light rackets,
// which are swung fastest; the last is there early, with the shuttle falling into its box.
TEST_F(LongPlayTest, TheLastBossesMeetPlainShots) {
    SetBots({{}});
    for (int area : {45, 50, 55}) {
        // There may be no umpire before the first match, so the count starts at 0 there; later
        // areas skip the shots already recorded.
        const size_t firstShot = umpire ? umpire->shots.size() : 0;
        EXPECT_LT(PlayInArea(area, PointsPerStrength() / 2), 0.45f) << area;
        int played = 0, landed = 0;
        for (const Umpire::Shot& shot : std::span(umpire->shots).subspan(firstShot)) {
            if (shot.side != 0 || shot.type == ShotType::SMASH || shot.type == ShotType::MISS) continue;
            ++played;
            landed += shot.landing.has_value();
        }
        fmt::print("{} of {} plain shots landed\n", landed, played);
        // At most one shot in a hundred may land: 99 played allow none, 250 allow 2.
        EXPECT_LE(landed * 100, played) << area;
    }
}

TEST_F(LongPlayTest, TheBotNearlyAlwaysBeatsTheFirstArea) {
    SetBots({{}});
    // The default of 60 gives 10 matches, of which at least 9 must be won.
    const int matches = PointsPerStrength() / 6;
    int won = 0;
    for (int i = 0; i < matches; ++i) {
        EnterArea(1);
        // A negative settlement means that the match is still open; afterwards it is the winning
        // side, 0 for the bot.
        Until([] { return Match().CheckGameSettlement() >= 0; }, 900);
        won += Match().CheckGameSettlement() == 0;
    }
    fmt::print("the bot wins {} of {} matches\n", won, matches);
    EXPECT_GE(won * 10, matches * 9);
}

}  // namespace
}  // namespace brisken
