/*
 * Moves the two practice rackets, turns contact with the shuttle into shots and launches the
 * feeds. The manager calls UpdateMethod each frame; serves and hits come back through the methods
 * bound in SettingsCallBack, to OnServe and OnHit. SetReceiver opens a racket for a return and
 * OnHit closes it again, so a feed gets one hit. Gravity is shared state: PracticeServe raises it
 * and OnHit restores it. The current phase decides whether movement is counted, the shuttle is
 * held for a serve, or a feed goes high or low.
 */
#include "practice/tutorial/TutorialRacket.h"

#include <algorithm>

#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "frame/DM.h"
#include "frame/PlacementExtensions.h"
#include "frame/StateBaseClass.h"
#include "practice/tutorial/TutorialBall.h"
#include "practice/tutorial/TutorialManager.h"
#include "rally/field/ServeTarget.h"

namespace brisken {
namespace {

constexpr float BASIC_MOVE_GOAL = 90;  // the sum of every frame's sideways swing
constexpr float TOUCH_OFFSET = -0.4f;
constexpr float FEED_GRAVITY_SCALE = 1.5f;

// The landing depth and the height of the aim over the net top, used together by PracticeServe.
struct Feed {
    float depth;  // a share of the court
    float aboveNet;
};
constexpr Feed HIGH_FEED{0.8f, 1.3f};
constexpr Feed LOW_FEED{0.65f, 0.6f};

}  // namespace

// It tosses down the middle. From the right, its feeds would reach the waiting racket, which would then return them
// with no help from the player.
void TutorialRacket::MakeFeeder() {
    // This type also keeps it out of the steps meant for the player: the return to the serve
    // position in UpdateMethod and the last pose in CalcPosture.
    playType = PlayType::Cpu;
    servePosType = ServePosType::FULL;
}

void TutorialRacket::Init(float netTopPos, Vec3 surfaceLocalPos, CourtBoxes deskCourtSize) {
    Racket::Init(netTopPos, surfaceLocalPos, deskCourtSize);
    isReceiveEnable = isToss = isServe = isGrip = false;
    totalMove = 0;
    SettingsCallBack();
}

void TutorialRacket::SettingsCallBack() {
    hitMethod = {this, &TutorialRacket::OnHit};
    serveMethod = {this, &TutorialRacket::OnServe};
}

void TutorialRacket::StartSettings(bool isOneMoreToss, Ref<Racket> serveRacket) {
    Racket::StartSettings(isOneMoreToss, serveRacket);
    // Cleared after the base call, so that whatever the base leaves in the flag does not last.
    isWaitToss = false;
}

void TutorialRacket::InitPosDef() {
    node.SetLocalPosition(localPosDef);
}

void TutorialRacket::ResetPos() {
    InitServePosX(OpponentCourtSize());
    InitServePosZ();
    AdjustServeShuttlePos();
}

void TutorialRacket::SetReceiver() {
    isReceiveEnable = true;
    node.SetLocalPosition(servePoint.LocalPosition());
    // Keeps the height and depth of the serve point and replaces only x: an own court 5.2 wide
    // puts the racket at 1.3.
    SetLocalPositionX(node, OwnCourtSize().x / 4);
}

void TutorialRacket::UpdateMethod(bool checkCanService) {
    const auto tutorial = TutorialManager::Instance();
    // Comes before the early return, so the shadow still follows a racket that is sent home during
    // a talk.
    UpdateShadow();
    if (tutorial->IsTutorialTalk() || StateBaseClass::CheckPauseFlg(PAUSE_LEVEL::GAME) || DM::Instance()->IsOpen()) {
        return;
    }

    Racket::UpdateMethod(checkCanService);
    if (tutorial->IsWaitBasicMove()) CountMovement();
    if (tutorial->IsWaitServe() && isServe && !isToss) HoldShuttle();
    if (isCheckServeStart || isToss || !isServe) TargetBall->SetAlpha(true);
    isServeOneMore = false;
    // Until the serve is struck, letting go of the racket puts the player back at the serve
    // position.
    if (tutorial->ServeRacket()->IsServe() && playType == PlayType::Player && !isGrip) ResetPos();
    if (IsCanShot()) HitCheck(TargetBall->Rigid());
}

void TutorialRacket::CountMovement() {
    // Both directions add up: swings of 30, -40 and 20 reach the goal of 90. The call below then
    // clears the phase, which stops the count.
    totalMove += std::abs(vecPrevMove.x);
    if (totalMove >= BASIC_MOVE_GOAL) TutorialManager::Instance()->CallNextTutorial();
}

void TutorialRacket::HoldShuttle() {
    if (!isCheckServeStart) TargetBall->SetAlpha(false);
    SetLocalPositionX(TargetBall->node, ballServePos.x);
    // ForwardZ mirrors the default depth to this racket's side. The height is left as it is.
    SetLocalPositionZ(TargetBall->node, TargetBall->DefPos().z * ForwardZ());
}

void TutorialRacket::UpdateTouchPos() {
    FollowFinger(*TutorialManager::Instance()->stageCamera, TOUCH_OFFSET);
}

void TutorialRacket::CalcPosture(Vec3 /*localPos*/, float ballForecastPosX, bool isUpdate) {
    const Vec3 modelAngles = BeginPosture();
    // NOLINTNEXTLINE(bugprone-branch-clone): the fourth case poses alike, but must wait for the two before it
    if (!TargetBall->node.IsActiveSelf()) {
        CalcPostureOpponentServe(modelAngles);
    } else if (serveAfterTime > 0) {
        CalcPostureAfterServe(modelAngles);
    } else if (isServe) {
        CalcPostureOwnServe(modelAngles);
    } else if ((serveRacket && serveRacket->IsServe()) || shuttle->IsPointConfirmed()) {
        CalcPostureOpponentServe(modelAngles);
    } else if (!isReceiveEnable) {
        CalcPostureOwnAfterReceive(modelAngles);
    } else if (playType == PlayType::Player) {
        CalcPostureOpponentAfterReceive(modelAngles, ballForecastPosX);
    }

    if (isUpdate) {
        UpdateCalcPosture();
    } else {
        SetCalcPosture();
    }
}

bool TutorialRacket::IsCanShot() const {
    if (isServe || !isReceiveEnable || TargetBall->IsPointConfirmed()) return false;
    const auto tutorial = TutorialManager::Instance();
    // Both the forecast landing and the present position must lie on this racket's side, so a
    // shuttle that is still across the net, or that will land out, is left alone.
    return tutorial->CheckInCourt(TargetBall->ForecastDropPos(), racketNo) &&
           tutorial->CheckInCourt(TargetBall->node.Position(), racketNo);
}

void TutorialRacket::OnHit() {
    const auto tutorial = TutorialManager::Instance();
    const Vec3 surfacePos = tutorial->SurfacePos();
    isSmash = false;
    // Asks about the incoming shot, so it is read before SetRacketHit and the new shot change the
    // shuttle.
    isSmashReceive = TargetBall->IsSmash();
    // Ends the feed's heavier gravity before the return is struck.
    Physics::SetGravity(GameDataParams::BASE_GRAVITY);
    TargetBall->SetRacketHit(racketNo, surfacePos.y, false);

    const bool isNetPlay = tutorial->CheckNetPlay(hitCheckColCenterPos, racketNo);
    // A swing is more than 1 sideways or forward, unless it pulls back by more than 1: sideways
    // 1.5 with forward -0.5 counts, with forward -2 it does not.
    const bool isSwinging = (std::abs(vecPrevMove.x) > 1 || ForwardSwing() > 1) && ForwardSwing() >= -1;
    if (TargetBall->IsSmashReady() && isSwinging) {
        SmashShot(TargetBall, surfacePos, OpponentCourtSize(), isNetPlay);
    } else {
        NormalShot(TargetBall, surfacePos, OpponentCourtSize(), isNetPlay, false);
    }
    TargetBall->SetReceiveMoveTime(0);
    // Makes IsCanShot false, so the same shuttle cannot be struck again in the next frame.
    isReceiveEnable = false;
}

void TutorialRacket::OnServe(Vec3 /*velocity*/) {
    // The direction comes from the racket's last movement; the velocity passed in is not used.
    const Vec3 target = GetServeTargetPos(racketNo, TargetBall->node.Position(), servePosType, vecPrevMove);
    ServeShot(TargetBall, target, TutorialManager::Instance()->SurfacePos(), OpponentCourtSize());
}

// The still feeder's swing is a negative zero, which ServeTarget turns back into a positive one. Were it to stay
// negative, it would read as a swing straight backwards.
Vec3 TutorialRacket::GetServeTargetPos(int racketNo, Vec3 /*ballPos*/, ServePosType posType, Vec3 shotDir) const {
    const BoxCollider& serviceCourt = *TutorialManager::Instance()->ServiceCourtSize()[0];
    return ServeTarget(serviceCourt, racketNo, posType, shotDir, TargetBall->BallSize());
}

// The heavier gravity lasts until the player hits.
void TutorialRacket::PracticeServe(Ref<Ball> ball, Vec3 surfacePos, Vec3 opponentCourtSize) {
    const auto tutorial = TutorialManager::Instance();
    // Normal and smash practice get the high, deep feed; drop and high clear get the low, shorter
    // one.
    const bool isHigh = tutorial->IsWaitNormal() || tutorial->IsWaitSmash();
    const Feed feed = isHigh ? HIGH_FEED : LOW_FEED;
    if (isHigh) shotType = ShotType::HIGH_CLEAR;

    // Only x and y of this target are used, as the feed's own depth replaces z below.
    const Vec3 target = GetServeTargetPos(racketNo, TargetBall->node.Position(), servePosType, vecPrevMove);
    Physics::SetGravity(GameDataParams::BASE_GRAVITY * FEED_GRAVITY_SCALE);
    // Lifts a shuttle that starts too low: with the serve point at 1 and a size of 0.1, one at 0.9
    // goes up to 1.2, while one at 1.5 stays.
    const float lowest = servePoint.LocalPosition().y + 2 * ball->BallSize();
    SetLocalPositionY(ball->node, std::max(ball->node.LocalPosition().y, lowest));

    // On a court 6 long, the high feed is forecast to land 4.8 past surfacePos and the low one
    // 3.9, in the direction this racket faces.
    ball->SetForecastDropPos({target.x, target.y, surfacePos.z + opponentCourtSize.z * feed.depth * ForwardZ()});
    // With the net top at 1.55, the high feed is aimed at 2.85 and the low one at 2.15. This needs
    // the phase to be set already; outside the shot phases the aim is the surface itself.
    const float aimHeight = tutorial->IsWaitShot() ? netTopPos + feed.aboveNet : surfacePos.y;
    CalcInitialVelocity({surfacePos.x, aimHeight, surfacePos.z}, ball, surfacePos, opponentCourtSize);
    ball->Standby(false);
    ball->SetRacketHit(racketNo, surfacePos.y, true);
}

}  // namespace brisken
