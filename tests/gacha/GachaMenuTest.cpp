/*
 * Checks the gacha menu: its points display, its show and hide movement, and the buttons that lead
 * to a video, the points dialog or the developer's gift. The saved points are the shared state:
 * tests write them through GameSaveData and compare both the stored number and the text on the
 * plate. Buttons are pressed by Play scripts or by calling the menu's methods directly, and a
 * refused press is recognised by the missing button sound.
 */
#include "data/GameSaveData.h"
#include "devtools/DebugManager.h"
#include "devtools/DebugObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "frame/AudioManager.h"
#include "frame/DM.h"
#include "gacha/GachaBenchTest.h"
#include "gacha/GachaMenu.h"
#include "match/PointGetManager.h"
#include "platform/Platform.h"
#include "platform/ads/AdNetworks.h"

namespace brisken {
namespace {

using screen_reader::ShowsText;

class GachaMenuTest : public GachaBenchTest {
protected:
    void SetUp() override {
        GachaBenchTest::SetUp();
        GameSaveData::SetHavePoint(2000);
        // The plate is rewritten only once a second, so the wait is needed before it shows the
        // 2000.
        StepSeconds(1.1f);
    }
    GachaMenu& Menu() const { return *Piece<GachaMenu>(); }
    std::string Shown() const { return Menu().textHavePoint->GetText(); }
    // After the frame in which it may have started.
    bool Sounds(Se clip) {
        Step();
        return AudioManager::Instance()->IsSePlaying(clip);
    }
    static bool GachaMusic() { return AudioManager::Instance()->IsBgmPlaying(Bgm::GACHA); }
};

TEST_F(GachaMenuTest, ThePointsAreRewrittenOnceASecondOfGameTime) {
    EXPECT_EQ(Shown(), "2000P");
    GameSaveData::AddHavePoint(300);
    const float sinceWritten = Menu().intervalTime;
    // Ends 0.95 s after the last rewrite wherever the interval stood: with 0.1 s gone it steps
    // 0.85 s. The next 0.1 s then crosses the full second.
    StepSeconds(0.95f - sinceWritten);
    EXPECT_EQ(Shown(), "2000P");
    StepSeconds(0.1f);
    EXPECT_EQ(Shown(), "2300P");

    Time::SetScale(0);
    GameSaveData::AddHavePoint(1);
    // At scale 0 no game time passes, so even two seconds of frames bring no rewrite.
    StepSeconds(2);
    EXPECT_EQ(Shown(), "2300P");
    Time::SetScale(1);
}

TEST_F(GachaMenuTest, ShowingReplaysTheFrameAndThePlateAFrameLaterAndHidingIsAtOnce) {
    Menu().Show();
    // Show leaves the frame at full size for now; the reset to 0 comes with the next frame.
    EXPECT_EQ(Menu().frame.LocalScale().y, 1);
    Step();
    EXPECT_EQ(Menu().frame.LocalScale().y, 0);
    EXPECT_EQ(Menu().pointObj.LocalPosition().x, 800);
    StepSeconds(0.55f);
    EXPECT_EQ(Menu().frame.LocalScale().y, 1);
    // The plate takes longer than the frame: it is checked 0.8 s after the reset, the frame at
    // 0.55 s.
    StepSeconds(0.25f);
    EXPECT_EQ(Menu().pointObj.LocalPosition().x, 0);

    Menu().Hide();
    EXPECT_FALSE(Menu().active.IsActiveSelf());
    Menu().Show();
    EXPECT_TRUE(Menu().active.IsActiveSelf());
}

TEST_F(GachaMenuTest, AWatchedVideoPaysAHundredOnceAndAnyEndingBringsTheMusicBack) {
    Play("tap ClickPlayMove\nwait 0.6");
    EXPECT_TRUE(ShowsText("動画を見て100Pを\n獲得しますか？"));
    Play("tap \"はい\"\nuntil pref HAVE_POINT 2100 7");
    EXPECT_EQ(Shown(), "2100P");  // at once, not at the next rewrite
    // Leaves time for a second payment to show up, if there were one.
    Play("wait 4");
    EXPECT_EQ(GameSaveData::GetHavePoint(), 2100);
    EXPECT_TRUE(GachaMusic());

    // Both networks fail, so neither can supply a video that pays.
    Platform::Ads().videoA.condition = AdNetwork::Condition::Failing;
    Platform::Ads().videoB.condition = AdNetwork::Condition::Failing;
    Play("wait 61");  // past the cool-down
    Play("tap ClickPlayMove\ntap \"はい\"\nwait 6");
    EXPECT_EQ(GameSaveData::GetHavePoint(), 2100);
    EXPECT_TRUE(GachaMusic());
}

TEST_F(GachaMenuTest, WithoutAVideoTheButtonOnlySounds) {
    Platform::Ads().videoA.condition = AdNetwork::Condition::Unready;
    Platform::Ads().videoB.condition = AdNetwork::Condition::Unready;
    Play("tap ClickPlayMove");
    EXPECT_TRUE(Sounds(Se::BUTTON_COMMON));
    // One more frame, in which a dialog would have come up.
    Step();
    EXPECT_FALSE(DM::Instance()->IsUp());
}

TEST_F(GachaMenuTest, TooFewPointsLeadsIntoThePointsDialogOnlyOnYes) {
    Menu().PlayPointNone();
    Play("wait 0.6");
    EXPECT_TRUE(ShowsText("ポイントが足りません\n無料でポイントを\n獲得しますか？"));
    Play("tap \"いいえ\"\nwait 0.6");
    EXPECT_FALSE(PointGetManager::Instance()->IsOpenDialog());

    Menu().PlayPointNone();
    Play("wait 0.6\ntap \"はい\"\nwait 0.6");
    EXPECT_TRUE(PointGetManager::Instance()->IsOpenDialog());
}

TEST_F(GachaMenuTest, ThePointsButtonRefusesWhileADialogOrAFadeCoversTheScreen) {
    Menu().PlayPointNone();
    Play("wait 0.6");
    Menu().ClickPoingGet();
    EXPECT_FALSE(Sounds(Se::BUTTON_COMMON));
    Play("tap \"いいえ\"\nwait 0.6");

    // The scene change starts a fade, and the button is pressed before any frame has passed.
    SceneManager::Instance()->NextScene(SceneType::TITLE);
    Menu().ClickPoingGet();
    EXPECT_FALSE(Sounds(Se::BUTTON_COMMON));
    Step();
    EXPECT_FALSE(PointGetManager::Instance()->IsOpenDialog());
}

TEST_F(GachaMenuTest, TheDevelopersButtonPaysOnlyWhileTheSwitchIsOn) {
    // The switch starts on only in a developer build, and the button shows only then.
    const bool debugAtStart = DebugManager::Instance()->IsDebug();
    EXPECT_EQ(root.FindChild("GachaMenu").GetInChildren<DebugObject>(true)->node.IsActiveSelf(), debugAtStart);
    DebugManager::Instance()->SetDebug(false);
    Menu().ClickDebugPoint();
    EXPECT_EQ(GameSaveData::GetHavePoint(), 2000);

    DebugManager::Instance()->SetDebug(true);
    Menu().ClickDebugPoint();
    Menu().ClickDebugPoint();
    // Two presses of 500 each on top of 2000.
    EXPECT_EQ(GameSaveData::GetHavePoint(), 3000);
    GameSaveData::SetHavePoint(9999800);
    Menu().ClickDebugPoint();
    // 9999800 and 500 would make 10000300; the sum stops at 9999999.
    EXPECT_EQ(GameSaveData::GetHavePoint(), 9999999);
    // The switch belongs to a shared instance, so it is put back for the tests that follow.
    DebugManager::Instance()->SetDebug(debugAtStart);
}

}  // namespace
}  // namespace brisken
