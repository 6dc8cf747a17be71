/*
 * Plays the tutorial scene phase by phase and checks what passes a phase, what brings a new
 * attempt, and how the camera and landing mark behave. A test enters the scene, reaches a phase by
 * skipping those before it, and gives input through a bot or a scripted finger. It then reads the
 * state from the tutorial's manager, shuttle and player's racket. Talk has to be tapped away
 * before a phase can be played, and phases can only be reached going forward. Several tests swap
 * the shuttle's flight just after the player's stroke, so that one exact landing can be tested.
 */
#include <fmt/core.h>

#include "data/GameSaveData.h"
#include "driver/Bot.h"
#include "engine/physics/RigidBody.h"
#include "practice/tutorial/TutorialBall.h"
#include "practice/tutorial/TutorialManager.h"
#include "practice/tutorial/TutorialRacket.h"
#include "rally/Geometry.h"
#include "rally/field/LandingMark.h"
#include "support/GameTest.h"

namespace brisken {
namespace {

using Phase = TutorialPhase;
using ShotType = Racket::ShotType;

// One shot phase with the shot it asks for, a shot that serves as the mistake, and text that
// appears once the phase is passed.
struct Lesson {
    Phase phase;
    ShotType shot, wrongShot;
    const char* praise;
};
// The rows must stay in the order in which the tutorial plays the phases, because the tests walk
// them with Reach, which cannot go back. The serve has no row.
constexpr Lesson SHOT_LESSONS[] = {
    {Phase::NORMAL, ShotType::NORMAL, ShotType::SMASH, "ばっちりですね！"},
    {Phase::SMASH, ShotType::SMASH, ShotType::NORMAL, "操作には慣れて"},
    {Phase::DROP, ShotType::DROP, ShotType::HIGH_CLEAR, "いい感じです！"},
    {Phase::HIGH_CLEAR, ShotType::HIGH_CLEAR, ShotType::DROP, "ばっちりですね！"},
};

class TutorialTest : public GameTest {
protected:
    void Enter() {
        GoTo(SceneType::TUTORIAL);
        driver->WaitForText("初めまして！");
    }

    static TutorialManager& Tutorial() { return *TutorialManager::Instance(); }
    static TutorialBall& Shuttle() { return *Tutorial().ball; }
    // Racket 0 is the player's, which is why the tests wait for LastTouchRacketNo() == 0 to
    // recognise the player's stroke.
    static TutorialRacket& Player() { return *Tutorial().arrayRacket[0]; }

    void TapThroughTalk() {
        while (Tutorial().IsTutorialTalk()) driver->Tap("ClickTutorial");
    }

    // Lets the phases before it pass unplayed.
    void Reach(Phase phase) {
        // Each round ends the talk, waits for a phase and skips it unless it is the wanted one. If
        // the wanted phase is already on, nothing is skipped. A phase that has already gone by is
        // not found again.
        for (;;) {
            TapThroughTalk();
            // The phase can still be NONE when the talk has ended. Comparing at once would take
            // that for a wrong phase and skip one too many.
            driver->WaitUntil([] { return Tutorial().Phase() != Phase::NONE; });
            if (Tutorial().Phase() == phase) return;
            Tutorial().CallNextTutorial();
        }
    }

    void LetBotPlay(BotOptions options = {}) {
        // The shared pointer keeps one Bot alive as long as the callback is installed, so its
        // state carries over from call to call.
        driver->SetBot([bot = std::make_shared<Bot>(options)] { bot->Play(); });
    }

    // The start of the next talk is the sign that the phase was passed. Call it only after the
    // talk before has been tapped away, or the wait ends at once.
    void PlayUntilTalk(std::optional<ShotType> shot = {}) {
        LetBotPlay({.shot = shot});
        driver->WaitUntil([] { return Tutorial().IsTutorialTalk(); });
        driver->SetBot({});
    }

