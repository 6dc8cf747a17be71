/*
 * Plays through the ad hub on simulated networks and checks when ads appear, what replaces what,
 * and what videos and offers pay. A test sets a network's condition to Working, Failing or
 * Unready, calls the hub or taps through a script, and lets frames pass. Results arrive by
 * callback and are gathered in two lists, so a payout that came twice would show as an extra
 * entry. Counters and balances live in Prefs, which some tests set beforehand or read back.
 */
#include "engine/Engine.h"
#include "engine/core/Time.h"
#include "engine/ui/Sprite.h"
#include "match/PointGetManager.h"
#include "promotion/NativeAdManager.h"
#include "promotion/PromotionTest.h"

namespace brisken {
namespace {

using screen_reader::ShowsText;
using testing::ElementsAre;
using testing::IsEmpty;

class AdManagerTest : public PromotionTest {
protected:
    void PlayVideo() {
        Hub().PlayVideoAds([this](bool success) { outcomes.push_back(success); });
    }
    void Poll() {
        Hub().GetRewardPoint([this](int points) { payouts.push_back(points); });
    }
    // Asks once before each frame, so a balance that was paid out repeatedly would be caught.
    void PollFor(int frames) {
        for (int i = 0; i < frames; ++i) {
            Poll();
            Step();
        }
    }
    // Picks one offer by its index and closes the wall; the points are only collected by polling
    // afterwards.
    void TakeOffer(int offer) {
        Hub().ShowOfferWall();
        Play("tap ClickOffer(" + std::to_string(offer) + ")\ntap ClickClose\nwait 0.1");
    }

