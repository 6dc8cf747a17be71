/*
 * Ties the rally's racket to a challenge stage. Setup hands the base class the field's measures
 * and three callbacks, through which a hit, a serve and a toss come back here. Each step runs the
 * base class first, then places a shuttle that still waits for its toss, and checks for a hit
 * last. Hits, serves and machine shots are reported to the player manager, which also holds the
 * shuttle they work on.
 */
#include "challenge/ChallengeRacket.h"

#include <cmath>

#include "challenge/ChallengeBall.h"
#include "challenge/ChallengePlayerManager.h"
#include "challenge/ChallengeStageManager.h"
#include "challenge/Scene_Challenge.h"
#include "engine/physics/RigidBody.h"
#include "frame/PlacementExtensions.h"
#include "rally/field/DeskScript.h"

namespace brisken {
namespace {

Ref<ChallengeStageManager> Field() {
    return ChallengeStageManager::Instance();
}

Ref<ChallengePlayerManager> Players() {
    return ChallengePlayerManager::Instance();
}

Ref<ChallengeBall> Shuttle() {
    return Players()->GetBall();
}

}  // namespace

void ChallengeRacket::Init() {
    const Ref<ChallengeStageManager> field = Field();
    Racket::Init(field->NetTopPos(), field->SurfaceLocalPos(), field->Desk()->CourtSize());
    SettingsCallBack();
}

void ChallengeRacket::SettingsCallBack() {
    hitMethod = {this, &ChallengeRacket::OnHit};
    serveMethod = {this, &ChallengeRacket::OnServe};
    tossMethod = {this, &ChallengeRacket::OnToss};
}

void ChallengeRacket::StartSettings() {
    Racket::StartSettings(false, Players()->ServeRacket());
}

void ChallengeRacket::SetServe() {
    Racket::SetServe(ServePosType::FULL, false, OpponentCourtSize());
    isWaitToss = false;
    UpdateShadow();
}

void ChallengeRacket::UpdateMethod() {
    if (!Scene_Challenge::IsGameStart) return;
    const Ref<ChallengeBall> ball = Shuttle();
    Racket::UpdateMethod(Field()->CheckCanService(node.LocalPosition(), servePosType));
    if (isCheckServeStart || isToss || !isServe) ball->SetAlpha(true);
    // Until the toss the shuttle is carried along: z is its default mirrored to this racket's
    // side, x follows the serve position. Once tossed it moves by its own velocity, so it must not
    // be placed any more.
    if (isServe && !isToss) {
        SetLocalPositionZ(ball->node, ball->DefPos().z * ForwardZ());
        SetLocalPositionX(ball->node, ballServePos.x);
    }
    // Cleared after the base step, so a request lasts through one step at most.
    isServeOneMore = false;
    if (!ball->IsPointConfirmed() && ball->IsStopCheck() && isReceiveEnable) HitCheck(ball->Rigid());
}

// A sideways swing, or a firm one forward that is not drawn back, smashes a shuttle that is high enough.
bool ChallengeRacket::IsSmashSwing() const {
    const bool isSwung = std::abs(vecPrevMove.x) > 1 || ForwardSwing() > 0.2f * PREV_MOVE_LIMIT;
    // ForwardZ() turns z into this racket's own forward direction. A sideways move of 1.5 counts
    // as a swing, but with -2 forward it is drawn back and gives no smash.
    return isSwung && vecPrevMove.z * ForwardZ() >= -1;
}

void ChallengeRacket::OnHit() {
    const Ref<ChallengeStageManager> field = Field();
    const Ref<ChallengeBall> ball = Shuttle();
    isSmash = isSuper = false;
    // What came in is read before SetRacketHit and the shot below act on the shuttle.
    isSmashReceive = ball->IsSmash();
    isSuperReceive = ball->IsSuper();
    // A serve leaves gravity raised, so the return puts it back before its shot.
    Physics::SetGravity(GameDataParams::BASE_GRAVITY);
    ball->SetRacketHit(racketNo, field->SurfacePos().y, false);
    Players()->OnReceive(racketNo);

    const bool isNetPlay = field->CheckNetPlay(hitCheckColCenterPos, racketNo);
    if (!isSuperReceive && ball->IsSmashReady() && IsSmashSwing()) {
        SmashShot(ball, field->SurfacePos(), OpponentCourtSize(), isNetPlay);
    } else {
        NormalShot(ball, field->SurfacePos(), OpponentCourtSize(), isNetPlay, true);
    }
    PlayEffectReceiveDefault(ball->node.Position(), Players()->RootEffect(), true);
    StopCharge(0.2f);
    ball->SetReceiveMoveTime(0);
}

void ChallengeRacket::OnServe(Vec3 /*velocity*/) {
    const Ref<ChallengeStageManager> field = Field();
    const Ref<ChallengeBall> ball = Shuttle();
    PlayEffectReceiveDefault(ball->node.Position(), Players()->RootEffect(), true);
    Players()->OnReceive(racketNo);
    const Vec3 target = field->GetServeTargetPos(racketNo, node.Position(), servePosType, vecPrevMove);
    // It raises gravity by half, and nothing lowers it again before a stroke or the next attempt.
    ServeShot(ball, target, field->SurfacePos(), OpponentCourtSize());
    // Read back from the body, so ServeShot has to come first.
    ball->STATE_STOP_CHECK(ball->Rigid()->velocity, false, true);
}

void ChallengeRacket::OnToss(Vec3 velocity) {
    const Ref<ChallengeBall> ball = Shuttle();
    ball->Standby(true);
    ball->Rigid()->velocity = velocity;
    // A toss is no stroke: the touch is recorded, but OnReceive is not called.
    ball->SetLastTouchRacketNo(racketNo);
    ball->STATE_STOP_CHECK(velocity, true, true);
}

void ChallengeRacket::ShotServeMachin(Vec3 _shotVec, bool /*_showEffect*/) {
    const Ref<ChallengeBall> ball = Shuttle();
    Players()->OnReceive(racketNo);
    ball->STATE_STOP_CHECK(_shotVec, false, true);
}

}  // namespace brisken
