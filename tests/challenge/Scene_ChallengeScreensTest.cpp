/*
 * Runs the challenge scene at three upright screen sizes and measures what is laid out there. One
 * case follows a stage from its conditions through the call-out to a serve, looking for text and
 * buttons on the way. The other opens the conditions once and passes each stage's text through
 * that same dialog, comparing its bounds with the flag's.
 */
#include <cstdlib>

#include <fmt/core.h>

#include "challenge/ChallengeStageData.h"
#include "challenge/Scene_ChallengeTest.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"

namespace brisken {
namespace {

struct ScreenSize {
    int width, height;
};

// On every shape of screen the HUD's buttons can be reached. With BRISKEN_SHOT_DIR set it also leaves pictures of
// the conditions and of play there, to be looked at.
class ScreensTest : public ChallengeSceneTest, public testing::WithParamInterface<ScreenSize> {
protected:
    // Set here because gtest constructs the fixture before it calls SetUp.
    ScreensTest() {
        options.screenWidth = GetParam().width;
        options.screenHeight = GetParam().height;
    }

    // Does nothing without the variable. The size in the name, as in challenge_play_750x1334.png,
    // keeps the runs from overwriting each other's pictures.
    void Shoot(const char* moment) {
        const char* folder = std::getenv("BRISKEN_SHOT_DIR");
        if (!folder) return;
        driver->Shot(fmt::format("{}/challenge_{}_{}x{}.png", folder, moment, GetParam().width, GetParam().height));
    }
};

TEST_P(ScreensTest, TheHudButtonsCanBeTappedAndTheConditionsRead) {
    stage.playType = ChallengeData::PlayType::STOCK_AND_LIMIT_TIME;
    stage.stockNum = 4;
    stage.limitTime = 30;
    Enter(stage);
    driver->WaitUntil([] { return Scene().clearConditionsDialog.IsActiveSelf(); }, 2, "the conditions");
    StepSeconds(1.2f);
    EXPECT_TRUE(screen_reader::ShowsText(stage.clearConditions));
    Shoot("conditions");

    TapConditionsAway();
    driver->WaitUntil([] { return static_cast<bool>(Scene().startProdution); }, 3, "the call-out");
    StepSeconds(0.75f);
    Shoot("start");
    driver->WaitUntil([] { return Scene_Challenge::IsGameStart; }, 3, "play");
    for (const char* name : {"ClickPauseBtn", "ClickRetryBtn", "ClickScreenShotBtn", "OpenDialog"}) {
        EXPECT_TRUE(screen_reader::FindButton(name)) << name;
    }
    // One serve is all the picture needs, so the bot is told not to return the shuttle.
    LetBotPlay({.returns = false});
    driver->WaitUntil([] { return Shuttle().IsStopCheck(); }, 6, "a serve");
    StepSeconds(0.3f);
    Shoot("play");
}

// The board's flag heads the conditions: every line of every stage's conditions stands below it.
TEST_P(ScreensTest, EveryStagesConditionsStandBelowTheFlag) {
    GoTo(SceneType::CHALLENGE_SELECT);  // which loads the catalogue
    Enter(stage);
    driver->WaitUntil([] { return Scene().clearConditionsDialog.IsActiveSelf(); }, 2, "the conditions");
    StepSeconds(1.2f);
    const Ref<Text> text = Scene().clearConditionsText;
    Ref<Sprite> flag;
    for (const auto& sprite : text->node.Parent().GetAllInChildren<Sprite>()) {
        if (sprite->Picture() == "icon_flag") flag = sprite;
    }
    ASSERT_TRUE(flag);
    // Layout y grows upwards: the flag's foot is its smallest y, and the text's top, its largest,
    // may not exceed it.
    const float flagFoot = flag->WorldBounds().Min().y;

    const ChallengeStageData& catalogue = *ChallengeStageData::Instance();
    // An empty catalogue would let the loops pass without checking a thing.
    ASSERT_GT(catalogue.GetAreaNum(), 0);
    for (int area = 0; area < catalogue.GetAreaNum(); ++area) {
        for (int no = 0; no < catalogue.GetStageNum(area); ++no) {
            SCOPED_TRACE(catalogue.GetStageResourceName(area, no));
            // Each stage is built only to read its conditions and destroyed again at once, so that
            // they don't pile up beside the running scene.
            const Node root = Instantiate(catalogue.GetStageResourceName(area, no), Node());
            text->SetText(root.GetInChildren<ChallengeStage>(true)->clearConditions);
            root.Destroy();
            EXPECT_LE(text->WorldBounds().Max().y, flagFoot);
        }
    }
    Step();
}

INSTANTIATE_TEST_SUITE_P(Screens, ScreensTest,
                         testing::Values(ScreenSize{750, 1334}, ScreenSize{1080, 2340}, ScreenSize{768, 1024}),
                         [](const testing::TestParamInfo<ScreenSize>& size) {
                             // gtest allows only letters, digits and underscores in such a name,
                             // hence the x, as in 750x1334.
                             return fmt::format("{}x{}", size.param.width, size.param.height);
                         });

}  // namespace
}  // namespace brisken