    // The attempt must be set up again a second after it is decided, and that one must then be left alone.
    void ExpectOneRetry() {
        // Kept from before the failure, to show at the end that the failed attempt did not move
        // the tutorial on.
        const Phase phase = Tutorial().Phase();
        driver->WaitUntil([] { return Shuttle().IsPointConfirmed(); }, 6);
        // Without the bot nobody plays the new attempt, so it can be watched undisturbed.
        driver->SetBot({});
        // Still decided after 0.9 s, then reset within another 0.2 s: together these allow the new
        // attempt only between 0.9 and 1.1 s after the decision.
        StepSeconds(0.9f);
        EXPECT_TRUE(Shuttle().IsPointConfirmed());
        driver->WaitUntil([] { return !Shuttle().IsPointConfirmed(); }, 0.2f, "a new attempt");
        StepSeconds(0.9f);
        // After 0.9 s the new attempt's time must have run almost without a break. A second reset
        // in between would have set it back; the 0.05 s of slack is three frames.
        EXPECT_GT(Shuttle().ReceiveMoveTime(), 0.85f);
        EXPECT_EQ(Tutorial().Phase(), phase);
        EXPECT_EQ(Player().IsServe(), phase == Phase::SERVE);
    }
};

// Unlike the other tests here, which use Enter, this one comes in through the title and its menus.
TEST_F(TutorialTest, ANewPlayerCompletesEveryPhaseByTouchAndArrivesInTheFirstMatch) {
    Play(R"(set DEFINE_FIRST_HELP_TITLE 1
            set DEFINE_FIRST_HELP_RACKETSELECT 1
            set DEFINE_FIRST_HELP_AREASELECT 1
            dismiss
            tap ClickSingleButton
            tap ClickAreaSelectButton
            tap ClickDecisionButton
            tap ClickStart
            until text "初めまして！")");
    TapThroughTalk();
    // Out and back at one height, since only sideways travel counts in this phase.
    driver->Drag({150, 350}, {600, 350}, 40);
    driver->Drag({600, 350}, {150, 350}, 40);
    driver->WaitForText("移動はばっちりですね", 1);

    TapThroughTalk();
    // The serve phase asks for no particular shot, so the bot gets none.
    PlayUntilTalk();
    driver->WaitForText("いい感じです！", 1);
    for (const Lesson& lesson : SHOT_LESSONS) {
        TapThroughTalk();
        PlayUntilTalk(lesson.shot);
        driver->WaitForText(lesson.praise, 1);
    }

    // The flag is still set during the closing talk and must be cleared by the time the match
    // scene is up.
    EXPECT_TRUE(GameSaveData::GetTutorial());
    TapThroughTalk();
    driver->WaitForScene("MAIN_GAME");
    EXPECT_FALSE(GameSaveData::GetTutorial());
    EXPECT_TRUE(GameSaveData::CheckSelectMainGameMode(GameSaveData::MainGameMode::SINGLE));
}

TEST_F(TutorialTest, OnlySidewaysMovementPassesTheFirstPhase) {
    Enter();
    TapThroughTalk();
    // The finger goes down once and is never lifted, so the two loops differ only in the direction
    // of travel. The first keeps x at 375 and swings y between 250 and 550 for three seconds.
    driver->FingerDown(0, {375, 250});
    for (int frame = 0; frame < 180; ++frame) {
        driver->FingerMove(0, {375, 400 + 150 * std::sin(frame / 10.f)});
        Step();
    }
    EXPECT_TRUE(Tutorial().IsWaitBasicMove());
    // Now y stays at 400 and x swings between 175 and 575. One full swing takes about 94 frames,
    // so 120 frames cover the whole width.
    for (int frame = 0; frame < 120; ++frame) {
        driver->FingerMove(0, {375 + 200 * std::sin(frame / 15.f), 400});
        Step();
    }
    EXPECT_TRUE(screen_reader::ShowsText("移動はばっちりですね"));
}

TEST_F(TutorialTest, AServeGoesWhereItIsSwungAndLandsInTheLitQuarter) {
    Enter();
    Reach(Phase::SERVE);
    // Sets up a new serve, swings it and returns the x at which the shuttle is forecast to land.
    // The drag runs from 500 - sideways to 500 + sideways: with -70 it goes from 570 to 430, which
    // is 140 to the left.
    const auto landingX = [this](float sideways) {
        Tutorial().SetServe(true);
        StepSeconds(1);
        driver->Drag({500 - sideways, 340}, {500 + sideways, 640}, 15);
        EXPECT_TRUE(Shuttle().IsInPlay());
        // Gravity is one setting for the whole physics world, so it has to go back to its base
        // value later; the skipping test below checks that.
        EXPECT_FLOAT_EQ(Physics::Gravity().y, 1.5f * GameDataParams::BASE_GRAVITY.y) << "a serve falls faster";
        return Shuttle().ForecastDropPos().x;
    };
    const float straight = landingX(0), across = landingX(-70);
    // Negative x is the side of the lit quarter. A swing to the left must land clearly further
    // that way, yet still inside the court.
    EXPECT_LT(straight, 0);
    EXPECT_LT(across, straight - 0.3f);
    EXPECT_GT(across, -geometry::COURT_WIDTH / 2);
}

TEST_F(TutorialTest, AnyServeIntoTheFarHalfPassesLitOrNot) {
    // Where the player's serve is made to come down, in the field's frame: the lit quarter, the other far quarter, and
    // short of the service line.
    constexpr Vec3 LANDINGS[] = {{-0.8f, 7.5f, 2.5f}, {1.2f, 7.5f, 3}, {1, 7.5f, 0.4f}};
    for (const Vec3& landing : LANDINGS) {
        // The sums 1.7, 4.2 and 1.4 differ, so one number is enough to tell which landing failed.
        SCOPED_TRACE(landing.x + landing.z);
        Enter();
        Reach(Phase::SERVE);
        LetBotPlay({.returns = false});
        // The flight may be replaced only after the player has struck, so that the landing counts
        // as the player's serve.
        driver->WaitUntil([] { return Shuttle().IsInPlay() && Shuttle().LastTouchRacketNo() == 0; });
        driver->SetBot({});
        Shuttle().node.SetLocalPosition(landing);
        // The stroke's own velocity has to go as well, or it would carry the shuttle away from the
        // chosen landing.
        Shuttle().Rigid()->velocity = {0, -3, 0};
        driver->WaitForText("いい感じです！", 2);
        // A pass ends the serve phase, so each landing needs a fresh entry from the title.
        Tutorial().ClickSkipButton();
        driver->WaitForScene("TITLE");
    }
}

TEST_F(TutorialTest, EveryWayOfFailingBringsExactlyOneNewAttempt) {
    Enter();
    // The flight that the player's stroke is swapped for, in the field's frame.
    constexpr struct {
        // Only used to name the row when a check fails.
        const char* name;
        // The last row starts 200 up and at rest, and must still be decided within the six seconds
        // that ExpectOneRetry waits.
        Vec3 position, velocity;
    } FAULTS[] = {
        {"into the net", {0, 7.8f, -0.4f}, {0, 0.5f, 5}},
        {"off the net's top into the far half", {0, 8, 0.03f}, {0, -1, 0}},
        {"under the net", {0, 7.35f, -0.3f}, {0, 0, 8}},
        {"short", {1.4f, 7.5f, -0.8f}, {0, -3, 0}},
        {"long", {0, 7.5f, 3.8f}, {0, -3, 0}},
        {"wide", {-1.8f, 7.5f, 2}, {0, -3, 0}},
        {"to the floor", {4, 7.5f, 2}, {0, -3, 0}},
        {"through the floor", {4, -5, 2}, {0, -3, 0}},
        {"never landing", {0, 200, 2}, {}},
    };

    for (Phase phase : {Phase::SERVE, Phase::NORMAL, Phase::SMASH, Phase::DROP, Phase::HIGH_CLEAR}) {
        Reach(phase);
        // All faults run within one visit to the phase. That works because a failure keeps the
        // phase, which ExpectOneRetry checks after each.
        for (const auto& fault : FAULTS) {
            SCOPED_TRACE(fmt::format("phase {}, {}", static_cast<int>(phase), fault.name));
            // The right shot, so that nothing but the flight is at fault.
            const auto lesson = std::ranges::find(SHOT_LESSONS, phase, &Lesson::phase);
            // For the serve the search finds no row and lesson points past the end, so it must not
            // be dereferenced; the condition sees to that.
            LetBotPlay({.shot = phase == Phase::SERVE ? ShotType::NORMAL : lesson->shot});
            driver->WaitUntil([] { return Shuttle().IsInPlay() && Shuttle().LastTouchRacketNo() == 0; });
            Shuttle().node.SetLocalPosition(fault.position);
            Shuttle().Rigid()->velocity = fault.velocity;
            ExpectOneRetry();
        }
        Tutorial().CallNextTutorial();
    }
}

TEST_F(TutorialTest, AMissedFeedOrTheWrongShotIsFedAgain) {
    Enter();
    for (const Lesson& lesson : SHOT_LESSONS) {
        SCOPED_TRACE(static_cast<int>(lesson.phase));
        Reach(lesson.phase);
        // Relies on the order of the enumerators: NORMAL and SMASH come no later than SMASH, DROP
        // and HIGH_CLEAR after it. High feeds land deeper, at 0.8 of the court's depth against
        // 0.65.
        const bool isHigh = lesson.phase <= Phase::SMASH;
        EXPECT_NEAR(Shuttle().ForecastDropPos().z, (isHigh ? -0.8f : -0.65f) * geometry::COURT_DEPTH, 0.01f);
        EXPECT_NEAR(Shuttle().ForecastDropPos().x, geometry::COURT_WIDTH / 24, 0.01f);

        // A racket that is left where it waits must not play the lesson by itself.
        ExpectOneRetry();
        // No shot at all shows that the feed was missed and not played badly.
        EXPECT_EQ(Player().GetShotType(), ShotType::NONE);

        // The feed now in the air is left to fail too, so that the bot starts with a whole new
        // one.
        driver->WaitUntil([] { return Shuttle().IsPointConfirmed(); });
        LetBotPlay({.shot = lesson.wrongShot});
        driver->WaitUntil([&] { return Player().GetShotType() == lesson.wrongShot && Shuttle().IsInPlay(); });
        ExpectOneRetry();
        Tutorial().CallNextTutorial();
    }
}

// How long a feed flies where the lesson's shot can be struck: over the player's half, behind the nearest place that a
// racket may take, at a height that its hit box spans, and above the net's top for a normal shot or a smash, below it
// for a drop or a high clear. A person cannot meet a much shorter moment.
TEST_F(TutorialTest, EachFeedCanBeStruckWithTheLessonsShotForAMoment) {
    constexpr float NEAREST_TO_NET = -0.7f;  // the racket's local z
    constexpr float FRAME = 1 / 60.f;
    Enter();
    for (const Lesson& lesson : SHOT_LESSONS) {
        SCOPED_TRACE(static_cast<int>(lesson.phase));
        Reach(lesson.phase);
        const bool isHigh = lesson.phase <= Phase::SMASH;
        // The racket's place and NEAREST_TO_NET are in this node's frame, so the shuttle and the
        // hit box are converted into it before they are compared.
        const Node side = Player().node.Parent();
        float window = 0;
        while (!Shuttle().IsPointConfirmed()) {
            Step();
            const Vec3 racket = Player().node.LocalPosition(), at = side.ToLocal(Shuttle().node.Position());
            const Racket::HitAreaData area = Player().CheckHitAreaData(racket);
            // The middle of the hit box as an offset from the racket.
            const Vec3 box = side.ToLocal(area.pos) - racket;
            // The shuttle's radius is added because its edge touching the box is enough.
            const float reach = area.size.y / 2 + geometry::SHUTTLE_RADIUS;
            const bool isInBox = std::abs(at.y - racket.y - box.y) <= reach && at.z <= NEAREST_TO_NET;
            const bool isAboveNet = Shuttle().node.Position().y >= Tutorial().NetTopPos().y;
            // Each frame that meets all the conditions adds 1/60 s. The limits below thus allow 18
            // to 24 frames for a high feed and 9 to 15 for a low one.
            if (Player().IsCanShot() && isInBox && isAboveNet == isHigh) window += FRAME;
        }
        fmt::print("{} feed for the {}: {:.3f} s\n", isHigh ? "high" : "low", Racket::ShotName(lesson.shot), window);
        EXPECT_NEAR(window, isHigh ? 0.35f : 0.2f, 0.05f);
        Tutorial().CallNextTutorial();
    }
}

TEST_F(TutorialTest, TheCameraStepsBackForTheServeFollowsAFeedAndComesHomeForTheTalk) {
    Enter();
    const Node rig = Tutorial().cameraAnchor, mark = Tutorial().forecastDropPosMark->node;
    Reach(Phase::SERVE);
    EXPECT_NEAR(rig.LocalPosition().z, geometry::CAMERA_RIG.z - 0.75f, 0.01f);
    // An angle of 353 degrees is a turn of -7, given in the range from 0 to 360.
    EXPECT_NEAR(rig.Euler().y, 353, 0.1f);
    EXPECT_FALSE(mark.IsActive());

    Tutorial().CallNextTutorial();
    // Nobody taps the talk away meanwhile, so the next phase cannot start and move the camera
    // again.
    StepSeconds(4);
    EXPECT_LT(math::Distance(rig.LocalPosition(), geometry::CAMERA_RIG), 0.01f);

    Reach(Phase::NORMAL);
    const float waitingX = rig.LocalPosition().x;
    StepSeconds(0.5f);
    EXPECT_LT(rig.LocalPosition().x, waitingX / 2);
    EXPECT_TRUE(mark.IsActive());
    EXPECT_FLOAT_EQ(mark.Position().z, Shuttle().ForecastDropPos().z);
    driver->WaitUntil([] { return Shuttle().IsPointConfirmed(); });
    // One more frame lets the mark react to the decided point.
    Step();
    EXPECT_FALSE(mark.IsActive());
}

TEST_F(TutorialTest, TheBackKeyDoesNothingAndSkippingReturnsToTheTitleItCameFrom) {
    Enter();
    driver->Back();
    StepSeconds(1);
    Reach(Phase::SMASH);
    driver->Tap("ClickSkipButton");
    driver->WaitForScene("TITLE");
    EXPECT_FALSE(GameSaveData::GetTutorial());
    EXPECT_EQ(Physics::Gravity(), GameDataParams::BASE_GRAVITY);

    // The tutorial was left in the smash phase and must begin again with the movement phase.
    Enter();
    EXPECT_TRUE(Tutorial().IsWaitBasicMove());
}

}  // namespace
}  // namespace brisken
