#include "OnlineLobbyFixture.h"
#include "data/GameSaveData.h"
#include "engine/Engine.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "online/client/ZedovNetwork.h"
#include "online/screens/OnlineJapan.h"
#include "online/screens/OnlineUser.h"

namespace brisken {
namespace {

using OnlineMainTest = OnlineLobbyTest;

std::string TodayKey() {
    return std::string(OnlineMain::DEFINE_BATTLE_NUM) +
           ZedovNetwork::DateToString(ZedovNetwork::Instance()->GetClock(), true);
}

TEST_F(OnlineMainTest, TheDayCountKeepsToTheLimitAndTheTextSaysWhatIsLeft) {
    OpenLobby();
    EXPECT_EQ(main->remainingText->PlainText(), "今日は、あと5回対戦できます。");
    for (int i = 0; i < 4; ++i) main->PlusDayBattleNum();
    EXPECT_TRUE(main->CheckDayBattle());
    main->PlusDayBattleNum();
    EXPECT_FALSE(main->CheckDayBattle());
    EXPECT_EQ(Prefs::GetInt(TodayKey()), 5);
    main->SetMyData();
    EXPECT_EQ(main->remainingText->PlainText(), "日付が変わるか、100Pを使うと対戦出来ます。");

    // A stored count above the limit counts as the limit; paying for one more leaves one.
    Prefs::SetInt(TodayKey(), 9);
    EXPECT_EQ(main->GetDayBattleNum(), 5);
    main->MinusDayBattleNum();
    EXPECT_EQ(Prefs::GetInt(TodayKey()), 4);
    EXPECT_TRUE(main->CheckDayBattle());
    main->SetMyData();
    EXPECT_EQ(main->remainingText->PlainText(), "今日は、あと1回対戦できます。");
}

TEST_F(OnlineMainTest, TheLobbySlidesInFromItsStartOffsetsAndShowsTheScenesRecord) {
    FillRecord(*scene->myData, "たろう", 12, 3);
    scene->StateType = Scene_Online::STATE_TYPE::PROFILE;
    main->Show();
    EXPECT_EQ(main->japanFrame.LocalPosition().y, 660);
    EXPECT_EQ(main->rivalUserFrame.LocalPosition().y, 550);
    EXPECT_EQ(main->myUserFrame.LocalPosition().y, -800);
    EXPECT_EQ(main->buttonFrame.LocalPosition().y, -300);
    EXPECT_EQ(main->StateType, OnlineMain::STATE_TYPE::NONE);
    EXPECT_EQ(scene->StateType, Scene_Online::STATE_TYPE::MAIN);
    StepSeconds(1.2f);
    for (const Node& group : {main->japanFrame, main->rivalUserFrame, main->myUserFrame, main->buttonFrame})
        EXPECT_EQ(group.LocalPosition().y, 0) << group.Name();
    EXPECT_EQ(main->myUser->textName->PlainText(), "たろう");
    EXPECT_EQ(main->myUser->textBattle->GetText(), "12勝3敗");
    EXPECT_FALSE(main->rivalUser->node.IsActiveSelf());
}

// A page shown again cancels the deactivation that its last hiding scheduled.
TEST_F(OnlineMainTest, ShowingTheLobbyJustAfterHidingItKeepsItUp) {
    OpenLobby();
    main->Hide(Scene_Online::PAGE_CHANGE_TIME);
    scene->StateType = Scene_Online::STATE_TYPE::PROFILE;
    StepSeconds(0.2f);
    main->Show();
    StepSeconds(1);
    EXPECT_TRUE(main->IsActive());
}

class OnlineRevealTest : public OnlineMainTest {
protected:
    // As the search's success leaves it: the rival's card filled, the cursor sent to the rival's prefecture.
    void StartReveal() {
        FillRecord(*scene->myData, "わたし", 10, 2);
        FillRecord(*scene->rivalData, "<b>ライバル</b>", 300, 100);
        scene->rivalData->tactics = 3;
        OpenLobby();
        main->StateType = OnlineMain::STATE_TYPE::APPEAR_RIVAL;
        main->rivalUser->node.SetActive(true);
        main->SetRivalData();
        main->japan->SetAddress(scene->rivalData->address);
    }
};

TEST_F(OnlineRevealTest, TheRevealHandsOverOnceWithBothRecordsAndCountsTheBattle) {
    StartReveal();
    StepSeconds(8);
    EXPECT_EQ(Prefs::GetInt(OnlineMain::DEFINE_BATTLE), 0);
    EXPECT_TRUE(main->vs.IsActiveSelf() || !main->japanFrame.IsActiveSelf());
    // The hand-over leaves the slot for the match, so the cards are read while the lobby lasts.
    Vec3 mine, rival;
    for (int frame = 0; frame < 10 * Time::FRAME_RATE; ++frame) {
        if (main) {
            mine = main->myUser->node.LocalPosition();
            rival = main->rivalUser->node.LocalPosition();
        }
        Step();
    }
    EXPECT_EQ(Prefs::GetInt(OnlineMain::DEFINE_BATTLE), 1);
    EXPECT_EQ(Prefs::GetInt(OnlineMain::DEFINE_BATTLE_RESULT), 0);
    EXPECT_EQ(Prefs::GetInt(OnlineMain::DEFINE_BATTLE_AI), 3);
    EXPECT_EQ(Prefs::GetInt(TodayKey()), 1);
    EXPECT_EQ(Prefs::GetString(OnlineMain::PREF_MY_NAME), "わたし");
    EXPECT_EQ(Prefs::GetString(OnlineMain::PREF_RIVAL_NAME), "<b>ライバル</b>");
    EXPECT_EQ(Prefs::GetString(OnlineMain::PREF_RIVAL_ACHIEVE), OnlineUser::TitleText(0, 0, 0, 300));
    // The cards were still drifting apart toward x -20 and 20 when the match took over.
    EXPECT_GT(mine.x, -20);
    EXPECT_LT(mine.x, 20);
    EXPECT_GT(rival.x, -20);
    EXPECT_LT(rival.x, 20);
    EXPECT_EQ(SceneManager::Instance()->GetNowScene(), SceneType::MAIN_GAME);
}

// The disconnect dialog breaks the reveal: whenever the clock runs again, nothing is handed over or counted.
TEST_F(OnlineRevealTest, APauseDuringTheRevealHandsNothingOverAndCostsNoBattle) {
    for (const float pauseAt : {0.5f, 6.f}) {
        Prefs::SetInt(TodayKey(), 0);
        StartReveal();
        StepSeconds(pauseAt);
        Play("pause");
        StepSeconds(20);
        EXPECT_EQ(Prefs::GetInt(OnlineMain::DEFINE_BATTLE), 0) << pauseAt;
        EXPECT_EQ(Prefs::GetInt(TodayKey()), 0) << pauseAt;
        EXPECT_FALSE(main->vs.IsActiveSelf()) << pauseAt;
    }
}

// On the embedded backend, with its practice rivals: the search button finds one and the reveal plays to the hand-over.
class OnlineSearchTest : public OnlineMainTest {
protected:
    OnlineSearchTest() { options.isOffline = false; }
};

TEST_F(OnlineSearchTest, TheSearchButtonFindsARivalAndTheRevealHandsOver) {
    FillRecord(*scene->myData, "わたし", 0, 0);
    OpenLobby();
    driver->WaitUntil([] { return !ZedovNetwork::Instance()->GetAccessFlg(); }, 10, "the title's requests");
    main->ClickFind();
    EXPECT_EQ(main->StateType, OnlineMain::STATE_TYPE::FIND_RIVAL);
    EXPECT_TRUE(main->japan->randomMode);
    EXPECT_TRUE(scene->accessDialog->findDialog.IsActiveSelf());
    driver->WaitUntil([&] { return main->StateType != OnlineMain::STATE_TYPE::FIND_RIVAL; }, 10, "the search");
    ASSERT_EQ(main->StateType, OnlineMain::STATE_TYPE::APPEAR_RIVAL);
    EXPECT_EQ(scene->rivalData->name, ZedovNetwork::Instance()->rivalData.userName);
    EXPECT_EQ(main->rivalUser->textName->PlainText(), scene->rivalData->name);
    const std::string rivalName = scene->rivalData->name;  // the hand-over leaves the slot
    StepSeconds(0.5f);
    EXPECT_EQ(main->buttonFrame.LocalPosition().y, -300);
    main->ClickFind();  // refused during the reveal
    driver->WaitUntil([&] { return Prefs::GetInt(OnlineMain::DEFINE_BATTLE) == 1; }, 30, "the hand-over");
    EXPECT_EQ(Prefs::GetInt(TodayKey()), 1);
    EXPECT_EQ(Prefs::GetString(OnlineMain::PREF_RIVAL_NAME), rivalName);
}

}  // namespace
}  // namespace brisken
