/*
 * Drives the win rewards of the online scene from two sides: the chain of grant dialogs and the
 * list that marks what has been granted. The fixture opens the scene once and keeps handles to it
 * and to both managers. A test sets the wins on the scene's own record, lets RunChain show and
 * close the dialogs that are due, then reads the unlocked rackets from GameSaveData. Whether a
 * reward was given is a flag of its own in Prefs, so the tests change flag and ownership
 * separately.
 */
#include <fmt/core.h>

#include "data/GameSaveData.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Text.h"
#include "menus/MenuTest.h"
#include "online/client/OnlineUserData.h"
#include "online/screens/OnlineHelpDialog.h"
#include "online/screens/OnlineRewardListManager.h"
#include "online/screens/OnlineRewardManager.h"
#include "online/screens/Scene_Online.h"
#include "rally/racket/RacketScript.h"

namespace brisken {
namespace {

class OnlineRewardManagerTest : public MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        GoTo(SceneType::ONLINE_BATTLE);
        scene = FindByType<Scene_Online>();
        rewards = FindByType<OnlineRewardManager>();
        list = FindByType<OnlineRewardListManager>();
    }

    // Closes each dialog of the chain as it opens, noting its heading and racket, until none opens.
    std::vector<std::string> RunChain() {
        // The limit of 20 ends the loop even if dialogs keep opening, so such a failure shows as a
        // wrong list and not as a hang.
        std::vector<std::string> shown;
        rewards->ShowRewardDialog();
        while (rewards->mRewardDialog.IsActive() && shown.size() < 20) {
            // The opening must be over by now, since the scale is compared with exactly 1.
            StepSeconds(0.3f);
            EXPECT_EQ(rewards->mRewardDialog.LocalScale().x, 1);
            EXPECT_TRUE(rewards->mBackBlock.IsActive());
            EXPECT_TRUE(rewards->mRewardEraserObj.Get<RacketScript>());
            shown.push_back(fmt::format("{} {}", rewards->mHeadingText->PlainText(), rewards->mGetRewardEraserNo));
            rewards->CloseDialog();
            // The wait lets the next dialog of the chain open, or the last one go inactive, before
            // the loop condition looks again.
            StepSeconds(0.25f);
        }
        return shown;
    }

    Ref<Scene_Online> scene;
    Ref<OnlineRewardManager> rewards;
    Ref<OnlineRewardListManager> list;
};

TEST_F(OnlineRewardManagerTest, EachDueRewardIsGrantedOnceInTableOrderOneDialogAfterAnother) {
    // 60 wins pass the thresholds 5, 10 and 50 but not 100, so racket 44 stays locked.
    scene->myData->win = 60;
    EXPECT_THAT(RunChain(), testing::ElementsAre("5勝報酬!! 41", "10勝報酬!! 42", "50勝報酬!! 43"));
    for (int racket : {41, 42, 43}) EXPECT_TRUE(GameSaveData::IsUnlockRacket(racket)) << racket;
    EXPECT_FALSE(GameSaveData::IsUnlockRacket(44));
    EXPECT_FALSE(rewards->mBackBlock.IsActive());
    EXPECT_TRUE(RunChain().empty()) << "a granted reward is never granted again";

    scene->myData->win = 100;
    // Racket 41 is taken away while its flag stays set, so at 100 wins only racket 44 is due.
    GameSaveData::SetUnlockRacket(41, false, false);
    EXPECT_THAT(RunChain(), testing::ElementsAre("100勝報酬!! 44")) << "a threshold reached exactly counts";
    EXPECT_FALSE(GameSaveData::IsUnlockRacket(41)) << "the flag decides, not the ownership";

    // A damaged flag is not 1, so its reward is due again.
    Prefs::SetString(fmt::format("{}{}", OnlineRewardManager::PREF_REWARD_GET, 0), "x");
    EXPECT_FALSE(OnlineRewardManager::IsAlreadyGetReward(0));
    EXPECT_TRUE(rewards->CheckReward());
    EXPECT_EQ(rewards->mGetRewardEraserNo, 41);
}

TEST_F(OnlineRewardManagerTest, TheListMarksWhatTheFlagsSayAndMakesItsModelsOnce) {
    // Owning a racket sets no flag, so index 2, flagged on the next line, is the only one marked.
    GameSaveData::SetUnlockRacket(49, true, false);
    rewards->GetRewardFlg(2);
    list->ClickRewardList();
    StepSeconds(0.3f);
    for (int i = 0; i < OnlineRewardListManager::REWARD_NUM; ++i)
        EXPECT_EQ(list->mSettledMark[i].IsActive(), i == 2) << i;
    EXPECT_TRUE(list->mRewardDialog.IsActive());
    // A copy, so that the handles after the second opening can be compared with those of the
    // first.
    const std::array<Node, OnlineRewardListManager::REWARD_NUM> models = list->racketObjs;
    for (const Node& model : models) EXPECT_TRUE(model && model.IsActive());

    list->CloseDialog();
    StepSeconds(0.3f);
    EXPECT_FALSE(list->mRewardDialog.IsActive());
    EXPECT_FALSE(list->mBackBlock.IsActive());
    list->ClickRewardList();
    StepSeconds(0.3f);
    EXPECT_EQ(list->racketObjs, models) << "kept from the first opening";
    list->CloseDialog();
    // A single step leaves the closing unfinished when the list is clicked again.
    Step();
    list->ClickRewardList();
    StepSeconds(0.3f);
    EXPECT_TRUE(list->mRewardDialog.IsActive()) << "reopened while it was closing";
    list->CloseDialog();
    StepSeconds(0.3f);

    if (!scene->helpDialog) scene->helpDialog = scene->node.AddChild("Help").Add<OnlineHelpDialog>();
    scene->helpDialog->showFlg = true;
    list->ClickRewardList();
    StepSeconds(0.3f);
    EXPECT_FALSE(list->mRewardDialog.IsActive()) << "not while the help is showing";
}

}  // namespace
}  // namespace brisken
