/*
 * Opens the result panels of the online battle scene against a win, lose and draw record set by
 * hand, and checks the points paid, the words shown and what follows on closing. The record sits
 * in the scene's own player data, while the counts already settled sit in Prefs as a baseline;
 * showing a panel pays what is due and brings the baseline level with the record. Closing a won
 * battle leads on to the win-count rewards, and after these to a prompt. Panels open and close
 * over time, so the tests step the clock between an action and what they expect of it.
 */
#include <fmt/core.h>

#include "data/GameSaveData.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Text.h"
#include "menus/MenuTest.h"
#include "online/client/OnlineUserData.h"
#include "online/screens/OnlineBattleDialog.h"
#include "online/screens/OnlineMain.h"
#include "online/screens/OnlineRewardManager.h"
#include "online/screens/Scene_Online.h"
#include "promotion/HouseAdManager.h"
#include "promotion/ReviewDialog.h"

namespace brisken {
namespace {

using DIALOG_TYPE = OnlineBattleDialog::DIALOG_TYPE;

struct Record {
    int win, lose, draw;
};

class OnlineBattleDialogTest : public MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        GoTo(SceneType::ONLINE_BATTLE);
        scene = FindByType<Scene_Online>();
        dialog = scene->battleDialog;
        GameSaveData::SetHavePoint(1000, false);
    }

    // Writes straight into the scene's player data, so it has to run before Show, which pays and
    // takes its baseline from these counts as it opens.
    void SetRecord(Record record) {
        scene->myData->win = record.win;
        scene->myData->lose = record.lose;
        scene->myData->draw = record.draw;
    }
    static void SetBaseline(Record record) {
        Prefs::SetInt(OnlineMain::DEFINE_BEFORE_WIN, record.win);
        Prefs::SetInt(OnlineMain::DEFINE_BEFORE_LOSE, record.lose);
        Prefs::SetInt(OnlineMain::DEFINE_BEFORE_DRAW, record.draw);
    }
    static Record Baseline() {
        return {Prefs::GetInt(OnlineMain::DEFINE_BEFORE_WIN), Prefs::GetInt(OnlineMain::DEFINE_BEFORE_LOSE),
                Prefs::GetInt(OnlineMain::DEFINE_BEFORE_DRAW)};
    }
    Node Panel(DIALOG_TYPE type) const { return dialog->dialog.at(static_cast<int>(type)); }

    Ref<Scene_Online> scene;
    Ref<OnlineBattleDialog> dialog;
};

TEST_F(OnlineBattleDialogTest, TheAwaySummaryPaysForWhatTheRecordGrewByAndKeepsItsBaselineWithThePoints) {
    const struct {
        const char* name;
        // With nullopt the three keys stay absent, which has to work like a baseline of zeros: {3,
        // 2, 1} then counts as six battles.
        std::optional<Record> before;
        Record record;
        // One more loss pays 10, so in the first case the two losses make 20 of the 190, and the
        // three wins and the draw the other 170.
        int award;
        // Draws count among the opponents but are left out of the result: 3, 2 and 1 give "6人"
        // beside "3勝2敗".
        const char* opponents;  // empty when nothing shows
        const char* result;
    } cases[] = {
        {"a first visit counts the whole record", std::nullopt, {3, 2, 1}, 190, "6人", "3勝2敗"},
        {"a loss alone", Record{4, 0, 0}, {4, 1, 0}, 10, "1人", "0勝1敗"},
        {"no change", Record{3, 2, 1}, {3, 2, 1}, 0, "", ""},
        {"counts above the record", Record{5, 0, 0}, {3, 4, 0}, 0, "", ""},
    };
    // In the last case wins fall from 5 to 3 while losses rise from 0 to 4. The fall stops the
    // payment altogether, so the four losses earn nothing either.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (const char* key :
             {OnlineMain::DEFINE_BEFORE_WIN, OnlineMain::DEFINE_BEFORE_LOSE, OnlineMain::DEFINE_BEFORE_DRAW}) {
            Prefs::DeleteKey(key);
        }
        if (c.before) SetBaseline(*c.before);
        SetRecord(c.record);
        // Read anew for each case, as the points paid by the earlier ones stay on the balance.
        const int points = GameSaveData::GetHavePoint();

        dialog->Show(DIALOG_TYPE::BATTLE_LEFT);
        StepSeconds(0.6f);
        EXPECT_EQ(GameSaveData::GetHavePoint(), points + c.award);
        const Record baseline = Baseline();
        // Holds for the unpaid cases too: the baseline follows the record even downwards, from 5
        // wins to 3, so later growth is counted from there. Record has no operator==, hence the
        // ties.
        EXPECT_EQ(std::tie(baseline.win, baseline.lose, baseline.draw),
                  std::tie(c.record.win, c.record.lose, c.record.draw));
        EXPECT_EQ(dialog->IsShowDialog(), c.award > 0);
        EXPECT_EQ(Panel(DIALOG_TYPE::BATTLE_LEFT).IsActive(), c.award > 0);
        if (c.award > 0) {
            EXPECT_THAT(dialog->battleLeftNum->PlainText(),
                        testing::StartsWith(std::string(c.opponents) + "と対戦して"));
            EXPECT_EQ(dialog->battleLeftResult->PlainText(), c.result);
            EXPECT_EQ(dialog->battleLeftReward->PlainText(), fmt::format("{}Pointを", c.award));
            dialog->Hide();
            StepSeconds(0.5f);
        }
        EXPECT_FALSE(Panel(DIALOG_TYPE::BATTLE_LEFT).IsActive());
    }
}

