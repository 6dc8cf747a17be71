/*
 * Plays the challenge scene through its debug panel and checks what follows in the clock, the
 * saved data and the picture files. One fixture works on a started stage with the debug switch on.
 * The other enters the stage at area 0 and number 0 once for each of three screen sizes and takes
 * its picture. The tests set the switch before an attempt starts, because the panel comes or stays
 * away with the next attempt.
 */
#include "devtools/ChallengeDebug.h"

#include <fmt/core.h>

#include "challenge/ChallengeResult.h"
#include "challenge/Scene_ChallengeTest.h"
#include "data/GameSaveData.h"
#include "devtools/DebugManager.h"
#include "engine/core/Time.h"
#include "engine/render/Image.h"
#include "engine/render/Screen.h"
#include "engine/ui/Sprite.h"
#include "frame/kit/Style.h"
#include "promotion/ScreenShotManager.h"

namespace brisken {
namespace {

// The capture test unpacks this into w and h by position, so width has to stay first.
struct ScreenSize {
    int width, height;
};

class ChallengeDebugTest : public ChallengeSceneTest {
protected:
    // The game has just set the switch as the build has it.
    void SetUp() override {
        ChallengeSceneTest::SetUp();
        // Set after the base's SetUp, which would otherwise overwrite it.
        ChallengeData::DEBUG = true;
    }

    // Looked up afresh at each call, so that after a retry it gives the new attempt's panel, or an
    // empty Ref when there is none.
    static Ref<ChallengeDebug> Panel() { return FindByType<ChallengeDebug>(); }
};

TEST_F(ChallengeDebugTest, ThePanelComesOnlyWithTheSwitch) {
    ChallengeData::DEBUG = false;
    StartPlay(stage);
    EXPECT_FALSE(Panel());
    EXPECT_FALSE(screen_reader::FindButton("ClickDebugBtn"));

    ChallengeData::DEBUG = true;
    Play("tap ClickRetryBtn");
    // WaitUntil also holds on while the screen fades, so the buttons are looked for once the
    // retry's fade is over.
    driver->WaitUntil([] { return Scene_Challenge::IsGameStart; }, 3, "play");
    for (const char* name : {"ClickDebugBtn", "ClickChallengeClear", "ChallengeDebug::ClickScreenShotBtn"}) {
        EXPECT_TRUE(screen_reader::FindButton(name)) << name;
    }
}

TEST_F(ChallengeDebugTest, TheOptionsDebugOffTakesThePanelAwayFromTheNextAttempt) {
    DebugManager::Instance()->SetDebug(true);
    StartPlay(stage);
    Play("tap OpenDialog\ntap ClickDebugOff");
    // The dialog's button clears the challenge switch as well, not just the manager's own; the
    // panel is then looked for after a retry.
    EXPECT_FALSE(ChallengeData::DEBUG);
    Play("tap ClickDesideBtn\nwait 1\ntap ClickRetryBtn");
    driver->WaitUntil([] { return Scene_Challenge::IsGameStart; }, 3, "play");
    EXPECT_FALSE(Panel());
}

// Only the first object tells the clock what to do, whatever the others show.
TEST_F(ChallengeDebugTest, TheToggleFlipsEveryObjectAndFollowsTheFirst) {
    StartPlay(stage);
    const std::vector<Node> objects = Panel()->debugBtnList;
    ASSERT_EQ(objects.size(), 4u);
    Play("tap ClickDebugBtn");
    // The first object starts hidden and the other three shown. The tap shows the first, which
    // stops the clock, and hides the rest; the next tap undoes both.
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_TRUE(objects[0].IsActiveSelf());
    for (size_t i = 1; i < objects.size(); ++i) EXPECT_FALSE(objects[i].IsActiveSelf()) << i;

    Play("tap ClickDebugBtn");
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(objects[0].IsActiveSelf());

    struct Case {
        bool isFirstShown, isSecondShown;
        float scale;
    };
    // Here the two objects no longer start as opposites, or start the other way round. From
    // {false, false} both become shown and the clock stops at 0; from {true, false} the first
    // hides, so the clock runs at 1, while the second appears. Each object must therefore flip its
    // own state, not copy the first's.
    for (const auto [isFirstShown, isSecondShown, scale] : {Case{false, false, 0}, Case{true, false, 1}}) {
        objects[0].SetActive(isFirstShown);
        objects[1].SetActive(isSecondShown);
        Panel()->ClickDebugBtn();
        EXPECT_EQ(Time::Scale(), scale) << isFirstShown << isSecondShown;
        EXPECT_NE(objects[1].IsActiveSelf(), isSecondShown);
    }
}

TEST_F(ChallengeDebugTest, TheForcedClearEndsTheStageThroughItsResult) {
    StartPlay(stage);
    Play("tap ClickChallengeClear");
    // The forced clear doesn't end the stage within the tap, so the result and the saved clear are
    // read only after the end has been reached.
    driver->WaitUntil(HasEnded, 3, "the result");
    EXPECT_TRUE(Scene().resultManager->IsClear());
    EXPECT_TRUE(GameSaveData::IsChallengeClear(0, 0));
}

// The real stages, built from the catalogue, at each shape of screen.
class StageCaptureTest : public GameTest, public testing::WithParamInterface<ScreenSize> {
protected:
    StageCaptureTest() {
        // The size is written in the constructor so that it is already in the options when SetUp
        // runs.
        options.screenWidth = GetParam().width;
        options.screenHeight = GetParam().height;
    }

