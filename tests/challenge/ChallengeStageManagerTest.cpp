/*
 * Runs the challenge scene with small rule sets and checks the field around the rally: machine
 * serves and their landing marks, the camera, the choice of stage, serve targets, court limits and
 * the stock display. Tests either enter the scene and tap its conditions away themselves or let
 * StartPlay bring them into play. From then on they wait for a state with a time limit, so a serve
 * that never comes fails the test instead of hanging it. The last three ask the field and the
 * display directly.
 */
#include "challenge/ChallengeStageData.h"
#include "challenge/DisplayStockNum.h"
#include "challenge/Scene_ChallengeTest.h"
#include "challenge/ServeMachine.h"
#include "challenge/templates/ChallengeTemplates.h"
#include "data/GameSaveData.h"
#include "engine/physics/RigidBody.h"
#include "engine/ui/Text.h"
#include "rally/Geometry.h"
#include "rally/field/DeskScript.h"

namespace brisken {
namespace {

using ChallengeData::PlayType;
using ChallengeData::ServeType;

// Adds a rule set with a serving machine to the scene fixture; tests take a copy and change only
// what they need.
class FieldTest : public ChallengeSceneTest {
protected:
    // A single machine and a limit of 60 seconds, longer than any test here plays, so the time
    // limit does not end the attempt.
    static TestStage MachineStage() {
        return {.playType = PlayType::LIMIT_TIME,
                .serveType = ServeType::MACHINE,
                .limitTime = 60,
                .stopTimeLimit = 4,
                .machines = {{0.4f, 7.6f, 2.6f}}};
    }
};

TEST_F(FieldTest, AMachineServesThreeQuartersOfASecondIntoPlayAndTheBotReturnsItOnce) {
    Enter(MachineStage());
    TapConditionsAway();
    driver->WaitUntil([] { return Scene_Challenge::IsGameStart; }, 3, "play");
    EXPECT_FALSE(Shuttle().node.IsActiveSelf()) << "hidden until the machine has it";
    // 0.7 seconds without a serve and then at most 0.1 more enclose the expected 0.75.
    StepSeconds(0.7f);
    EXPECT_FALSE(Shuttle().IsStopCheck());
    driver->WaitUntil([] { return Shuttle().IsStopCheck(); }, 0.1f, "the machine's serve");
    EXPECT_TRUE(Shuttle().node.IsActiveSelf());
    // The mark stands where the shuttle will come down, a little beyond the machine's aiming point.
    const Vec3 mark = Shuttle().ForecastDropPos();
    EXPECT_NEAR(mark.x, 0, 0.05f);
    // The mark lies on the desk's surface: the field's base height of 667 plus the height of the
    // surface, not the height of the shuttle's centre.
    EXPECT_FLOAT_EQ(mark.y, 667 + geometry::SURFACE_HEIGHT);
    EXPECT_NEAR(mark.z, -2.2f, 0.3f);
    EXPECT_TRUE(Player().IsReceiveEnable());

    LetBotPlay({.isSteady = true});
    // The return hands the turn over: the player may no longer receive, racket 1 may, and the last
    // touch belongs to racket 0.
    driver->WaitUntil([] { return !Player().IsReceiveEnable(); }, 4, "a return");
    EXPECT_TRUE(Players().GetRacket(1)->IsReceiveEnable());
    EXPECT_EQ(Shuttle().LastTouchRacketNo(), 0);
    EXPECT_FLOAT_EQ(Physics::Gravity().y, GameDataParams::BASE_GRAVITY.y) << "a stroke restores gravity";
    // The player can receive again only after another serve, which shows that the machine goes on
    // after a return.
    driver->WaitUntil([] { return Player().IsReceiveEnable(); }, 8, "the next machine serve");
}

// A player who puts the racket on the mark must find the shuttle there.
TEST_F(FieldTest, AMachineShotComesDownOnItsMark) {
    constexpr float OUT_OF_THE_WAY = 3;
    // Near, high and far to the side, so that the forecast is tried on differently shaped flights.
    for (const Vec3& machine : {Vec3(0.4f, 7.6f, 2.6f), Vec3(0, 8.4f, 3.4f), Vec3(-1, 9, 1.5f)}) {
        SCOPED_TRACE(testing::Message() << machine.x << "," << machine.y << "," << machine.z);
        TestStage rules = MachineStage();
        rules.machines = {machine};
        StartPlay(rules);
        // Out of the way: a racket that stands on the mark returns the shuttle.
        Player().node.SetLocalPosition(Player().node.LocalPosition() + Vec3(OUT_OF_THE_WAY, 0, 0));
        driver->WaitUntil([] { return Shuttle().IsStopCheck(); }, 2, "the machine's serve");
        const Vec3 mark = Shuttle().ForecastDropPos();
        // The mark is on the surface, but the position is that of the shuttle's centre, which is
        // half its size higher when it touches down.
        const float centre = mark.y + Shuttle().BallSize() / 2;
        // The landing is the first frame at or below that height. The shuttle may have moved a
        // little past the exact point by then, which the tolerance of 0.03 allows for.
        driver->WaitUntil([centre] { return Shuttle().node.Position().y <= centre; }, 4, "the landing");
        const Vec3 landing = Shuttle().node.Position();
        EXPECT_NEAR(landing.x, mark.x, 0.03f);
        EXPECT_NEAR(landing.z, mark.z, 0.03f);
        // Leaves the scene so that the next machine position is loaded with a fresh one.
        GoTo(SceneType::TITLE);
    }
}

// Sideways within a fifth of the court's width of the middle, and always at the height it started at.
TEST_F(FieldTest, TheCameraFollowsTheRallyWithinItsBounds) {
    Enter(MachineStage());
    const Node rig = Field().CameraAnchor();
    // The height is taken before play starts, as the value that every later frame must repeat.
    const float height = rig.LocalPosition().y, reach = 0.2f * geometry::COURT_WIDTH;
    TapConditionsAway();
    LetBotPlay({});
    float widest = 0;
    // Twenty seconds at 60 frames a second, checked frame by frame because a limit broken for a
    // moment would not show at the end.
    for (int frame = 0; frame < 60 * 20; ++frame) {
        Step();
        widest = std::max(widest, std::abs(rig.LocalPosition().x));
        ASSERT_FLOAT_EQ(rig.LocalPosition().y, height);
        // The rig must stay at least three quarters of the desk's depth behind the origin; being
        // further away makes z more negative.
        ASSERT_LE(rig.LocalPosition().z, -0.75f * Field().Desk()->DeskColList()[0]->size.z + 1e-4f);
        // Euler angles wrap at 360, so a pitch of 359 is read as -1 and caught by the lower limit
        // of 10 degrees.
        const float pitch = math::DeltaAngle(0, rig.Euler().x);
        ASSERT_GE(pitch, 10 - 1e-3f);
        ASSERT_LE(pitch, geometry::CAMERA_PITCH + 1e-3f);
    }
    EXPECT_LE(widest, reach + 1e-4f);
    // A camera that never moved would satisfy all the limits above, so some movement is required
    // as well.
    EXPECT_GT(widest, 0.05f) << "it did follow the shuttle";
}

TEST_F(FieldTest, AMachineStageWithoutMachinesWaitsWithoutAFault) {
    TestStage rules = MachineStage();
    // With nothing to serve from, the shuttle never comes into play, yet the attempt must stay
    // open and not end as a failure.
    rules.machines.clear();
    StartPlay(rules);
    StepSeconds(3);
    EXPECT_FALSE(Shuttle().IsStopCheck());
    EXPECT_FALSE(HasEnded());
}

TEST_F(FieldTest, ADamagedChoicePlaysTheFirstStageAndASceneWithoutAStageGoesBackToTheSelection) {
    // Neither number exists in the catalogue: 7 is past its end and -3 is below zero. Both are
    // read as 0.
    GameSaveData::SetSelectChallengeAreaNo(7);
    GameSaveData::SetSelectChallengeStageNo(-3);
    EXPECT_EQ(ChallengeStageManager::SelectedAreaNo(), 0) << "outside the catalogue";
    EXPECT_EQ(ChallengeStageManager::SelectedStageNo(), 0);
    Templates::Register("Scene_Challenge", BuildChallengeScene);
    SceneManager::Instance()->NextScene(SceneType::CHALLENGE);
    driver->WaitUntil([] { return Scene().clearConditionsDialog.IsActiveSelf(); }, 5, "the first stage's conditions");
    EXPECT_EQ(Scene().clearConditionsText->GetText(), Field().GetStage()->clearConditions);

    // Replaces the first stage's template with one that builds nothing, so the scene loads but
    // finds no stage in it.
    Templates::Register(ChallengeStageData::Instance()->GetStageResourceName(0, 0), [](Node) {});
    // The challenge scene is already open, so the test goes out to the selection first and then
    // enters it again.
    SceneManager::Instance()->NextScene(SceneType::CHALLENGE_SELECT);
    driver->WaitUntil([] { return SceneManager::Instance()->CheckNowScene(SceneType::CHALLENGE_SELECT); }, 5,
                      "the selection");
    SceneManager::Instance()->NextScene(SceneType::CHALLENGE);
    // Looks at the scene that is due next and not at the current one, as soon as the way back has
    // been requested.
    driver->WaitUntil([] { return SceneManager::Instance()->CheckNextScene(SceneType::CHALLENGE_SELECT); }, 5,
                      "the way back to the selection");
}

TEST_F(FieldTest, ServesAimStraightAheadOrUpToHalfTheServiceCourtAside) {
    StartPlay(stage);
    // Half the width of the service court is the furthest a serve may be aimed to either side.
    const float half = Field().Desk()->ServiceCourtSize()[0]->size.x / 2;
    const Vec3 racket{0.3f, 674.3f, -2.9f};
    struct Case {
        Vec3 swing;
        float x;
    };
    // No sideways swing aims straight from the racket's x of 0.3. Equal x and z already reach the
    // full half width, and -9 to 1 goes no further on the other side. A swing of zero has no
    // direction and must also give straight ahead.
    for (const Case& c :
         {Case{{0, 0, 5}, 0.3f}, Case{{5, 0, 5}, 0.3f + half}, Case{{-9, 0, 1}, 0.3f - half}, Case{{0, 0, 0}, 0.3f}}) {
        const Vec3 target = Field().GetServeTargetPos(0, racket, Racket::ServePosType::RIGHT, c.swing);
        EXPECT_NEAR(target.x, c.x, 1e-4f);
        // The depth does not depend on the swing: one service court ahead of the racket, less
        // 0.15.
        EXPECT_NEAR(target.z, racket.z + Field().Desk()->ServiceCourtSize()[0]->size.z - 0.15f, 1e-4f);
    }
}

TEST_F(FieldTest, CourtsMeetOnTheNetLineAndTheCentreLineServesNeitherHalf) {
    StartPlay(stage);
    const Vec3 net = Field().Desk()->node.Position();
    // A point exactly on the net line belongs to both sides, while one unit towards negative z it
    // is outside side 1.
    for (int side : {0, 1}) {
        EXPECT_TRUE(Field().CheckInCourt(net, side));
        EXPECT_TRUE(Field().CheckNetPlay(net, side));
    }
    EXPECT_FALSE(Field().CheckInCourt(net + Vec3(0, 0, -1), 1));
    // An x of 0 is on the centre line, which is refused for either half but accepted when the full
    // width may be used.
    EXPECT_FALSE(Field().CheckCanService({0, 0, 0}, Racket::ServePosType::RIGHT));
    EXPECT_FALSE(Field().CheckCanService({0, 0, 0}, Racket::ServePosType::LEFT));
    EXPECT_TRUE(Field().CheckCanService({0, 0, 0}, Racket::ServePosType::FULL));
}

TEST_F(FieldTest, StockMarksStandFiftyEightApartAndOneServeShowsNone) {
    stage.stockNum = 5;
    StartPlay(stage);
    const DisplayStockNum& display = *Players().displayStockNum;
    // The marks number one less than the serves: five serves give four marks, and a single serve
    // gives none, so the whole row is hidden below.
    ASSERT_EQ(display.stockMarkList.size(), 4u);
    for (size_t i = 1; i < display.stockMarkList.size(); ++i) {
        // Each mark stands 58 to the left of the one before it, hence the negative difference.
        EXPECT_NEAR(display.stockMarkList[i].LocalPosition().x - display.stockMarkList[i - 1].LocalPosition().x, -58,
                    1e-3f);
    }
    Players().displayStockNum->SetStockNum(1, false);
    EXPECT_FALSE(display.stockMarkRoot.IsActiveSelf());
    EXPECT_FALSE(display.endlessMark.IsActiveSelf());
    // An endless stock shows a mark of its own instead of a row.
    Players().displayStockNum->SetStockNum(ChallengeData::ENDLESS_STOCK_NUM, false);
    EXPECT_TRUE(display.IsEndlessStock());
    EXPECT_TRUE(display.endlessMark.IsActiveSelf());
}

}  // namespace
}  // namespace brisken
