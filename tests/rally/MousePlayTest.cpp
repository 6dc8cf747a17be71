#include <map>
#include <memory>

#include <fmt/core.h>

#include "driver/MouseBot.h"
#include "engine/core/Time.h"
#include "rally/RallyTest.h"
#include "support/Environment.h"
#include "support/ReturnTally.h"

namespace brisken {
namespace {

using Ending = Umpire::Ending;

// BRISKEN_FEEDS=1000 makes a measurement of it, and BRISKEN_SEED=2 repeats it with other numbers.
class MousePlayTest : public RallyTest {
protected:
    MousePlayTest() { options.seed = FromEnvironment("BRISKEN_SEED", 1); }
};

// The racket that a mouse has let go of stays where it was and returns whatever flies into it, so that the CPU, sending
// the same shot to the same place, can keep a rally going for ever. Such a rally is given up after a minute.
TEST_F(MousePlayTest, AMouseReturnsMostOfWhatTheFirstAreaSends) {
    constexpr float RALLY_LIMIT = 60;
    EnterArea(1);
    GameSaveData::SetGamePoint(GameDataParams::GAME_POINT.back());
    ReturnTally tally;
    driver->SetBot([mouse = std::make_shared<MouseBot>(MouseBotOptions{.seed = options.seed})] { mouse->Play(); });
    driver->SetWatcher([&tally] { tally.Watch(Shuttle(), RacketOf(0)); });

    int points = 0, endless = 0;
    while (tally.fed < FromEnvironment("BRISKEN_FEEDS", 150)) {
        UntilServe();
        const int64_t serve = Time::Frame();
        const auto isLong = [serve] { return Time::Frame() - serve > Time::FramesIn(RALLY_LIMIT); };
        Until([&] { return Match().IsPointCnt() || isLong(); }, RALLY_LIMIT + 1);
        if (!Match().IsPointCnt()) {
            ++endless;
            Shuttle().ConfirmedPoint(1);
        }
        Until([] { return !Match().IsPointCnt(); }, 10);
        ++points;
        for (int& score : Match().ArrayPoint()) score %= 2;
    }
    std::map<Ending, int> lost;
    for (const Umpire::Point& point : umpire->points) lost[point.ending] += point.winner == 1;
    fmt::print("of {} shuttles sent, {} returned by a stroke and {} by the racket left standing\n", tally.fed,
               tally.returned, tally.unheldReturns);
    fmt::print("of {} points, {} lost: {} to a landing, {} out, {} in the net, {} given up\n", points,
               lost[Ending::Landing] + lost[Ending::Out] + lost[Ending::Net] + endless, lost[Ending::Landing],
               lost[Ending::Out], lost[Ending::Net], endless);
    EXPECT_GE(tally.returned + tally.unheldReturns, 0.8f * tally.fed);
}

}  // namespace
}  // namespace brisken