    void SetUp() override {
        GameTest::SetUp();
        ChallengeData::DEBUG = true;
        // The area and stage are chosen before the scene is entered, since the scene builds its
        // stage from that choice.
        GameSaveData::SetSelectChallengeAreaNo(0);
        GameSaveData::SetSelectChallengeStageNo(0);
        GoTo(SceneType::CHALLENGE);
        Play("until text \"タップでスタート\"\nwait 1\ntap ClickClearConditionsDialog\nwait 2");
    }

    std::string InFolder(const std::string& name) const { return dataFolder.Path() + "/Pictures/Brisken/" + name; }
};

// In pixels from the bottom left, in front of everything.
void AddMark(Vec2 from, Vec2 to, Color color) {
    // The mapping from layout units to pixels is measured at two corners and then inverted. With
    // an origin of 0 and 2 pixels to the unit, a mark from pixel 20 to 60 becomes 10 to 30 units:
    // a sprite 20 wide, centred on 20.
    const Vec2 origin = screen_reader::LayoutToPixels({0, 0});
    const Vec2 perUnit = (screen_reader::LayoutToPixels(LAYOUT_SIZE) - origin) / LAYOUT_SIZE;
    const Vec2 low = (from - origin) / perUnit, high = (to - origin) / perUnit;
    const Node mark = Node::Create("Mark");
    mark.SetLayer(Layer::Ui);
    mark.SetPosition({(low.x + high.x) / 2, (low.y + high.y) / 2, -900});
    AddSprite(mark, pictures::WHITE, {.size = high - low, .color = color});
}

// A JPEG's colours are near enough.
bool IsNear(const Image& image, Vec2 at, Color color) {
    const uint8_t* pixel = image.At(static_cast<int>(at.x), static_cast<int>(at.y));
    const float rgb[] = {color.r, color.g, color.b};
    for (int channel = 0; channel < 3; ++channel) {
        // For pure red, 220, 30, 35 still passes, while a red of 210 is 45 off and fails.
        if (std::abs(pixel[channel] - rgb[channel] * 255) > 40) return false;
    }
    return true;
}

TEST_P(StageCaptureTest, TheCaptureTakesTheTopOfTheScreenWithoutTheHudAndIsNamedAfterTheStage) {
    const Ref<ChallengeStage> stage = ChallengeStageManager::Instance()->GetStage();
    ASSERT_TRUE(stage);
    EXPECT_EQ(stage->node.Name(), "KnockTheEraser") << "a stage is named after the last part of its resource";
    // The suffix must not reach the file name: the picture is loaded below as KnockTheEraser.jpg.
    stage->node.SetName("KnockTheEraser(Clone)");

    // The central 95 % of the width and the top 65 % of the height, in whole pixels.
    const auto [w, h] = GetParam();
    const float fw = static_cast<float>(w), fh = static_cast<float>(h);
    // Each value is cut to a whole number by itself. At 750 by 1334 the left is 18 (18.75), the
    // width 712 (712.5), the bottom 466 (466.9) and the height 867 (867.1), so the top is 1333,
    // one pixel short of the screen's.
    const int left = static_cast<int>((fw - fw * 0.95f) * 0.5f), width = static_cast<int>(fw * 0.95f);
    const int bottom = static_cast<int>(fh - fh * 0.65f), height = static_cast<int>(fh * 0.65f);
    const float top = static_cast<float>(bottom + height);
    const Color RED{1, 0, 0}, BLUE{0, 0, 1}, PAUSE_ORANGE = kit::ORANGE;
    // From 20 to 60 pixels in from the capture's left edge; across its bottom edge, 30 pixels into it.
    AddMark({left + 20.f, top - 500}, {left + 60.f, top - 400}, RED);
    AddMark({left + 100.f, bottom - 50.f}, {left + 300.f, bottom + 30.f}, BLUE);

    const Ref<ChallengeDebug> panel = FindByType<ChallengeDebug>();
    const Node hud = panel->invisibleScreenShotObj.front();
    const Vec2 pauseButton = screen_reader::FindButton("ClickPauseBtn")->center;
    bool wasHidden = false;
    // The watcher runs after each frame, so it catches a hiding that is over before the script
    // ends. Panel and HUD must be hidden in the same frame to count.
    driver->SetWatcher([&] { wasHidden = wasHidden || (!panel->node.IsActiveSelf() && !hud.IsActiveSelf()); });
    Play("tap ChallengeDebug::ClickScreenShotBtn\nwait 1");
    // The watcher holds references to this test's locals and must not outlive them.
    driver->SetWatcher({});
    EXPECT_TRUE(wasHidden);
    EXPECT_TRUE(panel->node.IsActiveSelf() && hud.IsActiveSelf());
    EXPECT_FALSE(ScreenShotManager::Instance()->IsDialogFlg()) << "no preview";

    const std::optional<Image> image = Image::Load(InFolder("KnockTheEraser.jpg"));
    ASSERT_TRUE(image);
    ASSERT_EQ(image->width, width);
    ASSERT_EQ(image->height, height);
    // A point 450 pixels below the capture's top edge lands in row 450.
    const auto inImage = [&](Vec2 pixel) { return Vec2(pixel.x - left, top - pixel.y); };  // rows run down
    // The samples at 10 and 75 lie on either side of the red mark and the one at 40 lies inside
    // it, so a picture cut too far left or right misses one.
    for (const float x : {10.f, 75.f}) EXPECT_FALSE(IsNear(*image, inImage({left + x, top - 450}), RED)) << x;
    EXPECT_TRUE(IsNear(*image, inImage({left + 40.f, top - 450}), RED));
    // The blue mark reaches 30 pixels into the picture: 15 above the bottom edge is blue, 50 above
    // it is not. This fixes the lower edge.
    EXPECT_TRUE(IsNear(*image, inImage({left + 200.f, bottom + 15.f}), BLUE));
    EXPECT_FALSE(IsNear(*image, inImage({left + 200.f, bottom + 50.f}), BLUE));
    EXPECT_FALSE(IsNear(*image, inImage(screen_reader::LayoutToPixels(pauseButton)), PAUSE_ORANGE));
}

INSTANTIATE_TEST_SUITE_P(Screens, StageCaptureTest,
                         testing::Values(ScreenSize{750, 1334}, ScreenSize{1080, 2340}, ScreenSize{768, 1024}),
                         [](const testing::TestParamInfo<ScreenSize>& size) {
                             // GoogleTest allows only letters, digits and underscores in these
                             // names, hence 750x1334.
                             return fmt::format("{}x{}", size.param.width, size.param.height);
                         });

}  // namespace
}  // namespace brisken
