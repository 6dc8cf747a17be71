/*
 * Drives the stage selection through its buttons, drags and back key, and checks pages, locks,
 * points and stored choices. The pages are numbered from 0: one for each area and a last one, at
 * GetAreaNum(), that announces more. Cases that need clears or points save them before they enter
 * the selection. The screen-size fixture at the end works on pixels instead, by comparing two
 * captures.
 */
#include <fmt/core.h>

#include "challenge/ChallengeSelectAreaBase.h"
#include "challenge/ChallengeTest.h"
#include "challenge/Scene_ChallengeSelect.h"
#include "engine/render/Image.h"
#include "engine/ui/TouchArea.h"
#include "frame/DM.h"
#include "frame/scroll/ScrollManager.h"
#include "match/PointGetManager.h"

namespace brisken {
namespace {

using namespace GameSaveData;

class Scene_ChallengeSelectTest : public ChallengeTest {
protected:
    static Scene_ChallengeSelect& Screen() { return *Scene_ChallengeSelect::Instance(); }
    static int Page() { return Screen().GetScrollManager()->GetNowAnchorNo(); }
    // Fetched anew on each call, since a turn puts another page in the middle.
    static ChallengeSelectAreaBase& Center() { return *Screen().CenterPage(); }
    static bool IsLocked() { return Center().lockObj.IsActive(); }

