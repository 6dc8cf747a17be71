/*
 * Puts fingers on a screen twice the layout's size and checks how the touch manager and the touch
 * helper report them. The manager follows a single touch and the object under it, in layout units.
 * The helper sorts fingers by player, depending on the game mode, the number of computer players
 * and the pause level. Finger events take effect at the next step, so each is followed by one
 * before the result is read.
 */
#include "data/GameSaveData.h"
#include "frame/FrameTest.h"
#include "frame/StateBaseClass.h"
#include "frame/TouchHelper.h"

namespace brisken {
namespace {

using TOUCH_TYPE = TouchManager::TOUCH_TYPE;

class TouchTest : public FrameTest {
protected:
    // Twice the layout's size, so that pixels and units cannot be mistaken for each other.
    TouchTest() {
        options.screenWidth = 1500;
        options.screenHeight = 2668;
    }
};

TEST_F(TouchTest, AFingerIsFollowedFromDownToUp) {
    const TouchManager& touches = *TouchManager::Instance();
    // The target is 100 wide around x = 375 and so reaches from 325 to 425: the finger lands
    // beside it at 275 and is moved onto it.
    const Node target = kit::PictureButton(page, {.size = {100, 100}})->node;
    driver->FingerDown(0, {275, 667});
    Step();
    EXPECT_TRUE(touches.CheckTouchDown());
    EXPECT_FALSE(touches.GetHitObj().collider);

    driver->FingerMove(0, {375, 667});
    Step();
    driver->FingerUp(0);
    Step();
    EXPECT_TRUE(touches.CheckTouchUp() && touches.CheckHitObject(target));
    EXPECT_NEAR(touches.GetDeltaPos().x, 100, 0.01);

    // One frame after the lift the hit object and the current position are cleared, but the place
    // where the touch began stays readable.
    Step();
    EXPECT_FALSE(touches.CheckHitObject(target));
    EXPECT_EQ(touches.GetTouchPos(), math::ZERO);
    EXPECT_NEAR(touches.GetTouchPos(TOUCH_TYPE::DOWN).x, 275, 0.01);
}

TEST_F(TouchTest, TwoPeopleShareTheScreenByHalvesUntilTheGameIsPaused) {
    const TouchHelper& helper = *TouchHelper::Instance();
    driver->FingerDown(0, {100, 667});
    driver->FingerDown(1, {200, 660});
    Step();
    EXPECT_EQ(helper.CheckTouchNum(TouchHelper::BOTTOM), 2);

    // From here two people play, and the screen is split at half the layout's height, 667. The
    // finger at 667 counts for the top and the one at 660 for the bottom.
    GameSaveData::SetSelectMainGameMode(GameSaveData::MainGameMode::MULTI);
    GameSaveData::SetCpuNum(0);
    driver->FingerMove(1, {230, 660});
    Step();
    EXPECT_EQ(helper.CheckTouchNum(TouchHelper::BOTTOM), 1);
    EXPECT_NEAR(helper.GetDeltaPos(TouchHelper::BOTTOM).x, 30, 0.01);
    EXPECT_EQ(helper.GetDeltaPos(TouchHelper::TOP), math::ZERO);

    StateBaseClass::SetPauseFlg(PAUSE_LEVEL::ALL);
    EXPECT_TRUE(helper.CheckTouch(TouchHelper::TOP));
    // At this pause level the halves no longer apply, so nobody touches the top; at level ALL they
    // still did.
    StateBaseClass::SetPauseFlg(PAUSE_LEVEL::GAME);
    EXPECT_FALSE(helper.CheckTouch(TouchHelper::TOP));
    // The helper gives positions in pixels, 230 * 2 = 460, but its movements in layout units, 30
    // above.
    EXPECT_NEAR(helper.GetTouchPos(TouchHelper::BOTTOM).x, 460, 0.01);
}

// When an earlier finger lifts, a later one takes its number: its movement is still its own.
TEST_F(TouchTest, EachPlayersFingerMovesFromWhereItWasWhenTheOtherLifts) {
    const TouchHelper& helper = *TouchHelper::Instance();
    GameSaveData::SetSelectMainGameMode(GameSaveData::MainGameMode::MULTI);
    GameSaveData::SetCpuNum(0);
    for (const auto& [lifted, kept] :
         {std::pair{TouchHelper::BOTTOM, TouchHelper::TOP}, {TouchHelper::TOP, TouchHelper::BOTTOM}}) {
        SCOPED_TRACE(lifted);
        const Vec2 start[2] = {{300, 300}, {450, 1000}};
        // The finger to be lifted goes down first, so the kept one is the later and has its number
        // changed. Sides serve as finger ids and as indexes into the start positions.
        driver->FingerDown(lifted, start[lifted]);
        driver->FingerDown(kept, start[kept]);
        Step();
        driver->FingerUp(lifted);
        Step();
        driver->FingerMove(kept, start[kept] + Vec2(4, -8));
        Step();
        EXPECT_NEAR(helper.GetDeltaPos(kept).x, 4, 0.01);
        EXPECT_NEAR(helper.GetDeltaPos(kept).y, -8, 0.01);
        EXPECT_NEAR(helper.GetTouchPos(kept).y, (start[kept].y - 8) * 2, 0.01);
        driver->FingerUp(kept);
        // The second frame clears the lift itself, so the next pass starts without fingers.
        Step(2);
    }
}

TEST_F(TouchTest, OnlyAShortTouchIsATapAndItIsReportedOnce) {
    TouchHelper& helper = *TouchHelper::Instance();
    Play("tap 300 600");
    EXPECT_TRUE(helper.CheckTap(0));
    // Asking uses the tap up, so a second question gets no.
    EXPECT_FALSE(helper.CheckTap(0));
    // The drag ends where it began; only its duration tells it from a tap.
    Play("drag 300 600 300 600 20");
    EXPECT_FALSE(helper.CheckTap(0));
}

}  // namespace
}  // namespace brisken