    // The outcomes are kept as numbers, with 1 for success and 0 for failure.
    std::vector<int> outcomes, payouts;
};

TEST_F(AdManagerTest, EveryEighthRequestShowsTheInterstitialWhichKeepsTheBackKey) {
    for (int i = 0; i < 7; ++i) Hub().ShowFullScreen();
    EXPECT_FALSE(Ads().display.IsOnScreen(Unit::Interstitial));
    Hub().ShowFullScreen();
    EXPECT_TRUE(Ads().display.IsOnScreen(Unit::Interstitial));
    EXPECT_EQ(Prefs::GetInt("DEFINE_SKIP_AD"), 0);

    int backKeys = 0;
    // Counts the presses that get through to the scene. The interstitial must use up the key
    // itself, so the count stays at 0.
    SceneManager::Instance()->AddNowLayerCloseCallBack([&backKeys](LayerCloseType) { ++backKeys; });
    Play("wait 0.1\nback\nwait 0.1");
    EXPECT_FALSE(Ads().display.IsOnScreen(Unit::Interstitial));
    EXPECT_EQ(backKeys, 0);

    // The first seven requests bring the counter from 0 to 7. The other three try to show an ad
    // and fail, and the counter must stay at 7 and not start over.
    Ads().display.condition = Condition::Failing;
    for (int i = 0; i < 10; ++i, Step()) Hub().ShowFullScreen();
    EXPECT_EQ(Prefs::GetInt("DEFINE_SKIP_AD"), 7);
    Ads().display.condition = Condition::Working;
    // With the counter still at 7 an ad comes within two requests, where a counter that had
    // started over would need eight.
    for (int i = 0; i < 2; ++i, Step()) Hub().ShowFullScreen();
    Play("tap ClickClose");
    EXPECT_FALSE(Ads().display.IsOnScreen(Unit::Interstitial));
}

TEST_F(AdManagerTest, TheTopBannerFirstComesASecondLateAndFillsASlimScreen) {
    Hub().ShowBanner(AdManager::BANNER_POS::TOP, true);
    // Not there after 0.9 s but there after 1.1 s, which brackets the delay of one second.
    StepSeconds(0.9f);
    EXPECT_FALSE(Ads().popUp.IsTopBannerOnScreen());
    StepSeconds(0.2f);
    ASSERT_TRUE(Ads().popUp.IsTopBannerOnScreen());
    EXPECT_TRUE(Ads().popUp.TopBanner()->isSizeAdjusted);
    EXPECT_FALSE(AdManager::IsVerticallyLongAspectRatio(1, 2));
    LeaveTitle();
    EXPECT_FALSE(Ads().popUp.IsTopBannerOnScreen());
}

TEST_F(AdManagerTest, ASlotPrefersTheRectangleWhichReplacesTheBanner) {
    Hub().ShowNativeAd(2, true);
    EXPECT_TRUE(Ads().display.IsOnScreen(Unit::BottomRectangle));
    EXPECT_FALSE(Ads().display.IsOnScreen(Unit::BottomBanner));
    EXPECT_FALSE(Hub().IsShowNativeAd(2));

    // The same slot is asked again with other arguments, and the rectangle must give way before
    // the banner returns.
    Hub().ShowNativeAd(2, false, true);
    EXPECT_FALSE(Ads().display.IsOnScreen(Unit::BottomRectangle));
    EXPECT_TRUE(Ads().display.IsOnScreen(Unit::BottomBanner));
}

TEST_F(AdManagerTest, OfflineOnlyHouseAdsShow) {
    // The option takes effect with the restart.
    options.isOffline = true;
    Restart();
    LeaveTitle();
    // True sets the cool-down aside, as the cool-down test shows, so the refusal here comes from
    // being offline.
    EXPECT_FALSE(Hub().IsCanPlayVideoAds(true));
    EXPECT_FALSE(Ads().display.IsOnScreen(Unit::BottomBanner));

    House().SetShowNativeData(",14,");
    Hub().ShowNativeAd(2, true);
    EXPECT_TRUE(ShowsText("【おにぎりずもう】トントン"));
    Play("tap ClickAdButton");
    EXPECT_THAT(Links(), ElementsAre(testing::EndsWith("?id=com.example.quorvel.riceball")));
}

TEST_F(AdManagerTest, TheLoadingPanelStartsOnlyOnceItsGaugeIsFull) {
    int starts = 0;
    Hub().ShowNativeAd(0, true);
    Hub().NativeLoadStart([&starts] { ++starts; });
    const Ref<NativeAdManager> panel = Hub().nativePanels[0];
    EXPECT_TRUE(Ads().display.IsOnScreen(Unit::TopRectangle));

    const auto before = screen_reader::VisibleTexts();
    // The taps change the tip and take about a second and a half, in which the gauge has moved but
    // is not yet full.
    Play("tap ClickTips\nwait 1\ntap 375 187\nwait 0.5");
    EXPECT_NE(screen_reader::VisibleTexts(), before);
    EXPECT_THAT(panel->gaugeTex->fillAmount, testing::AllOf(testing::Gt(0), testing::Lt(1)));
    EXPECT_EQ(starts, 0);

    // The start button's text comes only with the full gauge, and the callback still waits for the
    // tap.
    Play("until text \"スタート\" 4");
    EXPECT_EQ(panel->gaugeTex->fillAmount, 1);
    Play("tap ClickStart");
    EXPECT_EQ(starts, 1);
    EXPECT_FALSE(Hub().IsShowNativeAd(0));
    EXPECT_FALSE(Ads().display.IsOnScreen(Unit::TopRectangle));
    EXPECT_TRUE(Ads().display.IsOnScreen(Unit::BottomBanner));
}

TEST_F(AdManagerTest, AFinishedVideoStartsACoolDownThatOutlastsARestart) {
    PlayVideo();
    // Nothing is reported after 4.8 s, and success is after 5.2 s, so the video runs for about
    // five seconds.
    StepSeconds(4.8f);
    EXPECT_THAT(outcomes, IsEmpty());
    StepSeconds(0.4f);
    EXPECT_THAT(outcomes, ElementsAre(true));

    // The restarted game begins 30 s later, as if it had been closed for that long; this time must
    // count towards the cool-down.
    options.clock = Time::UtcNow().AddSeconds(30);
    const DateTime finished = Time::UtcNow();
    Restart();
    LeaveTitle();
    // Steps to 59 s after the video, whatever the restart and the title took. If 34 s have gone
    // by, 25 are left to step. The video is still refused then and allowed one second later.
    StepSeconds(static_cast<float>(59 - (Time::UtcNow() - finished).TotalSeconds()));
    EXPECT_FALSE(Hub().IsCanPlayVideoAds());
    EXPECT_TRUE(Hub().IsCanPlayVideoAds(true));
    StepSeconds(1);
    EXPECT_TRUE(Hub().IsCanPlayVideoAds());
    EXPECT_EQ(Prefs::GetInt("MOVIE_AD_FLG"), 0);
}

TEST_F(AdManagerTest, SkippedAndFailedVideosPayNothingOnEitherNetwork) {
    PlayVideo();
    Play("tap ClickSkip\nwait 0.1");
    // The first network has nothing ready after the skipped video, so the next one has to come
    // from the second network.
    ASSERT_FALSE(Ads().videoA.IsReady());
    PlayVideo();
    Play("wait 1\nback\nwait 0.1");
    Ads().videoB.condition = Condition::Failing;
    PlayVideo();
    StepSeconds(6);
    EXPECT_THAT(outcomes, ElementsAre(false, false, false));
    // A video that paid nothing must not start the cool-down.
    EXPECT_TRUE(Hub().IsCanPlayElapsedTime());

    Ads().videoB.condition = Condition::Unready;
    EXPECT_FALSE(Hub().IsCanPlayVideoAds());
}

TEST_F(AdManagerTest, AVideoLeftUnreportedAfterAPauseFailsOnce) {
    PlayVideo();
    Engine::Get().SetPaused(true);
    Engine::Get().SetPaused(false);
    // Six seconds are longer than the video, so a late report would appear as a second outcome.
    StepSeconds(6);
    EXPECT_THAT(outcomes, ElementsAre(false));
}

TEST_F(AdManagerTest, TheOfferWallPaysEveryBalanceButTheFirstOnce) {
    TakeOffer(0);
    PollFor(10);
    // The first balance ever seen is not paid, even after ten polls.
    EXPECT_THAT(payouts, IsEmpty());
    TakeOffer(1);
    // Eleven polls in all, yet the 50 points are paid once.
    Poll();
    PollFor(10);
    EXPECT_THAT(payouts, ElementsAre(50));
}

TEST_F(AdManagerTest, AFailedSpendPaysNothingAndIsTriedAgain) {
    // With this set, the first balance counts and is paid like a later one.
    Prefs::SetInt("PREF_OFFERWALL_POINT_IGNORE", 1);
    TakeOffer(2);
    PollFor(1);
    // The network breaks down after the first poll, when the points have been asked for but not
    // yet paid out.
    Ads().offerWall.condition = Condition::Failing;
    Step(5);
    EXPECT_THAT(payouts, IsEmpty());
    Ads().offerWall.condition = Condition::Working;
    PollFor(10);
    EXPECT_THAT(payouts, ElementsAre(80));
}

TEST_F(AdManagerTest, ThePointsDialogEarnsFromAVideoAndFromTheWall) {
    Prefs::SetInt("PREF_OFFERWALL_POINT_IGNORE", 1);
    GameSaveData::SetHavePoint(0);
    PointGetManager::Instance()->OpenDialog();
    Play("wait 1\ntap ClickMovieAdButton\ntap ClickSkip\nwait 2");
    EXPECT_EQ(GameSaveData::GetHavePoint(), 0);
    // The wait after the payment leaves time for a second one, which the next check of the points
    // would reveal.
    Play("tap ClickMovieAdButton\nuntil pref HAVE_POINT 100 6\nwait 4");
    Play("tap ClickRewardButton\ntap ClickOffer(0)\nwait 3");
    // The offer is taken but the wall is still open, so the points have not moved; closing it adds
    // the 30.
    EXPECT_EQ(GameSaveData::GetHavePoint(), 100);
    Play("tap ClickClose\nuntil pref HAVE_POINT 130 2\nwait 5");
    EXPECT_EQ(GameSaveData::GetHavePoint(), 130);
}

}  // namespace
}  // namespace brisken
