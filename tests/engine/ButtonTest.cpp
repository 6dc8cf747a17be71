/*
 * Drives a button the way a player does, with a finger put down and lifted through Input and
 * frames stepped in between. The fixture lays one touch area with a counting button in the middle
 * of the layout, and the tests change its scale, cover it or deactivate it part way through a
 * click. The last two tests leave the button aside and ask TouchArea directly which area a point
 * hits.
 */
#include "engine/ui/Button.h"

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/TouchArea.h"
#include "support/EngineTest.h"

namespace brisken {
namespace {

constexpr Vec2 ON = LAYOUT_CENTER, OFF{10, 10};

class ButtonTest : public EngineTest {
protected:
    ButtonTest() {
        Camera::Add2D(Node::Create("Cameras"));
        root.SetLayer(Layer::Ui);
        root.SetLocalPosition(At(LAYOUT_CENTER));
        button = AddArea()->node.Add<Button>();
        button->onClick = [this] { ++clicks; };
        Step();
    }

    Ref<TouchArea> AddArea(float z = 0) { return root.AddChild("Area", {0, 0, z}).Add<TouchArea>(Vec2(200, 100)); }

    void Press() {
        Input::Get().FingerDown(0, ON);
        Step();
    }
    void Release(Vec2 at = ON) {
        // The finger moves before it lifts, so the release happens at `at` and not where the press
        // was.
        Input::Get().FingerMove(0, at);
        Input::Get().FingerUp(0);
        Step();
    }
    void Click() {
        Press();
        Release();
        // The click comes on the fourth frame after the finger lifts, and Release has already run
        // the first.
        Step(3);
    }
    Vec3 Scale() const { return button->node.LocalScale(); }

    Node root = Node::Create("Root");
    Ref<Button> button;
    int clicks = 0;
};

TEST_F(ButtonTest, GrowsThenClicksThenRestsEvenWhileTheGameIsPaused) {
    Time::SetScale(0);
    button->node.SetLocalScale(Vec3(2));
    Press();
    Step(5);
    // A held button is 1.1 times its own resting scale, here 2, not a fixed size.
    EXPECT_THAT(Scale(), IsNear(Vec3(2.2f), 1e-5f));

    Release();
    Step(2);
    EXPECT_EQ(clicks, 0);
    Step();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(Scale(), Vec3(2));

    Click();
    EXPECT_EQ(clicks, 1) << "a press during the wait is ignored";
    StepSeconds(0.25f);
    Click();
    EXPECT_EQ(clicks, 2);
}

TEST_F(ButtonTest, GivesNoClickWhenReleasedElsewhereOrCovered) {
    Press();
    Release(OFF);
    Step(5);
    EXPECT_EQ(Scale(), math::ONE);

    Press();
    Release();
    // Nearer to the camera than the button, and added after a valid release: what lies on top is
    // checked again when the click falls due.
    AddArea(-1);
    Step(5);
    EXPECT_EQ(clicks, 0) << "covered between the release and the click";
    Click();
    EXPECT_EQ(clicks, 0);
}

TEST_F(ButtonTest, ComesBackAtRestAfterADeactivation) {
    Press();
    root.SetActive(false);
    root.SetActive(true);
    // No frame has run since the deactivation, so the scale must be reset at once. The finger is
    // still down, and lifting it must not count.
    EXPECT_EQ(Scale(), math::ONE);
    Release();
    Step(5);
    EXPECT_EQ(clicks, 0);

    button->onClick = [this] { root.SetActive(false); };
    Click();
    ASSERT_FALSE(root.IsActive());
    root.SetActive(true);
    EXPECT_TRUE(button->IsAtRest());
}

TEST_F(ButtonTest, KeepsTheSizeItReachedWhileHeld) {
    button->node.SetLocalScale(Vec3(0.3f));
    Press();
    // Stands for an animation that is still growing the button during the press. Going back to the
    // 0.3 seen at the press would leave it small.
    button->node.SetLocalScale(math::ONE);
    Release();
    Step(5);
    EXPECT_EQ(Scale(), math::ONE);
}

TEST_F(ButtonTest, ATouchHitsTheNearestLiveArea) {
    const Ref<TouchArea> later = AddArea();
    // Both areas lie at the same depth, and the one added later wins.
    EXPECT_EQ(TouchArea::Under(ON), later);
    const Ref<TouchArea> nearer = AddArea(-5);
    AddArea(5);
    EXPECT_EQ(TouchArea::Under(ON), nearer);

    const Ref<TouchArea> canvas = AddArea(100);
    canvas->node.SetLayer(Layer::Canvas);
    // The layer goes before depth: the canvas area wins from z 100.
    EXPECT_EQ(TouchArea::Under(ON), canvas);

    canvas->SetEnabled(false);
    // With no height left, this area can't be hit.
    nearer->node.SetLocalScale({1, 0, 1});
    EXPECT_EQ(TouchArea::Under(ON), later);
    EXPECT_FALSE(TouchArea::Under(OFF));
}

TEST_F(ButtonTest, AnAreaTurnsAndScalesWithItsObject) {
    const Ref<TouchArea> area = AddArea();
    area->center = {100, 0};
    area->node.SetLocalEuler({0, 0, 90});
    area->node.SetLocalScale({2, -1, 1});
    // The area spans 0 to 200 by -50 to 50 around its shifted centre, 0 to 400 by -50 to 50 once
    // scaled, and after the quarter turn -50 to 50 across and 0 to 400 up.
    EXPECT_TRUE(area->Contains(ON + Vec2(45, 390)));
    EXPECT_FALSE(area->Contains(ON + Vec2(55, 390)));
    EXPECT_FALSE(area->Contains(ON + Vec2(0, -10)));
}

}  // namespace
}  // namespace brisken
