/*
 * Switches the debug flag on while the stage selection is open, taps the button that it brings up
 * and checks the outcome twice. The first check reads the save file while the selection is still
 * fading out, the second walks through the areas once it has been loaded again.
 */
#include <fmt/core.h>

#include "challenge/ChallengeData.h"
#include "challenge/ChallengeSelectAreaBase.h"
#include "challenge/ChallengeTest.h"
#include "challenge/Scene_ChallengeSelect.h"
#include "engine/storage/PrefStore.h"
#include "engine/storage/SaveFile.h"
#include "engine/storage/SaveFolder.h"
#include "frame/scroll/ScrollManager.h"

namespace brisken {
namespace {

class Scene_ChallengeSelectDebugTest : public ChallengeTest {
protected:
    static Scene_ChallengeSelect& Screen() { return *Scene_ChallengeSelect::Instance(); }
    static ChallengeSelectAreaBase& Center() { return *Screen().CenterPage(); }
    static bool ShowsButton() { return screen_reader::FindButton("DebugAreaOpen").has_value(); }
};

TEST_F(Scene_ChallengeSelectDebugTest, TheAllStagesButtonSavesEveryClearAndOpensEveryArea) {
    ChallengeData::DEBUG = false;
    EnterSelection();
    StepSeconds(0.5f);
    EXPECT_FALSE(ShowsButton());
    ChallengeData::DEBUG = true;
    Step();
    EXPECT_TRUE(ShowsButton());

    Play("tap DebugAreaOpen");
    EXPECT_TRUE(SceneManager::Instance()->GetFadeFlg());
    EXPECT_TRUE(SceneManager::Instance()->CheckNowScene(SceneType::CHALLENGE_SELECT));
    // Waits for the writes to finish; the file read next could otherwise miss some of the flags.
    PrefStore::Get().WaitForDisk();
    // Loaded from the file and not through the running store, which could show the flags even if
    // they were unsaved. A failed load counts as no flags.
    const PrefValues saved = SaveFile(dataFolder.Path() + "/" + SaveFolder::SAVE_NAME).Load().value_or(PrefValues{});
    const int areas = ChallengeStageData::Instance()->GetAreaNum();
    int flags = 0;
    for (int area = 0; area < areas; ++area) {
        for (int stage = 0; stage < ChallengeData::STAGE_ONESET_NUM; ++stage) {
            const auto flag = saved.find(fmt::format("CHALLENGE_CLEAR_DATA_{}_{}", area, stage));
            flags += flag != saved.end() && flag->second == PrefValue(1);
        }
    }
    EXPECT_EQ(flags, 6 * areas) << "each flag is on disk before the selection is left";

    driver->WaitUntil([] { return !SceneManager::Instance()->GetFadeFlg(); });
    // The selection was reloaded by way of itself, so it is its own previous scene.
    EXPECT_TRUE(SceneManager::Instance()->CheckPrevScene(SceneType::CHALLENGE_SELECT));
    for (int area = 0; area < areas; ++area) {
        SCOPED_TRACE(area);
        EXPECT_EQ(Screen().GetScrollManager()->GetNowAnchorNo(), area);
        EXPECT_FALSE(Center().lockObj.IsActive());
        for (const Node& mark : Center().clearMark) EXPECT_TRUE(mark.IsActive());
        // The tap after the last area leads to the page with index `areas`, checked below.
        Play("tap ClickRightArrow\nwait 1");
    }
    EXPECT_TRUE(Center().comingSoonPage.IsActive());
}

}  // namespace
}  // namespace brisken