    // Turns forward only and up to GetAreaNum(), past which there is no arrow. The wait lets the
    // page settle before its number is read again.
    void TurnTo(int page) {
        while (Page() < page) Play("tap ClickRightArrow\nwait 1");
    }
};

TEST_F(Scene_ChallengeSelectTest, TheSecondAreaOpensWithFourClearsOfTheFirstOrWhenBought) {
    struct Case {
        std::initializer_list<int> firstAreaClears;
        bool isBought, isOpen;
    };
    // Three clears are one short and four are enough, even with a gap as in 0, 1, 2, 5; a purchase
    // opens the area without clears.
    const Case cases[] = {
        {{}, false, false},
        {{0, 2, 5}, false, false},
        {{0, 1, 2, 5}, false, true},
        {{}, true, true},
    };
    for (const auto& [clears, isBought, isOpen] : cases) {
        SCOPED_TRACE(testing::Message() << clears.size() << " clears, bought " << isBought);
        // The cases share one running game, so the clears and purchases of the one before have to
        // go.
        Prefs::DeleteAll();
        SetClears(0, clears);
        if (isBought) ChallengeSelectAreaBase::SetUnlockChallenge(1);
        EnterSelection();
        EXPECT_FALSE(IsLocked()) << "the first area is never locked";
        for (int stage = 0; stage < 6; ++stage) {
            EXPECT_EQ(Center().clearMark[stage].IsActive(), std::ranges::count(clears, stage) == 1) << stage;
        }
        TurnTo(1);
        EXPECT_EQ(IsLocked(), !isOpen);
        EXPECT_TRUE(screen_reader::ShowsText("エリア2"));
        // The selection reopens on the page it was left at, so it is turned back to 0 first; the
        // next case would otherwise start on the second area.
        Play("tap ClickLeftArrow\nwait 1\nback\nuntil scene TITLE");
    }
}

TEST_F(Scene_ChallengeSelectTest, TheArrowsStopAtTheFirstAreaAndAtThePageThatAnnouncesMore) {
    EnterSelection();
    const int areas = ChallengeStageData::Instance()->GetAreaNum();
    EXPECT_FALSE(Screen().leftArrow.IsActive());
    TurnTo(areas);
    EXPECT_EQ(Page(), areas);
    EXPECT_TRUE(Center().comingSoonPage.IsActive());
    EXPECT_FALSE(Center().normalPage.IsActive());
    EXPECT_FALSE(Screen().rightArrow.IsActive());
    EXPECT_TRUE(Screen().leftArrow.IsActive());
    Play("tap ClickLeftArrow\nwait 1");
    EXPECT_EQ(Page(), areas - 1);
    EXPECT_TRUE(Center().normalPage.IsActive());
}

TEST_F(Scene_ChallengeSelectTest, AStageButtonStoresTheChoiceOnlyWhenTheStageCanBeBuilt) {
    // Four clears open the second area, so that further down it is the missing template, not the
    // lock, that stops the tap.
    SetClears(0, {0, 1, 2, 3});
    EnterSelection();
    Play("tap ClickStageButton(4)\nuntil scene CHALLENGE");
    EXPECT_EQ(GetSelectChallengeAreaNo(), 0);
    EXPECT_EQ(GetSelectChallengeStageNo(), 4);

    // A stage whose template is missing: an empty picture, and a button that leads nowhere.
    Templates::Register("Stage/Area1/HitTheRuler", {});
    EnterSelection();
    TurnTo(1);
    EXPECT_FALSE(IsLocked());
    Play("tap ClickStageButton(2)\nwait 1");
    EXPECT_EQ(SettledScene(), "CHALLENGE_SELECT");
    // A stored choice would have made this 1.
    EXPECT_EQ(GetSelectChallengeAreaNo(), 0);
    Play("back\nuntil scene TITLE");
}

TEST_F(Scene_ChallengeSelectTest, ExactlyTheAreasPriceBuysItAndLeavesNothing) {
    SetHavePoint(ChallengeSelectAreaBase::CHALLENGE_UNLOCK_POINT);
    EnterSelection();
    TurnTo(1);
    // The wait ends while the lock still shakes: the points are gone and the purchase is stored
    // before the page opens.
    Play("tap ClickLockButton\nuntil text \"2000Pを消費してエリア\"\ntap \"はい\"\nwait 0.7");
    EXPECT_EQ(GetHavePoint(), 0);
    EXPECT_TRUE(ChallengeSelectAreaBase::IsUnlockChallenge(1));
    EXPECT_TRUE(Center().IsPlayingUnlockAnim());

    // While the lock shakes, neither the back key nor a drag nor an arrow does anything.
    Play("back\ndrag 600 700 100 700 10\nwait 0.3");
    EXPECT_EQ(Screen().leftArrow.IsActive(), true);
    // Called directly, so that the handler itself has to refuse; page 1 would otherwise turn to 0.
    Screen().ClickLeftArrow();
    Play("wait 0.3");
    EXPECT_EQ(Page(), 1);
    EXPECT_EQ(screen_reader::SceneName(), "CHALLENGE_SELECT");
    EXPECT_TRUE(IsLocked());

    Play("wait 1");
    EXPECT_FALSE(Center().IsPlayingUnlockAnim());
    EXPECT_FALSE(IsLocked());
    Play("tap ClickLeftArrow\nwait 1");
    EXPECT_EQ(Page(), 0);
}

TEST_F(Scene_ChallengeSelectTest, WithoutThePriceTheLockOffersPointsAndTakesNothing) {
    // One point short. Both answers are tried: no closes the offer, yes opens the points dialog,
    // and neither changes the balance.
    SetHavePoint(ChallengeSelectAreaBase::CHALLENGE_UNLOCK_POINT - 1);
    EnterSelection();
    TurnTo(1);
    Play("tap ClickLockButton\nuntil text \"ポイントが足りません\"\ntap \"いいえ\"\nwait 0.6");
    EXPECT_FALSE(PointGetManager::Instance()->IsOpenDialog());
    Play("tap ClickLockButton\nuntil text \"ポイントが足りません\"\ntap \"はい\"\nwait 1");
    EXPECT_TRUE(PointGetManager::Instance()->IsOpenDialog());
    EXPECT_EQ(GetHavePoint(), ChallengeSelectAreaBase::CHALLENGE_UNLOCK_POINT - 1);
    EXPECT_FALSE(ChallengeSelectAreaBase::IsUnlockChallenge(1));
    EXPECT_TRUE(IsLocked());
}

TEST_F(Scene_ChallengeSelectTest, DecliningThePurchaseSpendsNothingAndFreesThePage) {
    SetHavePoint(5000);
    EnterSelection();
    TurnTo(1);
    // The second pass starts with a tap on the same lock, which works only if the first answer
    // closed its dialog.
    for (const char* decline : {"tap \"いいえ\"", "back"}) {
        SCOPED_TRACE(decline);
        Play(fmt::format("tap ClickLockButton\nuntil text \"を解放しますか？\"\n{}\nwait 0.6", decline));
        EXPECT_EQ(GetHavePoint(), 5000);
        EXPECT_FALSE(Center().IsPlayingUnlockAnim());
        EXPECT_TRUE(IsLocked());
    }
    Play("tap ClickLeftArrow\nwait 1");
    EXPECT_EQ(Page(), 0);
}

TEST_F(Scene_ChallengeSelectTest, AnOpenDialogStopsThePagesFromBeingDragged) {
    SetHavePoint(5000);
    EnterSelection();
    TurnTo(1);
    Play("tap ClickLockButton\nuntil text \"を解放しますか？\"\ndrag 700 300 50 300 10\nwait 1");
    EXPECT_EQ(Page(), 1);
    // The same drag turns the page once the dialog is closed, which shows that the dialog held it
    // back before.
    Play("back\nwait 0.6\ndrag 700 300 50 300 10\nwait 1");
    EXPECT_EQ(Page(), 2);
}

// The slot is kept, and so is the page: leaving it while the lock shakes must not leave it dead.
TEST_F(Scene_ChallengeSelectTest, AnUnlockEndsEvenIfTheScreenIsLeftMeanwhile) {
    SetHavePoint(5000);
    // Gives the second area's page a mark to show after the return.
    SetClears(1, {0});
    EnterSelection();
    TurnTo(1);
    Play("tap ClickLockButton\nuntil text \"を解放しますか？\"\ntap \"はい\"\nwait 0.7");
    // Left by a direct call, because the back key does nothing while the lock shakes.
    SceneManager::Instance()->NextScene(SceneType::TITLE);
    Play("until scene TITLE\nwait 2");
    EnterSelection();
    EXPECT_EQ(Page(), 1);
    EXPECT_FALSE(Center().IsPlayingUnlockAnim());
    EXPECT_FALSE(IsLocked());
    EXPECT_TRUE(Center().clearMark[0].IsActive());
    // 5000 less the price of 2000: charged once, though the screen was left during the animation.
    EXPECT_EQ(GetHavePoint(), 3000);
    // Turning the page and starting a stage show that the screen takes input again.
    Play("drag 150 700 600 700 10\nwait 1");
    EXPECT_EQ(Page(), 0);
    Play("tap ClickStageButton(1)\nuntil scene CHALLENGE");
}

TEST_F(Scene_ChallengeSelectTest, TheBackKeyLeadsToTheTitle) {
    EnterSelection();
    Play("back\nuntil scene TITLE");
    EnterSelection();
    Play("tap ClickReturnButton\nuntil scene TITLE");
}

struct ScreenSize {
    int width, height;
};

class Scene_ChallengeSelectScreensTest : public Scene_ChallengeSelectTest,
                                         public testing::WithParamInterface<ScreenSize> {
protected:
    Scene_ChallengeSelectScreensTest() {
        options.screenWidth = GetParam().width;
        options.screenHeight = GetParam().height;
    }

    // The pixels within a round button's reach that change when `over` is hidden.
    static int PixelsCoveredBy(Node over, Node button) {
        const Ref<TouchArea> area = button.GetInChildren<TouchArea>();
        // Nothing is stepped between the two captures, so that they differ by `over` alone.
        const Image shown = CaptureScreen();
        over.SetActive(false);
        const Image hidden = CaptureScreen();
        over.SetActive(true);
        const Vec2 middle = Vec2(area->node.ToWorld(At(area->center)));
        const Vec2 center = screen_reader::LayoutToPixels(middle);
        // Half the area's width is mapped as a second point and measured in pixels, so the radius
        // follows the screen's scale.
        const float radius = screen_reader::LayoutToPixels(middle + Vec2(area->size.x / 2, 0)).x - center.x;
        constexpr int SAME = 8;  // of 255 in a channel
        int covered = 0;
        for (int y = 0; y < shown.height; ++y) {
            for (int x = 0; x < shown.width; ++x) {
                // The rows of an image run down from the top, the screen's pixels up from the bottom.
                if (math::Length(Vec2(x, shown.height - 1 - y) - center) > radius) continue;
                const uint8_t *a = shown.At(x, y), *b = hidden.At(x, y);
                for (int channel = 0; channel < 3; ++channel) {
                    // A difference of 8 still counts as equal, 9 doesn't. The break keeps a pixel
                    // that differs in several channels from being counted more than once.
                    if (std::abs(a[channel] - b[channel]) > SAME) {
                        ++covered;
                        break;
                    }
                }
            }
        }
        return covered;
    }
};

// The page that announces more areas leaves the arrow back to the last area whole.
TEST_P(Scene_ChallengeSelectScreensTest, TheLastPageLeavesItsArrowWhole) {
    EnterSelection();
    TurnTo(ChallengeStageData::Instance()->GetAreaNum());
    StepSeconds(1);
    // Both must be visible: a hidden page would cover 0 pixels and pass without proof.
    ASSERT_TRUE(Center().comingSoonPage.IsActive());
    ASSERT_TRUE(Screen().leftArrow.IsActive());
    EXPECT_EQ(PixelsCoveredBy(Center().comingSoonPage, Screen().leftArrow), 0);
}

INSTANTIATE_TEST_SUITE_P(Screens, Scene_ChallengeSelectScreensTest,
                         testing::Values(ScreenSize{750, 1334}, ScreenSize{1080, 2340}, ScreenSize{768, 1024}),
                         [](const testing::TestParamInfo<ScreenSize>& size) {
                             return fmt::format("{}x{}", size.param.width, size.param.height);
                         });

}  // namespace
}  // namespace brisken
