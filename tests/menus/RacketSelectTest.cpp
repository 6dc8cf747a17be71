/*
 * Checks the racket screen from the tap to the stored choice: colours, locked rackets, dragging,
 * two people taking turns, and the rotating preview, gauges and point counter beside it. Taps go
 * through the driver, and the outcome is read from GameSaveData and from the objects of the
 * screen, since the preview and the stored choice could drift apart. Stored reads the choice of
 * the single player by default, or that of player 0 or 1 when two people choose.
 */
#include "menus/MenuTest.h"

#include "engine/ui/Text.h"
#include "menus/HavePointDisplay.h"
#include "menus/racket/ParamGauge.h"
#include "menus/racket/RacketSelectButton.h"
#include "menus/racket/RacketSelectManager.h"
#include "menus/racket/Scene_RacketSelect.h"

namespace brisken {
namespace {

using namespace GameSaveData;
using enum GameSaveData::RACKET_COLOR_TYPE;
using screen_reader::ShowsText;

using Choice = std::pair<int, int>;

class RacketSelectTest : public MenuTest {
protected:
    void EnterAlone() { Play("tap ClickSingleButton\nuntil scene RACKET_SELECT"); }

    static RacketSelectManager& Preview() { return *FindByType<RacketSelectManager>(); }
    static Choice Stored(int playerNo = -1) { return {GetSelectRacketNo(playerNo), GetSelectRacketColor(playerNo)}; }
};

TEST_F(RacketSelectTest, AnotherTapSwitchesOnlyToAnOwnedSecondColour) {
    SetUnlockRacket(1, true, true, COLOR_1);
    SetUnlockRacket(2, true, true, COLOR_2);
    EnterAlone();
    // Racket 1 owns its second colour, so further taps flip it between 0 and 1. Racket 2 was given
    // COLOR_2 and racket 3 nothing, so a second tap leaves both at 0.
    const Choice taps[] = {{1, 0}, {1, 1}, {1, 0}, {1, 1}, {2, 0}, {2, 0}, {3, 0}, {3, 0}};
    for (const Choice& expected : taps) {
        driver->Tap("ClickRacket(" + std::to_string(expected.first) + ")");
        EXPECT_EQ(Stored(), expected);
        EXPECT_EQ(Choice(Preview().GetSelectRacketNo(), static_cast<int>(Preview().GetSelectClubColor())), expected);
    }
}

TEST_F(RacketSelectTest, ALockedRacketIsStoredInItsFirstColourAndNeverReachesAMatch) {
    SetUnlockRacket(1, true, true, COLOR_1);
    EnterAlone();
    // Racket 1 is left in its second colour first, which would show up here if the colour were
    // carried over to racket 18.
    Play("tap ClickRacket(1)\ntap ClickRacket(1)\ntap ClickRacket(18)");
    EXPECT_EQ(Stored(), Choice(18, 0));

    Play("tap ClickAreaSelectButton\nuntil text \"解放されていないラケット\"\nwait 0.6\nback");
    EXPECT_EQ(SettledScene(), "RACKET_SELECT");

    // The back key closes the hint; only its second button jumps.
    Play("tap ClickRacket(18)\nuntil text \"解放されます\"\nwait 0.6\nback");
    EXPECT_EQ(SettledScene(), "RACKET_SELECT");
    Play("tap ClickRacket(18)\ntap \"ガチャへ\"\nuntil scene GACHA");
}

// No button is wired to it.
TEST_F(RacketSelectTest, TheDirectStartRefusesALockedRacketAndOtherwiseLeadsIntoAMatch) {
    EnterAlone();
    const Ref<Scene_RacketSelect> screen = FindByType<Scene_RacketSelect>();
    Play("tap ClickRacket(18)");
    screen->ClickStartButton();
    Play("until text \"解放されていないラケット\" 1\nwait 0.6\nback\ntap ClickRacket(1)");

    screen->ClickStartButton();
    // Pressed straight after the start was requested, the back key must not leave the screen.
    Play("back");
    EXPECT_EQ(SettledScene(), "RACKET_SELECT");
    Play("tap ClickStart\nuntil scene MAIN_GAME");

    // The screen switched itself off for the start, and must come back to life.
    GoTo(SceneType::RACKET_SELECT);
    Play("tap ClickRacket(2)");
    EXPECT_EQ(Stored(), Choice(2, 0));
}

TEST_F(RacketSelectTest, ADragPicksNothingAndEveryRacketCanBeReachedAndShown) {
    EnterAlone();
    Play("drag 420 520 380 520 8\nwait 1");
    EXPECT_EQ(Stored(), Choice(0, 0));

    const auto cells = FindAllByType<RacketSelectButton>();
    // Locked rackets have a cell too, so there are as many cells as rackets.
    ASSERT_EQ(std::ssize(cells), GameDataParams::GetRacketNum());
    for (const Ref<RacketSelectButton>& cell : cells) {
        // A cell further right than 680 is dragged into reach before it is tapped. Five drags are
        // the limit, so a list that does not move fails the test instead of looping forever.
        for (int drags = 0; cell->node.Position().x > 680 && drags < 5; ++drags)
            Play("drag 600 440 400 440 30\nwait 1");
        driver->Tap("ClickRacket(" + std::to_string(cell->RacketNo()) + ")");
        EXPECT_EQ(Preview().GetSelectRacketNo(), cell->RacketNo());
    }
}

TEST_F(RacketSelectTest, TwoPeopleConfirmInTurnAndMayChooseAgain) {
    Play(R"(tap ClickMultiButton
            tap ClickModeButton(1)
            tap ClickRacketSelectButton
            until scene RACKET_SELECT
            tap ClickDecisionButton)");
    EXPECT_TRUE(ShowsText("1Pのラケット")) << "confirmed without a pick";

    Play("tap ClickRacket(3)\ntap ClickDecisionButton");
    EXPECT_TRUE(ShowsText("2Pのラケット"));
    // The last tap comes after player 2 has confirmed racket 1, so it must not change that choice.
    Play("tap ClickRacket(1)\ntap ClickDecisionButton\ntap ClickRacket(2)");
    EXPECT_EQ(Stored(0), Choice(3, 0));
    EXPECT_EQ(Stored(1), Choice(1, 0));

    // Player 1 goes back, takes racket 2 and confirms again. Player 2 need not confirm a second
    // time and keeps racket 1.
    Play(
        "tap ClickPlayerButton(0)\ntap ClickRacket(2)\ntap ClickDecisionButton\ntap ClickTableSelectButton\nuntil "
        "scene MULTI_MENU");
    EXPECT_EQ(Stored(0), Choice(2, 0));
    EXPECT_EQ(Stored(1), Choice(1, 0));
}

TEST_F(RacketSelectTest, ThePreviewTurnsByItselfUntilAFingerHasTurnedIt) {
    EnterAlone();
    const auto isTurning = [this] {
        // The pause lets a tap or drag settle, so that the ten steps after it measure just the
        // preview's own turning.
        StepSeconds(1.5f);
        const Quat before = Preview().rootRacketOperation.Rotation();
        Step(10);
        return Preview().rootRacketOperation.Rotation() != before;
    };
    EXPECT_TRUE(isTurning());
    Play("drag 600 860 220 860 20");
    EXPECT_FALSE(isTurning());
    // Choosing a racket starts the turning again, so the stop lasts only as long as the same
    // racket is shown.
    Play("tap ClickRacket(1)");
    EXPECT_TRUE(isTurning());
}

TEST_F(RacketSelectTest, GaugesStayWithinTheirTrack) {
    EnterAlone();
    const auto width = [](Ref<ParamGauge> gauge, float value) {
        gauge->SetData(value);
        return gauge->gauge->Size().x;
    };
    // A value of 0 still leaves the smallest bar, and 3 is cut off at the full length.
    const float full = Preview().powerGauge->gaugeMaxLength;
    EXPECT_FLOAT_EQ(width(Preview().powerGauge, 0), ParamGauge::MIN_GAUGE_SIZE);
    EXPECT_FLOAT_EQ(width(Preview().powerGauge, 1), full / 2);
    EXPECT_FLOAT_EQ(width(Preview().powerGauge, 3), full);
    // The charge gauge is half full at 0.5, where the power gauge needs 1, so the two have
    // different scales.
    EXPECT_FLOAT_EQ(width(Preview().chargeGauge, 0.5f), full / 2);
}

TEST_F(RacketSelectTest, ThePointsRollToANewTotalWithoutOvershooting) {
    EnterAlone();
    const Ref<HavePointDisplay> counter = FindByType<HavePointDisplay>();
    // Sets a total, tells the counter and reads its text after that many frames, while the number
    // is still rolling.
    const auto shownAfter = [&](int total, int frames) {
        SetHavePoint(total);
        counter->UpdateDisplay();
        Step(frames);
        return counter->havePointText->GetText();
    };
    // After 11 frames the counter is one short of 100, and five more bring it there exactly. On
    // the way down to 80 it reads 81 after three frames, so it slows to its goal from either side.
    EXPECT_EQ(shownAfter(100, 11), "99P");
    EXPECT_EQ(shownAfter(100, 5), "100P");
    EXPECT_EQ(shownAfter(80, 3), "81P");
}

TEST_F(RacketSelectTest, AVideoPaysItsPointsOnceAndTheMusicReturns) {
    // MenuTest starts offline, where there is no video. The option takes effect with the restart.
    options.isOffline = false;
    RestartAtTitle();
    EnterAlone();
    const int before = GetHavePoint();
    // The wait is long enough for the video to end by itself, which pays 100 points once and lets
    // the menu music play again.
    Play("tap ClickPointGetButton\ntap \"はい\"\nwait 12");
    EXPECT_EQ(GetHavePoint(), before + 100);
    EXPECT_THAT(screen_reader::PlayingSounds(), testing::Contains("MENU"));
}

}  // namespace
}  // namespace brisken
