/*
 * Takes a player whose battles for the day are used up through the dialog that sells one more, and
 * checks the held points, today's stored count and the lobby's state after each way out. A test
 * begins with OpenAtTheLimit, which stores points and count before the lobby opens and then fills
 * `dialog`; IsClosed and the direct calls on the dialog need that step first. The offline fixture
 * covers too few points, the close button and a search that fails. The derived fixture switches
 * offline mode off, for a search that finds a rival and a video that pays points.
 */
#include "OnlineLobbyFixture.h"
#include "data/GameSaveData.h"
#include "engine/storage/PrefStore.h"
#include "engine/ui/Text.h"
#include "frame/AudioManager.h"
#include "match/PointGetManager.h"
#include "online/client/ZedovNetwork.h"
#include "promotion/AdManager.h"

namespace brisken {
namespace {

// Both the cost of one extra battle and the reward for a watched video: the tests expect the two
// to be equal.
constexpr int PRICE = OnlinePointDialog::BATTLE_POINT;

// Made from the network's clock at each call, so the key moves on with the date and the count
// starts under a new one.
std::string TodayKey() {
    return std::string(OnlineMain::DEFINE_BATTLE_NUM) +
           ZedovNetwork::DateToString(ZedovNetwork::Instance()->GetClock(), true);
}

// The lobby with the day's battles used up and `points` held: its search button opens the extra battle.
class OnlinePointDialogTest : public OnlineLobbyTest {
protected:
    // The base set-up runs first, so nothing in it can overwrite this flag.
    void BeforeStart() override {
        OnlineLobbyTest::BeforeStart();
        Prefs::SetInt(Scene_Online::DEFINE_FIRST_HELP_PROFILE, 1);
    }

    void OpenAtTheLimit(int points) {
        FillRecord(*scene->myData, "わたし", 3, 2);
        GameSaveData::SetHavePoint(points, false);
        // Written before the lobby opens. With a limit of 5, a stored 5 leaves no battle, which is
        // what makes the search button open the dialog and not start a search.
        Prefs::SetInt(TodayKey(), main->DailyBattleNum);
        OpenLobby();
        // The tests read the access flag as a sign of a running search, so earlier requests have
        // to be over first.
        driver->WaitUntil([] { return !ZedovNetwork::Instance()->GetAccessFlg(); }, 10, "the title's requests");
        // Offline, the visit's status check has failed: its dialog would lead home.
        if (scene->accessFailedDialog->dialog.IsActiveSelf()) {
            // Cleared before Hide, so that closing the dialog does not act on the failure and
            // leave the lobby.
            scene->accessFailedDialog->FailedType = OnlineAccessFailedDialog::FAILED_TYPE::NONE;
            scene->accessFailedDialog->Hide();
            StepSeconds(0.5f);
        }
        dialog = scene->pointDialog;
        Play("tap ClickFind\nwait 0.4");
        ASSERT_TRUE(dialog->IsShow());
        ASSERT_TRUE(dialog->dialog.IsActiveSelf());
        ASSERT_EQ(main->StateType, OnlineMain::STATE_TYPE::POINT_DIALOG);
        ASSERT_EQ(dialog->pointText->GetText(), std::to_string(points));
    }

    // Looks at the dialog's flag and the lobby's state, not at whether the node is still active,
    // so it can hold straight after a tap, before any closing time has passed.
    bool IsClosed() const { return !dialog->IsShow() && main->StateType == OnlineMain::STATE_TYPE::NONE; }

