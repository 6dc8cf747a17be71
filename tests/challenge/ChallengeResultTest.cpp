/*
 * Opens the result screen for a chosen stage and outcome, then checks what was saved, what the
 * screen shows and where its buttons lead. Scripted taps and waits drive the screen as a player
 * would, and the waits let its appearance finish before a button is used. The results are read
 * back from the saved points, clears and selection, so the order matters: saved data is prepared
 * first and the screen is opened after it.
 */
#include <filesystem>

#include <fmt/core.h>

#include "challenge/ChallengeResult.h"
#include "challenge/ChallengeSelectAreaBase.h"
#include "challenge/ChallengeTest.h"
#include "challenge/Scene_Challenge.h"
#include "engine/effects/ParticleSystem.h"
#include "frame/DM.h"
#include "frame/widgets/UiSpriteController.h"
#include "promotion/ScreenShotManager.h"

namespace brisken {
namespace {

using namespace GameSaveData;

using ChallengeResultTest = ChallengeTest;

TEST_F(ChallengeResultTest, TheLastUnclearedStageOfAnAreaPaysOnceAndTheButtonsWaitForItsDialog) {
    SetHavePoint(300);
    // All stages but number 3 are cleared, so clearing that one completes the area.
    SetClears(0, {0, 1, 2, 4, 5});
    Ref<ChallengeResult> result = ShowResult(0, 3, true);
    // 300 and the reward of 1000. The points are saved as soon as the screen opens, before the
    // dialog has announced them.
    EXPECT_EQ(GetHavePoint(), 1300);
    EXPECT_TRUE(IsChallengeClear(0, 3));
    EXPECT_TRUE(IsChallengeGotAreaClearReward(0));

    // Stops a tenth of a second before the dialog is due. The back press falls into that gap and
    // must not leave the scene, or the player would miss the dialog that appears within the next
    // 0.3 seconds.
    StepSeconds(ChallengeResult::CLEAR_APPEAR_TIME + ChallengeResult::REWARD_DIALOG_DELAY - 0.1f);
    EXPECT_FALSE(DM::Instance()->IsUp());
    Play("back\nwait 0.3");
    EXPECT_EQ(SettledScene(), "CHALLENGE") << "the reward's dialog is due";
    EXPECT_TRUE(screen_reader::ShowsText("1000Pを獲得しました"));
    // The tap closes the dialog; only then does back lead to the selection.
    Play("tap 375 800\nwait 1\nback\nuntil scene CHALLENGE_SELECT");

    // Neither the same stage again nor another stage of the completed area may pay a second time.
    for (int stage : {3, 0}) {
        result = ShowResult(0, stage, true);
        StepSeconds(2);
        EXPECT_FALSE(result->IsGotAreaClearReward());
        EXPECT_FALSE(screen_reader::ShowsText("1000Pを獲得しました"));
    }
    EXPECT_EQ(GetHavePoint(), 1300);
}

TEST_F(ChallengeResultTest, AFailureStoresNothingShowsRetryAndKeepsItsEffectGoing) {
    const Ref<ChallengeResult> result = ShowResult(0, 2, false);
    EXPECT_EQ(result->resultMark->TextureName(), "challenge_result_1");
    EXPECT_TRUE(result->retryBtn.IsActive());
    EXPECT_FALSE(IsChallengeClear(0, 2));
    // Long enough for the entrance to end: the mark hangs straight and the button has its full
    // size, while the failure effect still runs.
    StepSeconds(6);
    EXPECT_TRUE(result->resultMarkEffect[1]->IsPlaying());
    EXPECT_EQ(result->resultMark->node.LocalEuler().z, 0);
    EXPECT_EQ(result->screenShotBtn.LocalScale().x, 1);

    Play("tap ClickRetryBtn\nuntil scene CHALLENGE");
    EXPECT_TRUE(Scene_Challenge::IsGameRetry);
    // The flag is static and outlives the scene, so it is put back before the next result is
    // shown.
    Scene_Challenge::IsGameRetry = false;

    const Ref<ChallengeResult> clear = ShowResult(0, 2, true);
    EXPECT_EQ(clear->resultMark->TextureName(), "challenge_result_0");
    EXPECT_FALSE(clear->retryBtn.IsActive());
    Play("wait 2\nback\nuntil scene CHALLENGE_SELECT");
}

// The outcome plays no part, nor does an area that was bought instead of cleared. After the last area's last stage
// there is nowhere further to go.
TEST_F(ChallengeResultTest, NextWalksTheStagesAndEntersTheNextAreaOnlyAfterFourClears) {
    struct Case {
        int area, stage;
        // How many stages of the area are marked as cleared before the screen opens, counted from
        // stage 0.
        int clearsOfArea;  // its first stages
        bool isNextBought;
        SceneType scene;
        int nextArea, nextStage;
    };
    EnterSelection();  // which brings the catalogue
    const int last = ChallengeStageData::Instance()->GetAreaNum() - 1;
    // Inside an area the next stage needs no clears. From stage 5 four clears lead to stage 0 of
    // the next area, while three lead back to the selection with the choice unchanged, even if the
    // next area was bought.
    const Case cases[] = {
        {0, 0, 0, false, SceneType::CHALLENGE, 0, 1},
        {0, 4, 0, false, SceneType::CHALLENGE, 0, 5},
        {0, 5, 4, false, SceneType::CHALLENGE, 1, 0},
        {0, 5, 3, true, SceneType::CHALLENGE_SELECT, 0, 5},
        {last - 1, 5, 4, false, SceneType::CHALLENGE, last, 0},
        {last, 5, 5, false, SceneType::CHALLENGE_SELECT, last, 5},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(testing::Message() << "area " << row.area << ", stage " << row.stage);
        // Clears and purchases left by the row before would otherwise open areas for this one.
        Prefs::DeleteAll();
        for (int stage = 0; stage < row.clearsOfArea; ++stage) SetChallengeClearData(row.area, stage, true, false);
        if (row.isNextBought) ChallengeSelectAreaBase::SetUnlockChallenge(row.area + 1);
        // Shown as a failure, which stores no clear. A success on stage 5 would turn the fourth
        // row's three clears into four and change its outcome.
        ShowResult(row.area, row.stage, false);
        Play("wait 2\ntap ClickNextBtn");
        // The scene and the saved choice are judged only after the fade, when the change is
        // complete.
        driver->WaitUntil([] { return !SceneManager::Instance()->GetFadeFlg(); });
        EXPECT_TRUE(SceneManager::Instance()->CheckNowScene(row.scene));
        EXPECT_EQ(GetSelectChallengeAreaNo(), row.nextArea);
        EXPECT_EQ(GetSelectChallengeStageNo(), row.nextStage);
    }
}

TEST_F(ChallengeResultTest, AScreenshotIsNamedAfterTheStageAndOpensThePreview) {
    ShowResult(1, 4, true);
    Play("wait 3\ntap ClickScreenShotBtn\nwait 2");
    EXPECT_TRUE(ScreenShotManager::Instance()->IsDialogFlg());
    const std::filesystem::path path = ScreenShotManager::Instance()->TexturePath();
    EXPECT_TRUE(std::filesystem::exists(path));
    // The name carries the indices as they are stored, counted from zero, so area 1 and stage 4
    // appear as [1,4].
    EXPECT_THAT(path.filename().string(), testing::MatchesRegex(R"(QELM_Challenge\[1,4\]_[0-9_]+\.jpg)"));
    // The result screen has to remain active behind the preview.
    EXPECT_TRUE(FindByType<ChallengeResult>()->node.IsActive());
}

TEST_F(ChallengeResultTest, AChoiceOutsideTheCatalogueReadsAsTheFirst) {
    struct Case {
        int area, stage, storedArea, storedStage;
    };
    // Each index falls back on its own: area 57 becomes 0 and keeps stage 3, while stage 6, one
    // past the last, becomes 0 and keeps area 1.
    for (const auto& [area, stage, storedArea, storedStage] : {Case{57, 3, 0, 3}, Case{1, 6, 1, 0}}) {
        SCOPED_TRACE(testing::Message() << "area " << area << ", stage " << stage);
        ShowResult(area, stage, true);
        EXPECT_TRUE(IsChallengeClear(storedArea, storedStage));
        // Nothing may be saved under the numbers that were asked for.
        EXPECT_FALSE(Prefs::HasKey(fmt::format("CHALLENGE_CLEAR_DATA_{}_{}", area, stage)));
        Play("wait 2\nback\nuntil scene CHALLENGE_SELECT");
    }
}

}  // namespace
}  // namespace brisken
