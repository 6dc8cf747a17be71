/*
 * Runs a match racket's frame on top of the base racket and turns its contacts with the shuttle
 * into shots. Init hooks OnHit, OnServe and OnToss into the base's callbacks, while UpdateMethod
 * lets the base move the racket before it decides whether to look for a hit. StartSettings clears
 * isReceiveEnable and SetReceiver sets it, so SetReceiver has to come second or IsCanShot stays
 * false.
 */
#include "rally/racket/MainRacket.h"

#include "engine/physics/RigidBody.h"
#include "frame/DM.h"
#include "frame/PlacementExtensions.h"
#include "frame/TouchHelper.h"
#include "match/LayoutManager.h"
#include "rally/CAC.h"
#include "rally/MainGameManager.h"
#include "rally/MainRacketManager.h"
#include "rally/ball/Ball.h"
#include "rally/cpu/CpuArtificialIntelligence.h"
#include "rally/field/MainFieldManager.h"

namespace brisken {

void MainRacket::Init(float netTopPos, Vec3 surfaceLocalPos, CourtBoxes deskCourtSize) {
    Racket::Init(netTopPos, surfaceLocalPos, deskCourtSize);
    SettingsCallBack();
}

void MainRacket::SettingsCallBack() {
    hitMethod = {this, &MainRacket::OnHit};
    serveMethod = {this, &MainRacket::OnServe};
    tossMethod = {this, &MainRacket::OnToss};
}

void MainRacket::StartSettings(bool isOneMoreToss, Ref<Racket> serveRacket) {
    Racket::StartSettings(isOneMoreToss, serveRacket);
    // A repeated toss leaves the serve court's colour as it is; OnServe stops the change once the
    // shuttle is struck.
    if (!isOneMoreToss) CAC::MFM()->StopChengeServeCourtColor();
}

void MainRacket::SetReceiver(ServePosType servePosType) {
    isReceiveEnable = true;
    canSmash = false;
    this->servePosType = servePosType;
    node.SetLocalPosition(servePoint.LocalPosition());
    // A court size of 8 in x puts the receiver at x = 2 for RIGHT and at -2 for LEFT. FULL and MAX
    // keep the x of servePoint.
    if (servePosType == ServePosType::RIGHT) SetLocalPositionX(node, OwnCourtSize().x / 4);
    if (servePosType == ServePosType::LEFT) SetLocalPositionX(node, -OwnCourtSize().x / 4);
}

void MainRacket::UpdateMethod(bool checkCanService) {
    isWaitToss = CAC::MGM()->IsWait();
    if (CAC::LM()->IsShowResult() || DM::Instance()->IsOpen()) return;
    // This comes before the base update, which feeds the shuttle's forecast into the posture.
    if (!math::IsFinite(shuttle->Rigid()->velocity))
        HitDecidedShot(shuttle, CAC::MFM()->SurfacePos(), OpponentCourtSize());

    Racket::UpdateMethod(checkCanService);
    UpdateReverberation();
    if (playType == PlayType::Cpu && cpuAi && !isWaitToss) smashState = cpuAi->CpuAction();
    if (isServe && !isToss) HoldShuttle();
    if (TouchHelper::Instance()->CheckTouch(racketNo)) CAC::LM()->StopTossHint();
    if (isWaitToss) return;

    // Undoes the hiding in HoldShuttle as soon as the shuttle is tossed or the serve is over.
    if (isCheckServeStart || isToss || !isServe) shuttle->SetAlpha(true);
    isServeOneMore = false;
    // The test is on serveRacket, so a player who lets go while receiving is put back in place as
    // well as one who serves.
    if (serveRacket->IsServe() && playType == PlayType::Player && !isGrip) {
        InitServePosX(OpponentCourtSize());
        InitServePosZ();
        AdjustServeShuttlePos();
    }
    if (IsCanShot()) HitCheck(shuttle->Rigid());
}

// The racket leaves its own shot alone once that has as good as landed.
void MainRacket::UpdateReverberation() {
    const Vec3 position = shuttle->node.Position();
    // Almost no vertical speed also occurs at the peak of a lob, so the shuttle must be below the
    // net top too before it counts as landed.
    const bool hasDied = !serveRacket->IsServe() && CAC::MFM()->CheckInCourt(position, 1 - racketNo) &&
                         position.y < netTopPos && std::abs(shuttle->Rigid()->velocity.y) < 0.5f;
    if (shuttle->LastTouchRacketNo() == racketNo && (shuttle->IsPointConfirmed() || hasDied)) {
        isReceiveReverberation = true;
    } else if (shuttle->node.Parent() != node) {
        // While the shuttle is attached to this racket, the flag keeps its last value.
        isReceiveReverberation = false;
    }
}

void MainRacket::HoldShuttle() {
    SetLocalPositionX(shuttle->node, ballServePos.x);
    SetLocalPositionZ(shuttle->node, shuttle->DefPos().z * ForwardZ());
    if (playType == PlayType::Player && !isCheckServeStart) shuttle->SetAlpha(false);
}

bool MainRacket::IsCanShot() const {
    if (isServe || !isReceiveEnable || shuttle->IsPointConfirmed()) return false;
    const auto field = CAC::MFM();
    // Both the landing point and the present position must lie in the racket's own court, so a
    // shuttle on its way out is left to fall.
    return field->CheckInCourt(shuttle->ForecastDropPos(), racketNo) &&
           field->CheckInCourt(shuttle->node.Position(), racketNo);
}

void MainRacket::OnHit() {
    const auto field = CAC::MFM();
    isSmash = isSuper = false;
    // Read before the shuttle is told of this hit, because IsSmashSwing still needs to know what
    // kind of shot came in.
    isSmashReceive = shuttle->IsSmash();
    isSuperReceive = shuttle->IsSuper();
    Physics::SetGravity(GameDataParams::BASE_GRAVITY);
    shuttle->SetRacketHit(racketNo, field->SurfacePos().y, false);
    CAC::MRM()->OnReceive(racketNo);

    const bool isNetPlay = field->CheckNetPlay(hitCheckColCenterPos, racketNo);
    if (IsSmashSwing()) {
        SmashShot(shuttle, field->SurfacePos(), OpponentCourtSize(), isNetPlay);
    } else {
        NormalShot(shuttle, field->SurfacePos(), OpponentCourtSize(), isNetPlay, false);
    }
    ShowHitEffect();
    // Set after the shot, so the return of a serve still sees the false that SetReceiver left.
    canSmash = true;
    shuttle->SetReceiveMoveTime(0);
}

bool MainRacket::IsSmashSwing() const {
    if (isSuperReceive || !(shuttle->IsSmashReady() || IsMaxCharge())) return false;
    // Moving sideways faster than 1 or forward faster than 5 counts as a swing, and a slight pull
    // back is tolerated: x = 2 with a forward speed of -0.5 passes, with -2 it fails.
    const bool isSwinging = std::abs(vecPrevMove.x) > 1 || ForwardSwing() > PREV_MOVE_LIMIT * 0.5f;
    return isSwinging && ForwardSwing() >= -1;
}

void MainRacket::OnServe(Vec3 /*velocity*/) {
    const auto field = CAC::MFM();
    // The aim comes from vecPrevMove, the swing measured over the position log, and not from the
    // velocity passed in.
    const Vec3 target = field->GetServeTargetPos(racketNo, shuttle->node.Position(), servePosType, vecPrevMove);
    field->StopChengeServeCourtColor();
    ServeShot(shuttle, target, field->SurfacePos(), OpponentCourtSize());
    ShowHitEffect();
    CAC::MRM()->OnReceive(racketNo);
}

void MainRacket::OnToss(Vec3 velocity) {
    shuttle->Standby(true);
    // Without gravity the tossed shuttle is not pulled down from the velocity it gets here.
    shuttle->Rigid()->useGravity = false;
    shuttle->Rigid()->velocity = velocity;
    shuttle->SetLastTouchRacketNo(racketNo);
}

void MainRacket::ShowHitEffect() {
    PlayEffectReceiveDefault(shuttle->node.Position(), CAC::LM()->RootEffect(), false);
}

void MainRacket::MissShot(Ref<Ball> ball, Vec3 surfacePos, Vec3 opponentCourtSize, bool isNetPlay, float length) {
    Racket::MissShot(ball, surfacePos, opponentCourtSize, isNetPlay, length);
    CAC::LM()->MissShotBalloon(racketNo);
}

}  // namespace brisken