    Ref<OnlinePointDialog> dialog;
};

TEST_F(OnlinePointDialogTest, NinetyNinePointsBuyNothingAndTheQuestionOffersMore) {
    // One point short is the edge case: at a price of 100, 99 must be refused with nothing taken.
    OpenAtTheLimit(PRICE - 1);
    Play("tap ClickPoint\nuntil text \"ポイントが足りません\\n無料でポイントを\\n獲得しますか？\"");
    EXPECT_TRUE(IsClosed());
    EXPECT_EQ(GameSaveData::GetHavePoint(), PRICE - 1);
    EXPECT_EQ(Prefs::GetInt(TodayKey()), main->DailyBattleNum);
    Play("tap \"いいえ\"\nwait 0.6");
    EXPECT_FALSE(PointGetManager::Instance()->IsOpenDialog());

    // The refusal left the lobby idle, so the same button opens the dialog again; this round
    // answers yes, which leads to the point dialog, still without a charge.
    Play("tap ClickFind\nwait 0.4\ntap ClickPoint\nuntil text \"ポイントが足りません\"\ntap \"はい\"\nwait 1");
    EXPECT_TRUE(PointGetManager::Instance()->IsOpenDialog());
    EXPECT_EQ(GameSaveData::GetHavePoint(), PRICE - 1);
    EXPECT_FALSE(ZedovNetwork::Instance()->GetAccessFlg()) << "no search";
}

TEST_F(OnlinePointDialogTest, TheCloseButtonLeavesTheLobbyIdleAndEverythingAsItWas) {
    // 500 would pay for a battle, so an unchanged total shows that closing buys nothing.
    OpenAtTheLimit(500);
    Play("tap ClickHide\nwait 0.4");
    EXPECT_TRUE(IsClosed());
    EXPECT_FALSE(dialog->dialog.IsActiveSelf());
    EXPECT_EQ(GameSaveData::GetHavePoint(), 500);
    EXPECT_EQ(Prefs::GetInt(TodayKey()), main->DailyBattleNum);
}

// Offline, the search that the payment starts fails: the points stay spent and the freed battle stays free, on disk.
TEST_F(OnlinePointDialogTest, APaidBattleStaysFreeOnDiskWhenTheSearchThenFails) {
    // Exactly the price is enough: 100 - 100 leaves 0, and the count drops from 5 to 4, which
    // frees one battle.
    OpenAtTheLimit(PRICE);
    Play("tap ClickPoint");
    EXPECT_EQ(dialog->pointText->GetText(), "0");
    EXPECT_EQ(GameSaveData::GetHavePoint(), 0);
    EXPECT_EQ(Prefs::GetInt(TodayKey()), main->DailyBattleNum - 1);
    driver->WaitUntil([this] { return scene->accessFailedDialog->dialog.IsActiveSelf(); }, 15, "the failed search");
    EXPECT_TRUE(IsClosed());
    EXPECT_TRUE(main->CheckDayBattle());
    // Key and expected count are taken before the restart, so the later check depends on neither
    // the clock nor the old lobby.
    const std::string day = TodayKey();
    const int freed = main->DailyBattleNum - 1;
    // Writes must have reached the disk before the restart, or the values read back would not
    // prove that they were saved.
    PrefStore::Get().WaitForDisk();
    Restart();
    EXPECT_EQ(GameSaveData::GetHavePoint(), 0);
    EXPECT_EQ(Prefs::GetInt(day), freed);
}

// On the embedded backend, with its practice rivals and the stand-in ad network.
class OnlinePointSearchTest : public OnlinePointDialogTest {
protected:
    // A constructor runs before GoogleTest's SetUp, so the option is in place for any start-up
    // done there.
    OnlinePointSearchTest() { options.isOffline = false; }
};

TEST_F(OnlinePointSearchTest, AHundredPointsBuyASearchForARival) {
    OpenAtTheLimit(PRICE);
    EXPECT_EQ(main->remainingText->PlainText(), "日付が変わるか、100Pを使うと対戦出来ます。");
    Play("tap ClickPoint");
    EXPECT_TRUE(IsClosed()) << "the search's own answer sets the lobby's next state";
    EXPECT_TRUE(ZedovNetwork::Instance()->GetAccessFlg());
    EXPECT_EQ(main->remainingText->PlainText(), "今日は、あと1回対戦できます。")
        << "the freed battle, during the search";
    EXPECT_TRUE(scene->accessDialog->findDialog.IsActiveSelf());
    EXPECT_EQ(GameSaveData::GetHavePoint(), 0);
    driver->WaitUntil([this] { return main->StateType == OnlineMain::STATE_TYPE::APPEAR_RIVAL; }, 15, "the rival");
    EXPECT_EQ(Prefs::GetInt(TodayKey()), main->DailyBattleNum - 1) << "counted again when the battle starts";
}

TEST_F(OnlinePointSearchTest, AWatchedVideoPaysAHundredPointsAndBringsTheLobbyMusicBack) {
    OpenAtTheLimit(40);
    driver->WaitUntil([] { return AdManager::Instance()->IsCanPlayVideoAds(); }, 10, "a video");
    Play("tap PlayVideoAd\nwait 0.5");
    EXPECT_FALSE(AudioManager::Instance()->IsBgmPlaying(Bgm::ONLINE_MENU));
    // Long enough for the video to end; the reward then makes 40 + 100 = 140.
    StepSeconds(7);
    EXPECT_EQ(GameSaveData::GetHavePoint(), 40 + PRICE);
    EXPECT_EQ(dialog->pointText->GetText(), std::to_string(40 + PRICE));
    EXPECT_TRUE(AudioManager::Instance()->IsBgmPlaying(Bgm::ONLINE_MENU));
    EXPECT_TRUE(dialog->IsShow()) << "the dialog waits over the video";
    EXPECT_EQ(Prefs::GetInt(TodayKey()), main->DailyBattleNum);

    // The network rests after a video: the button does nothing, and the music plays on.
    ASSERT_FALSE(AdManager::Instance()->IsCanPlayVideoAds());
    dialog->PlayVideoAd();
    StepSeconds(7);
    EXPECT_EQ(GameSaveData::GetHavePoint(), 40 + PRICE);
    EXPECT_TRUE(AudioManager::Instance()->IsBgmPlaying(Bgm::ONLINE_MENU));

    // A video given up pays nothing and still brings the music back.
    AudioManager::Instance()->BgmStop(Bgm::MAX_NUM, false);
    // The music was stopped by hand just above, so if it plays again, this call brought it back.
    dialog->CompleteVideoAd(false);
    Step();
    EXPECT_EQ(GameSaveData::GetHavePoint(), 40 + PRICE);
    EXPECT_TRUE(AudioManager::Instance()->IsBgmPlaying(Bgm::ONLINE_MENU));
}

}  // namespace
}  // namespace brisken