TEST_F(OnlineBattleDialogTest, AnOwnBattlePaysByItsOutcomeAndShowsTheRecordWithoutDraws) {
    const struct {
        DIALOG_TYPE type;
        int points;
        // Pointers to members let one loop body read the two texts that belong to each panel.
        Ref<Text> OnlineBattleDialog::*result;
        Ref<Text> OnlineBattleDialog::*reward;
    } cases[] = {
        {DIALOG_TYPE::BATTLE_WIN, 150, &OnlineBattleDialog::battleWinResult, &OnlineBattleDialog::battleWinReward},
        {DIALOG_TYPE::BATTLE_LOSE, 50, &OnlineBattleDialog::battleLoseResult, &OnlineBattleDialog::battleLoseReward},
        {DIALOG_TYPE::BATTLE_DRAW, 70, &OnlineBattleDialog::battleDrawResult, &OnlineBattleDialog::battleDrawReward},
    };
    // The four draws must not turn up in any of the three panels, not even in the one for a draw.
    SetRecord({2, 3, 4});
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        const int points = GameSaveData::GetHavePoint();
        dialog->Show(c.type);
        EXPECT_EQ(GameSaveData::GetHavePoint(), points + c.points) << "paid as it opens";
        // An own battle moves the baseline as well, or the next away summary would pay for the
        // same battle again.
        EXPECT_EQ(Baseline().win, 2);
        StepSeconds(0.6f);
        EXPECT_TRUE(Panel(c.type).IsActive());
        EXPECT_EQ(Panel(c.type).LocalScale().x, 1);
        EXPECT_EQ(((*dialog).*c.result)->PlainText(), "戦績 2勝3敗");
        EXPECT_EQ(((*dialog).*c.reward)->PlainText(), fmt::format("{}Pointを", c.points));
        dialog->ClickHide();
        // The dialog counts as hidden from the click on, although its panel still needs time to
        // close.
        EXPECT_FALSE(dialog->IsShowDialog());
        StepSeconds(0.5f);
        EXPECT_FALSE(Panel(c.type).IsActive());
    }
}

TEST_F(OnlineBattleDialogTest, ClosingHandsOverToTheRewardsAndABackKeyBeforeThePanelOpensLeavesNoneStanding) {
    // Five wins are enough for reward 0, which brings racket 41; the next test needs ten to have
    // two rewards due.
    SetRecord({5, 0, 0});
    dialog->Show(DIALOG_TYPE::BATTLE_WIN);
    StepSeconds(0.6f);
    dialog->ClickHide();
    StepSeconds(0.2f);
    EXPECT_FALSE(OnlineRewardManager::IsAlreadyGetReward(0)) << "not before the panel has closed";
    StepSeconds(0.3f);
    EXPECT_TRUE(OnlineRewardManager::IsAlreadyGetReward(0));
    EXPECT_TRUE(GameSaveData::IsUnlockRacket(41));

    dialog->Show(DIALOG_TYPE::BATTLE_LOSE);
    // A single step starts the opening without finishing it. An opening that ran on after Hide
    // would leave the panel standing.
    Step();
    dialog->Hide();
    StepSeconds(0.6f);
    EXPECT_FALSE(Panel(DIALOG_TYPE::BATTLE_LOSE).IsActive());
}

// The prompt that closing a won battle asks for waits until the win-count rewards have all been closed, so that no
// prompt stands over the outcome or over a reward.
TEST_F(OnlineBattleDialogTest, ThePromptAfterAWinWaitsForTheRewardsToClose) {
    for (const bool isLineFriendDue : {true, false}) {
        SCOPED_TRACE(isLineFriendDue ? "the messaging prompt" : "the review prompt");
        // Rewards already handed out are remembered in Prefs. Without this the second round would
        // find both taken, and no reward dialog would open.
        for (int no = 0; no < 2; ++no) Prefs::DeleteKey(fmt::format("{}{}", OnlineRewardManager::PREF_REWARD_GET, no));
        // The next opportunity shows the messaging prompt, or once that has paid, the review.
        Prefs::SetInt("PREF_LINE_FRIEND_REGISTER", isLineFriendDue ? 0 : 1);
        Prefs::SetInt("SAVE_REVIEW_COUNT0", 2);
        const auto isPromptUp = [] { return HouseAdManager::Instance()->IsShowNative() || ReviewDialog::IsOpen(); };
        SetRecord({10, 0, 0});  // two rewards due, one after the other
        dialog->Show(DIALOG_TYPE::BATTLE_WIN);
        StepSeconds(0.6f);
        dialog->ClickHide();
        for (int reward = 0; reward < 2; ++reward) {
            SCOPED_TRACE(reward);
            // On the first pass this covers the outcome panel closing and the first reward
            // opening, on the second the change from one reward to the next.
            StepSeconds(0.6f);
            ASSERT_TRUE(dialog->mRewardManager->mRewardDialog.IsActive());
            EXPECT_FALSE(isPromptUp());
            dialog->mRewardManager->CloseDialog();
        }
        StepSeconds(0.5f);
        EXPECT_FALSE(dialog->mRewardManager->mRewardDialog.IsActive());
        EXPECT_TRUE(isPromptUp());
        // Whichever prompt came up is closed by its own button, so that the next round starts with
        // none showing.
        if (HouseAdManager::Instance()->IsShowNative()) Play("tap ClickClose");
        if (ReviewDialog::IsOpen()) Play("tap \"あとで\"");
        StepSeconds(0.5f);
        EXPECT_FALSE(isPromptUp());
    }
}

}  // namespace
}  // namespace brisken
