/*
 * Puts a panel with two numbered buttons in front of the game and plays driver commands at it. The
 * buttons' handler notes its number in `clicked`, so the order of that list shows which commands
 * landed and which did not. The other tests read the driver's dump or expect a DriveError.
 */
#include <nlohmann/json.hpp>

#include "engine/render/Screen.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "engine/ui/TouchArea.h"
#include "support/GameTest.h"

namespace brisken {

// Outside the unnamed namespace, because the driver needs its symbols.
class ProbePanel : public Component {
public:
    void ClickNumber(int number) {
        // Drops a click while the panel is still moving, so a tap that comes too early leaves no
        // trace in `clicked`.
        if (Tween::Count(node) == 0) clicked.push_back(number);
    }

    std::vector<int> clicked;
};

namespace {

using testing::ElementsAre;

// A panel of two buttons, in front of everything the game shows.
class DriverTest : public GameTest {
protected:
    DriverTest() {
        // Wider than any layout, so that units and pixels differ in scale and origin.
        options.screenWidth = 900;
        options.screenHeight = 500;
    }

    void SetUp() override {
        GameTest::SetUp();
        const Node root = Node::Create("Probe");
        root.SetLayer(Layer::Canvas);
        root.SetLocalPosition({LAYOUT_CENTER.x, LAYOUT_CENTER.y, -4900});
        // Lies behind the buttons and in front of the game, so a touch that misses both buttons
        // ends here.
        root.Add<TouchArea>(Vec2(5000, 5000));
        panel = root.Add<ProbePanel>();
        for (const int number : {1, 2}) {
            const Node button = root.AddChild("Button", {0, 200 * number});
            button.Add<TouchArea>(Vec2(100, 100));
            button.Add<Button>()->onClick = {panel, &ProbePanel::ClickNumber, number};
            AddText(button, "<color=#FF0000>その</color>\n" + std::to_string(number));
        }
    }

    Ref<ProbePanel> panel;
};

TEST_F(DriverTest, TapsByHandlerCaptionAndPlace) {
    Play(R"(
        tap ClickNumber(2)
        tap ProbePanel::ClickNumber(2)
        tap "その\n1"
        until text "の\n2" 0
        wait 0.5
        tap 420 1110
        wait 0.5
        down 3 375 867
        move 3 380 860
        up 3
        wait 0.5
        drag 375 867 375 1067 5
        wait 0.5)");
    // In order: two taps by handler, one by caption without its colour tags, one by place, and the
    // press that moves a little. The place 420, 1110 is 45 and 43 units from button 2's centre at
    // 375, 1067, inside its half size of 50. The drag from button 1 to button 2 clicks neither.
    EXPECT_THAT(panel->clicked, ElementsAre(2, 2, 1, 2, 1));
}

TEST_F(DriverTest, ATapWaitsUntilThePanelHasSlidIn) {
    Tween::MoveFrom(panel->node, {X = 100.f, TIME = 1.f});
    driver->Tap("ClickNumber(1)");
    EXPECT_THAT(panel->clicked, ElementsAre(1));
}

TEST_F(DriverTest, TheDumpListsOnlyButtonsThatCanBeTapped) {
    // Small, but over the centre of button 2 (200 * 2 = 400), which is enough to take it off the
    // list.
    panel->node.AddChild("Cover", {0, 400, -1}).Add<TouchArea>(Vec2(10, 10));
    EXPECT_EQ(nlohmann::json::parse(driver->Dump())["buttons"],
              nlohmann::json::parse(R"j([{"name": "ClickNumber(1)", "caption": "その\n1", "x": 375, "y": 867}])j"));
    EXPECT_THROW(driver->Tap("ClickNumber(2)"), DriveError);
}

TEST_F(DriverTest, AFaultOrAWrongLineStopsTheScript) {
    for (const char* line : {"jump", "wait", "wait -1", "wait 1 2", "set A b", "type \"open", "until scene NOWHERE",
                             "until pref A 1 0.1", "tap 1", "drag 0 0 1 1 0", "bot dance"}) {
        EXPECT_THROW(Play(line), DriveError) << line;
    }
    // Using an empty node fails 0.1 s into the wait, and the script must report that fault as its
    // own.
    panel->CallAfter(0.1f, [] { Node().SetActive(true); });
    EXPECT_THROW(Play("wait 1"), DriveError);
}

}  // namespace
}  // namespace brisken
