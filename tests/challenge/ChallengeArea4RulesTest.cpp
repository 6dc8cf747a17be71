/*
 * Plays the fourth area's catalogue stages and checks what their scripts do to the points line,
 * the traffic light panels, the lemon box and the following target. A test starts its stage,
 * serves through ServeOnce or ServeAt or hands the racket to the bot, and then reads the HUD, the
 * script's state or the static Scene_Challenge::IsStageClear. The serve positions depend on the
 * layouts in the catalogue, so moving an object there can fail a test although no script has
 * changed.
 */
#include "ChallengeArea4Test.h"
#include "challenge/ChallengeBall.h"
#include "challenge/ChallengeHitCheck.h"
#include "challenge/ChallengeRacket.h"
#include "challenge/Stage_MatchColorToTrafficLight.h"
#include "challenge/Stage_TakeLemonOutOfTheBox.h"
#include "engine/core/Random.h"
#include "engine/ui/Text.h"

namespace brisken {
namespace {

// The stages in the catalogue's order.
enum StageNo { UNDERLAY, POINTS, TRAFFIC_LIGHTS, RINGS, LEMON, FOLLOWING_TARGET };

// The scripts' rules in the fourth area's own stages, played by touch.
class Area4RulesTest : public Area4Test {
protected:
    static std::string Hud() { return Players().customText->GetText(); }
};

TEST_F(Area4RulesTest, ThePointsLineCountsTheToppledPinsInTensUpTo150) {
    StartStage(POINTS);
    EXPECT_EQ(Hud(), "0");
    EXPECT_TRUE(Players().customTextBack.IsActive());
    // A gold pin on each side, the blue one in the middle and a green one: 50, 50, 30 and 20.
    struct Serve {
        float x;
        const char* shown;
    };
    for (const Serve& serve : {Serve{-0.76f, "50"}, Serve{0.76f, "100"}, Serve{0, "130"}, Serve{-1.14f, "150"}}) {
        ServeOnce(serve.x, 0);
        EXPECT_EQ(Hud(), serve.shown);
        // The stage counts in units of ten points: 50 on the line is a clear count of 5, and 150
        // is 15.
        EXPECT_EQ(Hud(), std::to_string(Stage().GetNowClearNum() * 10));
    }
    // No further serve is made, so the clear has to follow from the pins already down.
    EXPECT_EQ(PlayOut(5), End::CLEAR);
}

TEST_F(Area4RulesTest, APanelTurnsAgainOnlyForTheNextShuttleAndTheStockCoversEveryTurn) {
    StartStage(TRAFFIC_LIGHTS);
    std::vector<Ref<Stage_MatchColorToTrafficLight>> lights;
    for (const auto& light : Stage().node.GetAllInChildren<Stage_MatchColorToTrafficLight>()) lights.push_back(light);
    ASSERT_EQ(lights.size(), 3u);
    const auto judge = std::ranges::find_if(lights, [](const auto& light) { return light->isJudgeObj; });
    ASSERT_NE(judge, lights.end());
    const int wrong =
        static_cast<int>(std::ranges::count_if(lights, [](const auto& light) { return !light->isCorrect; }));
    // One shuttle turns a panel once, so the stock must at least equal the number of wrong panels.
    // It must also be finite, since a panel turns again only after the stock has changed.
    EXPECT_GE(Stage().stockNum, wrong);
    EXPECT_LT(Stage().stockNum, ChallengeData::ENDLESS_STOCK_NUM);

    const auto left = std::ranges::min(lights, {}, [](const auto& light) { return light->node.Position().x; });
    ASSERT_FALSE(left->isCorrect);
    const float x = left->node.Position().x;
    EXPECT_EQ(ServeOnce(x, 0), End::NONE);
    EXPECT_TRUE(left->isCorrect);
    // The next shuttle turns it back again.
    EXPECT_EQ(ServeOnce(x, 0), End::NONE);
    EXPECT_FALSE(left->isCorrect);
    EXPECT_FALSE(Scene_Challenge::IsStageClear);
}

TEST_F(Area4RulesTest, TheLemonDoesNotClearWhileTheBeeIsInTheBoxAndDoesOnceItIsOut) {
    StartStage(LEMON);
    const auto box = Stage().node.GetInChildren<Stage_TakeLemonOutOfTheBox>();
    ASSERT_TRUE(box);
    EXPECT_EQ(ServeOnce(-0.35f, 0), End::NONE);
    // With the lemon already counted outside, the bee is what holds the clear back.
    EXPECT_GT(box->clearHitCheck->GetHitCnt(), 0) << "the lemon lies out of the box";
    EXPECT_TRUE(box->IsNGhit());
    EXPECT_FALSE(Scene_Challenge::IsStageClear);
    ServeAt(0.35f, 0);
    EXPECT_EQ(PlayOut(20), End::CLEAR);
    EXPECT_FALSE(box->IsNGhit());
}

TEST_F(Area4RulesTest, TheTargetKeepsLevelWithTheRacketUntilItsFirstStrokeAndThenStays) {
    StartStage(FOLLOWING_TARGET);
    Random::Restart(3);
    const Node target = Find("Target");
    ASSERT_TRUE(target);
    const ChallengeRacket& racket = *Players().GetRacket(0);
    ReturnWithBot(1);
    // The target follows within the frame, before or after the racket has moved in it.
    float moved = 0, last = racket.node.Position().x;
    while (racket.GetShotType() == Racket::ShotType::NONE && !HasEnded()) {
        Step();
        const float now = racket.node.Position().x;
        EXPECT_TRUE(target.Position().x == now || target.Position().x == last) << target.Position().x << " " << now;
        moved += std::abs(now - last);
        last = now;
    }
    ASSERT_FALSE(HasEnded());
    EXPECT_GT(moved, 0.1f) << "the racket went to meet the serve";
    const float stayed = target.Position().x;
    float away = 0;
    for (int frame = 0; frame < 600 && !HasEnded(); ++frame) {
        Step();
        EXPECT_EQ(target.Position().x, stayed);
        away = std::max(away, std::abs(racket.node.Position().x - stayed));
    }
    // Had the racket stayed where it struck, the target would have kept the same x even while
    // still following, and the loop above would prove nothing.
    EXPECT_GT(away, 0.3f) << "the racket went elsewhere meanwhile";
}

}  // namespace
}  // namespace brisken
