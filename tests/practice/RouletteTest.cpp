/*
 * Plays the roulette with a simulated finger and checks the prize, the gestures that count as a
 * spin and the five hours between two games. StartGame brings the game to its ROULETTE state, a
 * stroke sets the wheel turning, and once it rests PrizeShown works out from the wheel's geometry
 * what the player sees, independently of what the game paid.
 */
#include <set>

#include <fmt/core.h>

#include "data/GameSaveData.h"
#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Sprite.h"
#include "practice/minigame/MiniGameManager.h"
#include "practice/minigame/Scene_MiniGame.h"
#include "support/GameTest.h"

namespace brisken {
namespace {

using PlayState = MiniGameManager::PlayState;

class RouletteTest : public GameTest {
protected:
    static MiniGameManager& Game() { return *FindByType<MiniGameManager>(); }

    static bool CanStart() {
        return std::ranges::any_of(screen_reader::TappableButtons(),
                                   [](const auto& button) { return button.HasName("ClickStartButton"); });
    }

    void StartGame() {
        // Without this the second of many games in a row would be refused, since each start begins
        // a new wait.
        Prefs::DeleteKey(Scene_MiniGame::PREF_MINIGAME_SAVE_TIME);
        GoTo(SceneType::MINI_GAME);
        driver->Tap("ClickStartButton");
        driver->WaitUntil([] { return Game().GetPlayState() == PlayState::ROULETTE; });
    }

    // The number printed on the paint that lies under the racket's arrowhead.
    static int PrizeShown() {
        const Node wheel = Game().roulette->node;
        const Vec3 tip = wheel.ToLocal(Game().racketDirAnchor.Position());
        // Tells on which side of an edge the arrowhead lies, by the sign of the cross product's y
        // in the wheel's own space.
        const auto isLeftOf = [tip](Vec3 from, Vec3 to) { return math::Cross(to - from, tip - from).y < 0; };
        for (const Node& child : wheel.Children()) {
            if (child.Name() != "Sector") continue;
            const Mesh& paint = *child.Get<MeshRenderer>()->mesh;
            for (size_t i = 0; i < paint.indices.size(); i += 3) {
                const auto corner = [&](int n) { return paint.vertices[paint.indices[i + n]].position; };
                // The arrowhead is inside a triangle when no edge has it on the wrong side.
                // Triangles whose first and last corners coincide have no area and are skipped.
                if (corner(0) == corner(2) || isLeftOf(corner(0), corner(1)) || isLeftOf(corner(1), corner(2)) ||
                    isLeftOf(corner(2), corner(0))) {
                    continue;
                }
                // The picture's name carries the amount: prize_300 gives 300.
                return strings::ParseInt(strings::Replace(child.GetInChildren<Sprite>()->Picture(), "prize_", ""))
                    .value();
            }
        }
        // No sector pays 0, so a miss fails the test's list of prizes.
        return 0;
    }
};

TEST_F(RouletteTest, EverySpinEndsAndPaysTheSectorItShows) {
    // A fixed seed gives the same strokes in every run.
    RandomStream whim(7);
    std::set<int> prizes;
    float slowest = 0;
    for (int spin = 0; spin < 40; ++spin) {
        SCOPED_TRACE(spin);
        StartGame();
        const int held = GameSaveData::GetHavePoint();

        // From a short flick to a finger that circles the wheel up to its top speed and never lifts.
        const int frames = spin % 5 == 0 ? 100 : whim.Range(4, 30);
        // Odd spins turn one way and even ones the other.
        const float pace = whim.Range(0.05f, 0.4f) * (spin % 2 ? 1 : -1);
        const auto onCircle = [pace](int frame) {
            return Vec2(375, 667) + 250.f * Vec2(std::sin(frame * pace), std::cos(frame * pace));
        };
        driver->FingerDown(0, onCircle(0));
        for (int frame = 1; frame <= frames; ++frame) {
            Step();
            driver->FingerMove(0, onCircle(frame));
        }
        EXPECT_GT(Game().roulette->angularVelocity.y * pace, 0) << "the wheel must follow the finger";
        const float speed = std::abs(Game().roulette->angularVelocity.y);
        driver->FingerUp(0);

        // From the fastest wheel, about five seconds pass before it stands still.
        int turning = 0;
        // Counts frames, at 60 to the second, and relies on the states before ROULETTE_STOP being
        // declared before it.
        for (; Game().GetPlayState() < PlayState::ROULETTE_STOP; ++turning) Step();
        if (speed >= 50) {
            EXPECT_NEAR(turning / 60.f, 5, 1) << "from the top speed";
        }
        slowest = std::max(slowest, turning / 60.f);
        driver->WaitForText("P 獲得", 2);
        const int prize = PrizeShown();
        prizes.insert(prize);
        EXPECT_EQ(GameSaveData::GetHavePoint() - held, prize);
        EXPECT_TRUE(screen_reader::ShowsText(fmt::format("{}P 獲得", prize)));
        EXPECT_GT(Game().racket->node.Up().y, 0.99f) << "the racket must lie flat";
    }
    // Forty spins must between them have hit all four amounts.
    EXPECT_THAT(prizes, testing::ElementsAre(100, 300, 500, 1000));
    fmt::print("the longest spin took {:.2f} s from the release to rest\n", slowest);
    driver->Tap("ClickTitleButton");
    driver->WaitForScene("TITLE");
}

TEST_F(RouletteTest, TheWheelWaitsForARealStrokeAndTheBackKeyForTheResult) {
    StartGame();
    driver->TapAt({200, 400});
    // Neither a tap, nor a drag of 25, nor 200 spread over 60 frames may turn the wheel; 300 in 10
    // frames, further down, does.
    driver->Drag({200, 400}, {225, 400}, 2);
    driver->Drag({200, 400}, {400, 400}, 60);
    driver->Back();
    StepSeconds(10);
    EXPECT_EQ(Game().GetPlayState(), PlayState::ROULETTE);
    EXPECT_EQ(Game().roulette->angularVelocity.y, 0);

    driver->Drag({200, 400}, {500, 400}, 10);
    driver->WaitForText("P 獲得");
    driver->Back();
    driver->WaitForScene("TITLE");
}

TEST_F(RouletteTest, TheStartPressBeginsFiveHoursThatOutlastARestart) {
    StartGame();
    const DateTime pressed = Scene_MiniGame::GetSaveTime().ToUniversal();

    options.clock = pressed.AddHours(1);
    Restart();
    GoTo(SceneType::MINI_GAME);
    // The last digit is left open because a few seconds pass after the restart: 03:59:57 fits as
    // well as 03:59:52.
    EXPECT_TRUE(screen_reader::ShowsText("遊べるまであと03:59:5"));
    EXPECT_FALSE(CanStart());

    options.clock = pressed.AddHours(5).AddSeconds(-10);
    Restart();
    GoTo(SceneType::MINI_GAME);
    EXPECT_FALSE(CanStart());
    // Ten seconds are left at the restart, so 11 are enough.
    driver->WaitUntil(CanStart, 11);
    EXPECT_GE(Time::UtcNow(), pressed.AddHours(5));
}

TEST_F(RouletteTest, ADamagedMomentDoesNotLockTheGame) {
    // Empty, not a number, too large for an integer, and negative.
    for (const char* damaged : {"", "soon", "99999999999999999999999", "-1"}) {
        Prefs::SetString(Scene_MiniGame::PREF_MINIGAME_SAVE_TIME, damaged);
        EXPECT_TRUE(Scene_MiniGame::CheckTime()) << damaged;
    }
}

}  // namespace
}  // namespace brisken
