/*
 * Plays whole attempts at the test stage, from the conditions through serves to the result, and
 * checks the scene's flags at each turn. StartPlay or Enter builds the stage from the rules in
 * `stage`, a bot or a machine serves, and contacts, drops or failures are then brought about by
 * hand. Several timings are checked from both sides: a stretch of steps that must end too early,
 * then a short wait that must succeed.
 */
#include "challenge/Scene_ChallengeTest.h"
#include "challenge/ChallengeObj.h"
#include "challenge/DisplayStockNum.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/ui/Text.h"
#include "frame/StateBaseClass.h"
#include "match/PauseManager.h"
#include "promotion/ScreenShotManager.h"

namespace brisken {
namespace {

using ChallengeData::PlayType;
using ChallengeData::ServeType;

class ScenesFlowTest : public ChallengeSceneTest {
protected:
    static int ShownMarks() {
        const DisplayStockNum& display = *Players().displayStockNum;
        int shown = 0;
        for (const Node& mark : display.stockMarkList) shown += mark.IsActive() ? 1 : 0;
        return shown;
    }
    // Goes by the backing's state, so text that is set but hidden reads as empty.
    static std::string TextLine() {
        return Players().customTextBack.IsActiveSelf() ? Players().customText->GetText() : std::string();
    }
    // Leaves the shuttle in play with the bot's settings cleared, so that no second serve follows
    // until the next call.
    void ServeOnce() {
        LetBotPlay({.returns = false});
        driver->WaitUntil([] { return Shuttle().IsStopCheck(); }, 6, "a serve");
        driver->SetBot({});
    }
    void WaitForRest() {
        driver->WaitUntil([] { return Shuttle().IsStop() || Shuttle().IsDrop(); }, 6, "rest");
    }
};

TEST_F(ScenesFlowTest, TheConditionsOpenPlayWhichEndsInAClearOnceTheShuttleRests) {
    Enter(stage);
    EXPECT_FALSE(Scene_Challenge::IsGameStart);
    EXPECT_EQ(Scene().clearConditionsText->GetText(), stage.clearConditions);
    StepSeconds(3);
    EXPECT_FALSE(Scene_Challenge::IsGameStart) << "the conditions wait for a tap";

    TapConditionsAway();
    driver->WaitUntil([] { return !Scene().clearConditionsDialog.IsActiveSelf(); }, 1.5f, "the dialog to close");
    // Together with the wait below this puts the start between 1.4 s and 1.6 s after the dialog
    // closes.
    StepSeconds(1.4f);
    EXPECT_FALSE(Scene_Challenge::IsGameStart);
    driver->WaitUntil([] { return Scene_Challenge::IsGameStart; }, 0.2f, "play about 1.5 s after the dialog");

    ServeOnce();
    EXPECT_FLOAT_EQ(Physics::Gravity().y, 1.5f * GameDataParams::BASE_GRAVITY.y);
    // One contact meets the stage's count; the clear is noted on the next step, but the end waits
    // for the shuttle to rest.
    CountContact();
    Step();
    EXPECT_TRUE(Scene_Challenge::IsStageClear);
    EXPECT_FALSE(Scene_Challenge::IsGameEnd) << "a clear waits for the shuttle";
    WaitForRest();
    // The result has to come between 0.9 s and 1.2 s after rest.
    StepSeconds(0.9f);
    EXPECT_FALSE(HasEnded());
    driver->WaitUntil(HasEnded, 0.3f, "the result");
    EXPECT_TRUE(Scene_Challenge::IsGameEnd);
    EXPECT_FALSE(Scene_Challenge::IsStageOnceFailed || Scene_Challenge::IsStageFailed);
    EXPECT_EQ(Players().GetStockNum(), 3) << "the clearing serve is not used up";
}

TEST_F(ScenesFlowTest, TheMarksCountTheServesDownAndTheLastOneThatRestsFails) {
    stage.stockNum = 3;
    StartPlay(stage);
    // The serve in hand has no mark, so a stock of 3 shows 2, then 1, then 0 with the last serve
    // still to play.
    EXPECT_EQ(ShownMarks(), 2);
    for (int left : {1, 0}) {
        ServeOnce();
        WaitForRest();
        driver->WaitUntil([] { return Player().IsServe(); }, 1, "the next serve");
        EXPECT_EQ(ShownMarks(), left);
        EXPECT_FALSE(Scene_Challenge::IsStageFailed);
    }
    ServeOnce();
    WaitForRest();
    // Failure comes 0.45 s to 0.65 s after rest, and the result later still.
    StepSeconds(0.45f);
    EXPECT_FALSE(Scene_Challenge::IsStageFailed);
    driver->WaitUntil([] { return Scene_Challenge::IsStageFailed; }, 0.2f, "the failure half a second after rest");
    EXPECT_FALSE(HasEnded());
    driver->WaitUntil(HasEnded, 1.2f, "the result");
    EXPECT_FALSE(Scene_Challenge::IsStageClear);
}

TEST_F(ScenesFlowTest, TheTimeRunsDownOnTheTextLineAndFailsWhenEverythingRests) {
    stage.playType = PlayType::LIMIT_TIME;
    stage.serveType = ServeType::MACHINE;
    stage.limitTime = 3;
    stage.machines = {{0, 8.5f, 2.5f}};
    Enter(stage);
    EXPECT_EQ(TextLine(), "3.0秒");
    TapConditionsAway();
    driver->WaitUntil([] { return Scene_Challenge::IsGameStart; }, 3, "play");
    EXPECT_TRUE(Players().displayStockNum->endlessMark.IsActiveSelf());

    StepSeconds(1);
    EXPECT_EQ(TextLine(), "2.0秒");
    // The last reading has no decimal: 0秒, where earlier ones read 3.0秒 and 2.0秒.
    driver->WaitUntil([] { return TextLine() == "0秒"; }, 2.2f, "the time to run out");
    driver->WaitUntil([] { return Scene_Challenge::IsStageFailed; }, 3, "the failure");
    // Running out of time is not yet a failure; the shuttle has to come to rest first.
    EXPECT_TRUE(Shuttle().IsStop() || Shuttle().IsDrop());
    driver->WaitUntil(HasEnded, 6, "the result");
    EXPECT_FALSE(Scene_Challenge::IsStageClear);
}

TEST_F(ScenesFlowTest, AnNgWithinTheSecondAfterAClearEndsTheStageAsFailed) {
    StartPlay(stage);
    ServeOnce();
    CountContact();
    WaitForRest();
    // Half way into the second or so between rest and result, so the failure still falls within
    // it.
    StepSeconds(0.5f);
    Scene_Challenge::IsStageOnceFailed = true;
    driver->WaitUntil(HasEnded, 1.5f, "the result");
    // The clear flag isn't taken back: both flags are set at the end, so IsStageClear alone
    // doesn't mean success.
    EXPECT_TRUE(Scene_Challenge::IsStageClear);
    EXPECT_TRUE(Scene_Challenge::IsGameEnd);
    EXPECT_TRUE(Scene_Challenge::IsStageOnceFailed);
}

// The count must be met exactly, not passed; and a count met before play is honoured once play starts.
TEST_F(ScenesFlowTest, AStageCountsItsZonesEveryFrameAndClearsOnlyOnTheWantedCount) {
    stage.isJustSameClearNum = true;
    stage.clearNeedNum = 2;
    StartPlay(stage);
    // Written straight into the zone: 3 is past the wanted 2, and an exact count must not accept
    // it.
    Field().GetStage()->hitCheckList.front()->hitCnt = 3;
    Step();
    EXPECT_EQ(Field().GetStage()->GetNowClearNum(), 3);
    EXPECT_FALSE(Scene_Challenge::IsStageClear);

    // The retry rebuilds the stage from these rules; a wanted count of 0 is met before anything is
    // touched, so the clear comes before play.
    stage.clearNeedNum = 0;
    stage.isJustSameClearNum = false;
    Play("tap ClickRetryBtn");
    driver->WaitUntil([] { return Scene_Challenge::IsStageClear; }, 3, "a clear before play");
    EXPECT_FALSE(Scene_Challenge::IsGameStart);
    driver->WaitUntil(HasEnded, 4, "the result");
}

// A target counts once it has met the field's floor, or, for the topple count, with its value once it leans over.
TEST_F(ScenesFlowTest, TargetsCountWhenTheyDropOffTheDeskOrTopple) {
    using ChallengeData::ClearType;
    for (const ClearType type : {ClearType::TARGET_DROP, ClearType::TARGET_FALL}) {
        SCOPED_TRACE(static_cast<int>(type));
        stage.clearType = type;
        // Under TARGET_FALL the box adds its ADD_VALUE of 50, under TARGET_DROP it counts as 1
        // whatever that value is.
        stage.clearNeedNum = type == ClearType::TARGET_FALL ? 50 : 1;
        StartPlay(stage);
        ChallengeObj& box = *Field().GetStage()->objList.front();
        box.ADD_VALUE = 50;
        StepSeconds(0.5f);
        EXPECT_FALSE(Scene_Challenge::IsStageClear);
        if (type == ClearType::TARGET_DROP) {
            box.Rigid()->velocity = {5, 1, 0};
        } else {
            // Laid over by 80 degrees where it stands, so it counts without having dropped.
            box.node.SetLocalEuler({0, 0, 80});
        }
        driver->WaitUntil([] { return Scene_Challenge::IsStageClear; }, 3, "the clear");
        EXPECT_EQ(Field().GetStage()->GetNowClearNum(), stage.clearNeedNum);
        EXPECT_EQ(box.IsDrop(), type == ClearType::TARGET_DROP);
        driver->WaitUntil(HasEnded, 4, "the result");
    }
}

TEST_F(ScenesFlowTest, ARetrySkipsTheConditionsAndTheBackKeyPauses) {
    StartPlay(stage);
    Play("tap ClickRetryBtn");
    driver->WaitUntil([] { return !Scene_Challenge::IsGameRetry; }, 3, "a new attempt");
    // Stepped by hand and not with WaitUntil, so that the dialog is checked on each frame; 150
    // frames bound the loop if play never starts.
    for (int frame = 0; frame < 150 && !Scene_Challenge::IsGameStart; ++frame) {
        EXPECT_FALSE(Scene().clearConditionsDialog.IsActiveSelf());
        Step();
    }
    EXPECT_TRUE(Scene_Challenge::IsGameStart) << "play starts about 1.5 s after the scene is built";

    driver->Back();
    Step();
    const PauseManager& pause = *PauseManager::Instance();
    EXPECT_TRUE(pause.rootPause.IsActiveSelf());
    EXPECT_TRUE(pause.challengeAnchor.IsActiveSelf());
    EXPECT_EQ(pause.clearConditionsText->GetText(), stage.clearConditions);
    EXPECT_TRUE(StateBaseClass::CheckPauseFlg(PAUSE_LEVEL::GAME));
    // Called directly, so that the handler itself has to refuse; no fade means that no retry has
    // begun.
    Scene().ClickRetryBtn();
    EXPECT_FALSE(SceneManager::Instance()->GetFadeFlg()) << "the scene's own buttons sit under the pause";
    Play("tap ClickCloseButton");
    EXPECT_TRUE(StateBaseClass::CheckPauseFlg(PAUSE_LEVEL::NONE));
}

TEST_F(ScenesFlowTest, AScreenshotPausesPlayUntilItsPreviewCloses) {
    StartPlay(stage);
    Play("tap Scene_Challenge::ClickScreenShotBtn");
    driver->WaitUntil([] { return ScreenShotManager::Instance()->IsDialogFlg(); }, 2, "the preview");
    // The preview pauses at ALL, where the back key's pause uses GAME; closing it has to return to
    // NONE.
    EXPECT_TRUE(StateBaseClass::CheckPauseFlg(PAUSE_LEVEL::ALL));
    for (const Node& button : Scene().invisibleScreenShotObj) EXPECT_TRUE(button.IsActiveSelf());
    const std::string name = ScreenShotManager::Instance()->TexturePath();
    EXPECT_THAT(name, testing::HasSubstr("QELM_Challenge[0,0]_"));
    EXPECT_THAT(name, testing::EndsWith(".jpg"));

    Play("wait 2.6\ntap ClickScreenShotNoButton\nwait 0.5");
    EXPECT_FALSE(ScreenShotManager::Instance()->IsDialogFlg());
    EXPECT_TRUE(StateBaseClass::CheckPauseFlg(PAUSE_LEVEL::NONE));
}

}  // namespace
}  // namespace brisken
