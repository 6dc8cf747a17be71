/*
 * Drives scene changes, popups, letterboxed cameras and the wipe between screens through the
 * frame-by-frame test driver, and checks what remains once each has ended. Most cases go through
 * the scene manager returned by Slots(), whose stack of layers decides who gets the back key: a
 * popup or callback puts a layer on, and closing takes it off. Changes and popups run over many
 * frames, so a test starts one, steps or waits, and then looks at the layer count, the time scale
 * or the recorded calls.
 */
#include "engine/Engine.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "frame/FrameTest.h"
#include "frame/GlobalCameraManager.h"
#include "frame/GlobalViewport.h"
#include "frame/LoadingObject.h"
#include "frame/SimpleDialogBase.h"
#include "frame/StateBaseClass.h"
#include "frame/TransFade.h"

namespace brisken {
namespace {

using SceneManagerTest = FrameTest;

TEST_F(SceneManagerTest, KeptSlotsAreReusedAndReloadSlotsRebuiltBehindTheLoadingPicture) {
    int keptBuilds = 0, reloadBuilds = 0;
    Templates::Register("Scene_Gacha", [&](Node) { ++keptBuilds; });
    Templates::Register("Scene_Tutorial", [&](Node) { ++reloadBuilds; });

    // Entering GACHA twice builds it once, while the three entries to TUTORIAL build it three
    // times. The last row goes from TUTORIAL to itself: the slot is rebuilt, yet no picture is
    // expected.
    const std::pair<SceneType, bool> changes[] = {{SceneType::GACHA, true},
                                                  {SceneType::TUTORIAL, true},
                                                  {SceneType::GACHA, false},
                                                  {SceneType::TUTORIAL, true},
                                                  {SceneType::TUTORIAL, false}};
    for (const auto& [scene, showsPicture] : changes) {
        bool sawPicture = false;
        // The picture may come and go within the change, so its state is gathered on every frame
        // until the fade flag drops; a look at the end alone would miss it.
        for (Slots().NextScene(scene); Slots().GetFadeFlg(); Step())
            sawPicture |= Slots().mLoadingManager->mLoading.IsActive();
        EXPECT_EQ(sawPicture, showsPicture);
        EXPECT_TRUE(Slots().GetSceneObject(scene).IsActive());
    }
    EXPECT_EQ(keptBuilds, 1);
    EXPECT_EQ(reloadBuilds, 3);
    EXPECT_FALSE(Slots().GetSceneObject(SceneType::GACHA).IsActive());
    // The last change left TUTORIAL for TUTORIAL, so the previous scene is the same as the current
    // one.
    EXPECT_TRUE(Slots().CheckPrevScene(SceneType::TUTORIAL));
}

TEST_F(SceneManagerTest, AChangeStopsTheGameAndItsInputAndLeavesNothingBehind) {
    Slots().AddNowLayerCloseCallBack([this](LayerCloseType) { calls.push_back("closed"); });
    // A gravity unlike the usual one makes it visible that the change puts -9.81 back.
    Physics::SetGravity({0, -30, 0});
    Slots().NextScene(SceneType::CLUB_SELECT);
    // A second request and the back key both arrive while the first change is running. Neither may
    // count: CLUB_SELECT is still reached, and the layer's callback is not called although its
    // layer is dropped.
    Slots().NextScene(SceneType::TITLE);
    driver->Back();
    EXPECT_EQ(Time::Scale(), 0);

    driver->WaitForScene("CLUB_SELECT");
    EXPECT_THAT(calls, testing::IsEmpty());
    EXPECT_EQ(Slots().LayerCount(), 0);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FLOAT_EQ(Physics::Gravity().y, -9.81f);

    // With no layer left, neither the back key nor a further close may push the count below zero.
    driver->Back();
    Slots().CloseComplete();
    EXPECT_EQ(Slots().LayerCount(), 0);
}

TEST_F(GameTest, EverySlotHasItsScreen) {
    for (const char* name : SceneManager::LOAD_SCENE_NAME) EXPECT_TRUE(Templates::Find(name)) << name;
}

TEST_F(SceneManagerTest, APopupHoldsTheTopLayerUntilItHasClosedAlsoWhilePaused) {
    const auto popup = page.Add<SimpleDialogBase>();
    popup->backGround = kit::Backdrop(page);
    popup->dialog = kit::Panel(page, {});
    popup->dialog.SetActive(false);
    popup->OnCloseComplete = Note("closed");
    // The pause is set before opening, so the popup's own movement has to run on while the game
    // stands still.
    StateBaseClass::SetPauseFlg(PAUSE_LEVEL::GAME);

    popup->Open();
    // Opening an already opening popup must not add a second layer, or one close would leave the
    // other behind and block what lies below.
    popup->Open();
    Play("back\nwait 1.2");
    EXPECT_TRUE(popup->IsBtnActive()) << "the back key does nothing while it opens";
    EXPECT_EQ(Slots().LayerCount(), 1);
    EXPECT_FLOAT_EQ(popup->backGround->ColorA(), 0.5f);

    Play("back\nwait 0.6");
    EXPECT_THAT(calls, testing::ElementsAre("closed"));
    EXPECT_EQ(Slots().LayerCount(), 0);
    EXPECT_FALSE(popup->backGround->node.IsActive());
}

// A stage's result can come up while the options' panel is still shrinking away; the panel's end must not take the
// result's layer, or every button of the result would wait for a layer that no longer exists.
TEST_F(SceneManagerTest, APopupThatEndsClosingUnderALaterLayerTakesOnlyItsOwnOff) {
    const auto popup = page.Add<SimpleDialogBase>();
    popup->dialog = kit::Panel(page, {});
    popup->dialog.SetActive(false);
    popup->OnCloseComplete = Note("closed");

    popup->Open();
    Play("wait 1.2");
    popup->ClickReturnButton();
    // This layer goes on top while the popup is still shrinking, so the popup's end has to remove
    // its own layer from beneath it instead of simply taking the topmost.
    Slots().AddNowLayerCloseCallBack([this](LayerCloseType) { calls.push_back("later"); });
    Play("wait 0.6");
    EXPECT_THAT(calls, testing::ElementsAre("closed"));
    EXPECT_EQ(Slots().LayerCount(), 1);

    // The remaining layer must still own the back key, which shows that its callback survived and
    // not just the count.
    Play("back");
    EXPECT_THAT(calls, testing::ElementsAre("closed", "later"));
}

TEST_F(SceneManagerTest, CamerasKeepToTheLetterboxAcrossResizesAlsoWhenHiddenMeanwhile) {
    const Ref<Camera> shown = page.AddChild("Shown").Add<Camera>(), hidden = page.AddChild("Hidden").Add<Camera>();
    shown->node.Add<GlobalViewport>();
    GlobalCameraManager::Instance()->SetCameraGlobalRect(hidden);

    // The rectangles are shares of the screen for a layout 1334 units high and 750 to 1000 wide.
    // On the square screen 1000 / 1334 gives a width of 0.7496, with half the rest, 0.1252, on the
    // left. At 750 by 1600 the height is 1334 / 1600 = 0.8338. The last row fills the screen
    // again, so earlier bars have to disappear.
    const struct {
        int width, height;
        float visibleWidth;
        Rect viewport;
    } screens[] = {{1440, 1440, 1000, {0.1252f, 0, 0.7496f, 1}},
                   {750, 1600, 750, {0, 0.0831f, 1, 0.8338f}},
                   {1080, 1920, 750, {0, 0, 1, 1}}};
    for (const auto& screen : screens) {
        // The hidden camera is off during the resize and must catch up with the new size when it
        // is switched on.
        hidden->node.SetActive(false);
        Engine::Get().Resize(screen.width, screen.height);
        hidden->node.SetActive(true);
        EXPECT_EQ(GlobalCameraManager::Instance()->GetWindowWidth(), screen.visibleWidth);
        for (const Ref<Camera>& camera : {shown, hidden, Camera::Main2D()}) {
            for (const auto side : {&Rect::x, &Rect::y, &Rect::width, &Rect::height}) {
                EXPECT_NEAR(camera->viewport.*side, screen.viewport.*side, 1e-3);
            }
        }
    }
}

TEST_F(SceneManagerTest, TheTransitionBlocksWhileItCoversAndIsGoneAfterItsWipe) {
    // Gives the overlay something to cover; without a button the count could not fall.
    kit::Button(page, {});
    const Node overlay = Node::Find("TransFade");
    const size_t buttons = screen_reader::TappableButtons().size();
    overlay.Get<TransFade>()->FadeIn(0.5f);
    // Half of the half-second fade has passed, hence the alpha near 0.5, and touches are already
    // blocked at this point.
    StepSeconds(0.25f);
    EXPECT_LT(screen_reader::TappableButtons().size(), buttons);
    EXPECT_NEAR(overlay.GetInChildren<Sprite>()->GetAlpha(), 0.5f, 0.05f);

    overlay.Get<TransFade>()->FadeOut(0.5f);
    StepSeconds(0.6f);
    EXPECT_EQ(screen_reader::TappableButtons().size(), buttons);
    EXPECT_FALSE(overlay.GetInChildren<Sprite>()->IsEnabled());
}

TEST(LoadingObjectTest, PicturesComeInTheirShares) {
    std::array<int, 5> shares{};
    // Runs through all hundred possible draws, so the shares are exact percentages (71 + 10 + 5 +
    // 3 + 11 = 100). The checked at() also fails the test if a picture number lies outside 0 to 4.
    for (int draw = 0; draw < 100; ++draw) ++shares.at(LoadingObject::PictureNo(draw));
    EXPECT_THAT(shares, testing::ElementsAre(71, 10, 5, 3, 11));
}

}  // namespace
}  // namespace brisken
