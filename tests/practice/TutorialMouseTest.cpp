#include <map>
#include <memory>

#include <fmt/core.h>

#include "driver/MouseBot.h"
#include "practice/tutorial/TutorialBall.h"
#include "practice/tutorial/TutorialManager.h"
#include "practice/tutorial/TutorialRacket.h"
#include "support/Environment.h"
#include "support/GameTest.h"
#include "support/ReturnTally.h"

namespace brisken {
namespace {

using Phase = TutorialPhase;

// BRISKEN_FEEDS=500 makes a measurement of it, with that many feeds in each case, and BRISKEN_SEED=2 repeats it with
// other numbers.
class TutorialMouseTest : public GameTest {
protected:
    TutorialMouseTest() { options.seed = FromEnvironment("BRISKEN_SEED", 1); }

    struct Result {
        int fed = 0, returned = 0, passed = 0;
        std::map<Racket::ShotType, int> shots;  // of the returns
    };

    static TutorialManager& Tutorial() { return *TutorialManager::Instance(); }

    // Into the normal-shot phase, with the phases before it passed unplayed.
    void EnterNormalPhase() {
        driver->DismissPopups();
        SceneManager::Instance()->NextScene(SceneType::TUTORIAL);
        driver->WaitUntil([] { return SceneManager::Instance()->CheckNowScene(SceneType::TUTORIAL); });
        driver->WaitForText("初めまして！");
        for (;;) {
            while (Tutorial().IsTutorialTalk()) driver->Tap("ClickTutorial");
            driver->WaitUntil([] { return Tutorial().Phase() != Phase::NONE; });
            if (Tutorial().Phase() == Phase::NORMAL) return;
            Tutorial().CallNextTutorial();
        }
    }

    // Has the mouse play that many feeds. A pass ends the phase, so the tutorial is then entered again.
    Result PlayFeeds(MouseBotOptions bot, int count) {
        ReturnTally tally;
        int passed = 0;
        while (tally.fed < count) {
            EnterNormalPhase();
            driver->SetWatcher([&tally] { tally.Watch(*Tutorial().ball, *Tutorial().arrayRacket[0]); });
            bot.seed += tally.fed;
            driver->SetBot([mouse = std::make_shared<MouseBot>(bot)] { mouse->Play(); });
            // Up to the first frame of the feed after the last one.
            driver->WaitUntil([&] { return Tutorial().Phase() != Phase::NORMAL || tally.fed > count; }, 10.f * count);
            passed += Tutorial().Phase() != Phase::NORMAL;
            driver->SetBot({});
            driver->SetWatcher({});
            Tutorial().ClickSkipButton();
            driver->WaitForScene("TITLE");
        }
        return {count, tally.returned, passed, tally.shots};
    }
};

// A person with a mouse brings the pointer onto the landing mark and, as the shuttle comes down, presses and swings
// gently up from there. That makes a normal shot nearly every time, and still mostly when the swing comes a tenth of a
// second late.
TEST_F(TutorialMouseTest, APointerSwungUpFromTheMarkPlaysTheNormalShot) {
    const struct {
        int lateFrames;
        float leastPassed;  // a share of the feeds
    } cases[] = {{0, 0.9f}, {6, 0.6f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lateFrames);
        const Result result =
            PlayFeeds({.seed = options.seed, .lateFrames = c.lateFrames}, FromEnvironment("BRISKEN_FEEDS", 60));
        fmt::print("{} frames late: of {} feeds, {} sent back over the net and {} passed", c.lateFrames, result.fed,
                   result.returned, result.passed);
        for (const auto& [shot, count] : result.shots) fmt::print(", {} {}", count, Racket::ShotName(shot));
        fmt::print("\n");
        EXPECT_GE(result.passed, c.leastPassed * result.fed);
    }
}

}  // namespace
}  // namespace brisken
