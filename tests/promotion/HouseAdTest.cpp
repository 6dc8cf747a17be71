/*
 * Checks the promotion of the publisher's own titles: the table of titles, the recommendation
 * picked from it, and the prompts and dialogs that link out. Tests set the values that a server
 * would send, or tap through a dialog, and then look at the pictures chosen and at Links(), which
 * lists the addresses opened so far. The prompts depend on counters and flags kept in Prefs, so
 * the number and order of calls within a test matter.
 */
#include "engine/Engine.h"
#include "engine/ui/Sprite.h"
#include "promotion/AppQuitDialog.h"
#include "promotion/GrombleCollaboDialog.h"
#include "promotion/PromotionTest.h"
#include "promotion/ReviewDialog.h"

namespace brisken {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using HouseAdTest = PromotionTest;

TEST_F(HouseAdTest, EveryRowHasItsPicturesAndItsOwnLink) {
    std::set<std::string> links;
    for (const AppData& app : House().appDataList) {
        // A row may leave a picture out, but one that it names must exist.
        for (const std::string& picture : {app.iconTex, app.nativeAdTex})
            EXPECT_TRUE(picture.empty() || pictures::Exists(picture)) << picture;
        // insert reports false for a link that is already in the set, so two rows with the same
        // address fail here.
        EXPECT_TRUE(links.insert(app.GetUrl()).second) << app.appName;
    }
}

TEST_F(HouseAdTest, WhateverTheServerSendsGivesAUsableRecommendation) {
    const Node holder = Node::Create("Recommend");
    const Ref<Sprite> text = AddSprite(holder, ""), icon = AddSprite(holder, "");
    // Stores the numbers and lists as if they had been received, refreshes the two sprites and
    // returns the icon's picture. Both lists get the same text.
    const auto recommend = [&](int app, int native, const char* list) {
        House().showRecommendAppNo = app;
        House().showRecommendNativeNo = native;
        House().showRecommendTextNo = 7;
        House().SetShowAppData(list);
        House().SetShowNativeData(list);
        House().UpdateRecommendApp(text, icon);
        return icon->Picture();
    };
    EXPECT_EQ(recommend(-1, -1, ",9,"), "ad_icon_milk");
    EXPECT_EQ(recommend(-2, 8, ",9,"), "ad_icon_plane");
    EXPECT_EQ(recommend(12, -1, ",9,"), "ad_icon_quillet");
    // The text number was set to 7 and yet the picture is number 0.
    EXPECT_EQ(text->Picture(), "text_recommend_0");
    // The panel shows another title than the icon; the recommended title is the icon's.
    House().OpenRecommendAppStore();
    EXPECT_THAT(Links(), ElementsAre(EndsWith(".quillet")));
    EXPECT_EQ(House().GetAppUrl(HouseAdManager::HouseAdType::MAX), Links().back());

    // Row 22 has a panel picture but is not for random panels, and row 25 is this game.
    for (const char* list : {",22,", ",12,", ",25,", ",99,", "nonsense"}) {
        // Five lists with six numbers each make 30 combinations. Whatever they hold, the icon must
        // exist, the panel's number must be valid, and a random pick must have a panel picture.
        for (int no : {-2, 3, 22, 25, 26, 9999}) {
            EXPECT_TRUE(pictures::Exists(recommend(no, no, list))) << list << no;
            EXPECT_TRUE(House().CheckNativeAd(House().showRecommendNativeNo));
            House().RandomSelectNativeHouseAdNo();
            EXPECT_NE(House().GetNativeHouseAdData().nativeAdTex, "");
        }
    }
}

TEST_F(HouseAdTest, ThePromptsTakeTurnsOnOneCounterUntilTheGameIsRated) {
    std::string prompts;
    for (int i = 0; i < 11; ++i) {
        ReviewDialog::Show();
        // One letter for each call: L for the panel that links to LINE, R for the review prompt
        // and a dot for neither.
        prompts += House().IsShowNative() ? 'L' : ReviewDialog::IsOpen() ? 'R' : '.';
        // An open panel would otherwise still be counted on the next call.
        if (House().IsShowNative()) Play("tap ClickClose");
    }
    // Of eleven calls the second and the sixth bring the panel, and the eleventh the review
    // prompt.
    EXPECT_EQ(prompts, ".L...L....R");

    Play("tap \"今すぐ評価\"\nuntil pref SAVE_REVIEW_FLG0 1");
    EXPECT_THAT(Links(), ElementsAre(Platform::GetSettings().androidStoreUrl));
    ReviewDialog::Show();
    EXPECT_EQ(Prefs::GetInt("SAVE_REVIEW_COUNT0"), 20);
}

TEST_F(HouseAdTest, ASceneChangeEndsTheReviewPrompt) {
    ReviewDialog::ShowDialog();
    StepSeconds(1);
    // Makes sure that the prompt had opened, or finding it closed after the scene change would
    // prove nothing.
    ASSERT_TRUE(ReviewDialog::IsOpen());
    SceneManager::Instance()->NextScene(SceneType::TORMUND);
    driver->WaitForScene("TORMUND");
    EXPECT_FALSE(ReviewDialog::IsOpen());
}

TEST_F(HouseAdTest, TheLineLinkPaysOnce) {
    const int before = GameSaveData::GetHavePoint();
    House().ShowLineFriendRegister();
    // The link is opened from two places, which gives two entries in Links(), but the 1000 points
    // are added once.
    Play("tap ClickAdButton\ntap NativeAdManager::ClickAd\ntap ClickClose\nuntil text \"1000P\" 2");
    EXPECT_EQ(Links().size(), 2u);
    EXPECT_EQ(GameSaveData::GetHavePoint(), before + 1000);
}

TEST_F(HouseAdTest, OnePressOfTheBackKeyOpensOrClosesTheQuitDialog) {
    SceneManager::Instance()->AddNowLayerCloseCallBack([](LayerCloseType) { Hub().ShowAppQuitDialog(); });
    // Each press must change the state exactly once. If the press that closes the dialog also
    // reached the callback, it would open again and the second round would fail. The last round
    // leaves it open for the quit button.
    for (bool isOpen : {true, false, true}) {
        Play("back\nwait 0.3");
        EXPECT_EQ(Hub().appQuitDialog->IsShow(), isOpen);
    }
    Play("tap ClickAppQuitBtn");
    EXPECT_TRUE(Engine::Get().IsQuitRequested());
}

TEST_F(HouseAdTest, TheCollaborationDialogLinksOutAndClosesOnceItHasOpened) {
    // Compared at the end, to show that the closed dialog leaves no layer behind.
    const int layers = screen_reader::LayerCount();
    const auto dialog =
        Instantiate(GrombleCollaboDialog::TEMPLATE, SceneManager::Instance()->node).Get<GrombleCollaboDialog>();
    // The first press of the back key comes while the dialog is still opening and must be ignored,
    // or the two link buttons could not be tapped. The second one closes it.
    Play("wait 0.1\nback\nwait 1\ntap ClickDLGromble\ntap ClickDLYarvik\nback\nwait 1");
    EXPECT_THAT(Links(), ElementsAre(EndsWith("gromble&hl=jp"), EndsWith("yarvik")));
    EXPECT_FALSE(dialog->IsOpen());
    EXPECT_EQ(screen_reader::LayerCount(), layers);
}

}  // namespace
}  // namespace brisken
