/*
 * Runs one spin as a chain of states: GameStart moves the camera, RouletteStart frees the wheel,
 * strokes give it speed, the racket spins and drops, and the sector under it gives the points.
 * UpdateMethod has to run each frame to move the chain on, and a positive delayTIme holds it back.
 * Init must come before ResetGame, which puts back the poses that Init stored.
 */
#include "practice/minigame/MiniGameManager.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "frame/AudioManager.h"
#include "frame/CalcManager.h"
#include "frame/PlacementExtensions.h"
#include "frame/TouchManager.h"
#include "frame/widgets/UiSpriteController.h"

namespace brisken {
namespace {

constexpr float SPIN_CAP = 1000;
constexpr float PLAY_TEXT_HIDDEN_Y = 500;
constexpr float HINT_DELAY = 0.75f;

// In layout units: a stroke's whole way, and its way in one frame.
constexpr float MIN_STROKE = 30;
constexpr float MIN_STROKE_STEP = 5;

// For a finger that stays down, in seconds of turning.
constexpr float RACKET_SPIN_START = 0.5f;
constexpr float STROKE_TIME_LIMIT = 1.5f;

constexpr float RACKET_SPIN = 30;
constexpr float RACKET_AT_REST = 1;
// Compared with a squared length, which saves a root; it stands for about 0.71 radians a second.
constexpr float WHEEL_AT_REST_SQUARED = 0.5f;
constexpr float SETTLE_TIME = 0.5f;
constexpr float RESULT_DELAY = 1;

// Clears the speeds as well, so that a body let go later does not start with what was left of an
// old spin.
void Hold(RigidBody& body) {
    body.isKinematic = true;
    body.velocity = body.angularVelocity = {};
}

float Heading(Vec3 direction) {
    return math::Wrap360(CalcManager::Rot(direction, CalcManager::AXIS::Y));
}

}  // namespace

void MiniGameManager::Init() {
    // Later calls do nothing, so the stored poses remain those of the first call and not those
    // that a play has left behind.
    if (std::exchange(isInit, true)) return;
    cameraLocalPosDef = cameraAnchor.LocalPosition();
    cameraLocalRotDef = camera->node.LocalRotation();
    racketLocalPosDef = racket->node.LocalPosition();
    racketLocalRotDef = racket->node.LocalRotation();
    roulette->maxAngularVelocity = racket->maxAngularVelocity = SPIN_CAP;
}

void MiniGameManager::ResetGame() {
    cameraAnchor.SetLocalPosition(cameraLocalPosDef);
    camera->node.SetLocalRotation(cameraLocalRotDef);
    Hold(*roulette);
    roulette->node.SetLocalEuler({});
    Hold(*racket);
    racket->node.SetLocalPosition(racketLocalPosDef);
    racket->node.SetLocalRotation(racketLocalRotDef);
    // The arrow's sweep loops without end, so it has to be stopped here and not just hidden.
    Tween::Stop(operationArrow->node);
    operationArrow->node.SetActive(false);

    playState = PlayState::NONE;
    isFinish = isRot = false;
    rotSpeed = rouletteTime = delayTIme = 0;
}

void MiniGameManager::GameStart() {
    // UpdateMethod does nothing for this state beyond its common steps. The chain goes on when the
    // camera routine ends, one second later, and calls RouletteStart.
    playState = PlayState::CAMERA_MOVE;
    StartRoutine(MoveCameraRoutine(CameraType::START, 0, 1, Ease::linear));

    SetLocalPositionY(playText, PLAY_TEXT_HIDDEN_Y);
    playText.SetActive(true);
    Tween::MoveTo(playText, {Y = 0.f, TIME = 1.5f, IS_LOCAL = true});

    SetLocalPositionX(operationArrow->node, 0);
    operationArrow->SetColorA(0);
    operationArrow->node.SetActive(true);
    Tween::ColorTo(operationArrow->node, {COLOR = colors::WHITE, TIME = 1.f, DELAY = HINT_DELAY});
    StartRoutine(MoveOperationArrowRoutine(HINT_DELAY));
    isOperationArrowFade = false;
}

Routine MiniGameManager::MoveCameraRoutine(CameraType type, float delayTime, float moveTime, Ease ease) {
    const Node target = cameraMoveAnchor.at(static_cast<int>(type));
    Tween::MoveTo(cameraAnchor, {POSITION = target.LocalPosition(), TIME = moveTime, DELAY = delayTime, IS_LOCAL = true,
                                 EASE_TYPE = ease});
    Tween::RotateTo(camera->node, {X = -target.LocalEuler().x, TIME = moveTime, DELAY = delayTime, IS_LOCAL = true,
                                   EASE_TYPE = ease});
    co_await Seconds(delayTime + moveTime);
    // This follows a move to any CameraType, so running the routine also lets the wheel go.
    RouletteStart();
}

Routine MiniGameManager::MoveOperationArrowRoutine(float delay) {
    co_await Seconds(delay + 0.5f);
    const Node arrow = operationArrow->node;
    // The arrow starts at 0 under its parent. With an unscaled, unturned parent at x = 200, a
    // target of -400 puts it at -200, the mirrored place.
    Tween::MoveTo(arrow, {X = -2 * arrow.Parent().LocalPosition().x, TIME = 1.f, IS_LOCAL = true,
                          EASE_TYPE = Ease::linear, LOOP_TYPE = LoopType::pingPong});
}

void MiniGameManager::RouletteStart() {
    roulette->isKinematic = false;
    playState = PlayState::ROULETTE;
}

void MiniGameManager::UpdateMethod() {
    // Comes before the wait below, so that the bodies are held to their axis during the delays
    // too.
    KeepOnAxis();
    if (delayTIme > 0) {
        delayTIme -= Time::Delta();
        return;
    }
    UpdateTicking();

    switch (playState) {
        case PlayState::ROULETTE: UpdateRoulette(); break;
        case PlayState::RACKET_ROT: UpdateRacketRot(); break;
        case PlayState::ROULETTE_STOP:
            // The table has four entries, so roulettePointAnchor must hold between one and four
            // nodes.
            getPoint = POINT_TABLE[PointedSector()];
            delayTIme = RESULT_DELAY;
            playState = PlayState::RESULT;
            break;
        case PlayState::RESULT: isFinish = true; break;
        default: break;
    }
}

void MiniGameManager::KeepOnAxis() {
    roulette->node.SetEuler({0, roulette->node.Euler().y, 0});
    // Height is left to the physics, so that the racket can still fall.
    SetLocalPosition(racket->node, racketLocalPosDef.x, racket->node.LocalPosition().y, racketLocalPosDef.z);
}

void MiniGameManager::UpdateTicking() {
    // exchange gives the answer of the frame before, so the ticking starts and ends one frame
    // behind the wheel.
    if (std::exchange(isPlaySeRoulette, roulette->angularVelocity.y != 0)) PlaySeRoulette();
}

void MiniGameManager::PlaySeRoulette() {
    // A speed of 8 gives 4 ticks a second, and the top speed of 50 would give 25 but is held to
    // 10. The interval below is counted in ticks, not seconds, so it follows a wheel that slows
    // down.
    const float ticksPerSecond = math::Clamp(std::abs(roulette->angularVelocity.y) / 2, 1, 10);
    playSeRouletteInterval -= Time::Delta() * ticksPerSecond;
    if (playSeRouletteInterval > 0) return;
    AudioManager::Instance()->SePlay(Se::ROULETTE);
    playSeRouletteInterval = 1;
}

void MiniGameManager::UpdateRoulette() {
    const auto touch = TouchManager::Instance();
    const bool hasTravelled = touch->MoveLength() >= MIN_STROKE;
    if (!isRot && hasTravelled && touch->CheckTouchMove()) TakeStroke();
    // Written anew each frame, so friction cannot slow the wheel in this state; it runs down only
    // after the state has changed.
    roulette->angularVelocity = {0, rotSpeed, 0};
    // isOperationArrowFade is set by the first step that counts as a stroke, so lifting the finger
    // before that does not launch anything.
    if (hasTravelled && touch->CheckTouchUp() && isOperationArrowFade) isRot = true;
    if (std::abs(rotSpeed) < rotMinSpeed && !isRot) return;

    rouletteTime += Time::Delta();
    // While the finger stays down this runs each frame from 0.5 seconds on and draws racketRotTime
    // again, so the racket's wait runs from the last frame of this state.
    if ((isRot || rouletteTime >= RACKET_SPIN_START) && racket->node.IsActiveSelf()) SpinRacket();
    if (isRot || rouletteTime >= STROKE_TIME_LIMIT) {
        playState = PlayState::RACKET_ROT;
        Tween::MoveTo(playText, {Y = PLAY_TEXT_HIDDEN_Y, TIME = 1.f, IS_LOCAL = true});
    }
}

// The wheel follows the finger round its centre. A positive speed is clockwise.
void MiniGameManager::TakeStroke() {
    const auto touch = TouchManager::Instance();
    const Vec3 step = touch->GetDeltaPos();
    if (std::abs(step.x) <= MIN_STROKE_STEP && std::abs(step.y) <= MIN_STROKE_STEP) return;
    if (!std::exchange(isOperationArrowFade, true)) Tween::ColorTo(operationArrow->node, colors::WHITE.WithAlpha(0), 1);

    const Vec3 fromCentre = touch->GetTouchPos() - node.Position();
    // The larger part of the step decides. Moving up on the left of the centre or right above it
    // is clockwise; the same moves on the opposite side are not.
    const float clockwise = std::abs(step.y) >= std::abs(step.x) ? (fromCentre.x < 0 ? step.y : -step.y)
                                                                 : (fromCentre.y > 0 ? step.x : -step.x);
    rotSpeed += rotAccel * clockwise * Time::Delta();
    // Keeps the direction and holds the size between 2.5 and 50. From rest, a step of 20 in a
    // frame of 1/60 second adds 1.5 * 20 / 60 = 0.5, which is lifted to 2.5.
    rotSpeed = math::Sign(rotSpeed) * math::Clamp(std::abs(rotSpeed), rotMinSpeed, rotMaxSpeed);
}

void MiniGameManager::SpinRacket() {
    racket->isKinematic = false;
    // With its position frozen the racket spins in the air, the same way round as the wheel, until
    // UpdateRacketRot frees it.
    racket->constraints = RigidBody::FREEZE_POSITION;
    racket->angularVelocity = {0, math::Sign(roulette->angularVelocity.y) * RACKET_SPIN, 0};
    racketRotTime = Random::Range(1.5f, 2.5f);
}

void MiniGameManager::UpdateRacketRot() {
    racketRotTime -= Time::Delta();
    if (racketRotTime > 0) return;

    racket->constraints = RigidBody::FREE;
    const Vec3 wheelSpin = roulette->angularVelocity;
    // Just after its release the racket still has most of its spin, so this test keeps the state
    // going until it has run down.
    if (std::abs(racket->angularVelocity.y) > RACKET_AT_REST) return;
    if (math::Dot(wheelSpin, wheelSpin) > WHEEL_AT_REST_SQUARED) return;
    playState = PlayState::ROULETTE_STOP;
    // Fixes the wheel before the settling time, so that it cannot turn on before the sector is
    // read.
    Hold(*roulette);
    delayTIme = SETTLE_TIME;
}

int MiniGameManager::PointedSector() const {
    const float pointing = Heading(racketDirAnchor.Position() - racket->node.Position());
    // Turns the racket's heading into the wheel's own frame: pointing at 10 with the wheel turned
    // to 300 gives -290, wrapped to 70. With sectors that begin at 0, 90, 180 and 270, the search
    // from the last one down ends at sector 0, worth 500.
    const float onWheel = math::Wrap360(pointing - roulette->node.LocalEuler().y);
    int sector = static_cast<int>(roulettePointAnchor.size()) - 1;
    while (sector > 0 && Heading(roulettePointAnchor[sector].LocalPosition()) > onWheel) --sector;
    return sector;
}

int MiniGameManager::GetTotalPoint() {
    if (getPoint == 0) getPoint = MIN_POINT;
    return getPoint;
}

}  // namespace brisken
