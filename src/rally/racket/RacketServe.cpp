/*
 * Runs a serve from placing the racket to launching the shuttle. SetServe chooses the side and
 * puts racket and shuttle in position; UpdateServe then keeps the shuttle beside the racket,
 * decides whether a serve is allowed, and calls ShotServe once the swing counts as a strike.
 * ShotServe passes a rough velocity to the serve callback, while ServeShot works out the aimed
 * flight. Positions along z depend on the current posture through HeadDepth, so the pose has to be
 * set before they are computed.
 */
#include <algorithm>

#include "data/GameSaveData.h"
#include "engine/core/Time.h"
#include "frame/PlacementExtensions.h"
#include "frame/TouchHelper.h"
#include "rally/ball/Ball.h"
#include "rally/racket/Racket.h"

namespace brisken {
namespace {

constexpr float FLICK_STEP = 5;  // layout units in one frame
constexpr float NOT_READY_ALPHA = 0.2f;
constexpr float SERVE_GRAVITY_SCALE = 1.5f;
constexpr float SERVE_AIM_ABOVE_NET = 0.74f;
constexpr float SERVE_POSE_TIME = 0.5f;
// Compared with a squared length, so the real distance is about 0.66.
constexpr float SHUTTLE_LEFT_DISTANCE_SQUARED = 0.44f;

}  // namespace

void Racket::SetServe(ServePosType servePosType, bool oneMore, Vec3 opponentCourtSize) {
    isReceiveEnable = false;
    isServe = true;
    // MAX means no new side: the last one stays.
    if (servePosType != ServePosType::MAX) this->servePosType = servePosType;
    if (!oneMore) {
        canServe = true;
        InitServePosX(opponentCourtSize);
    }
    CalcPosture(node.LocalPosition(), 0, false);
    AdjustServeShuttlePos();

    // The pose was set above because HeadDepth depends on it. A racket that a person already holds
    // far enough back keeps its z; otherwise it is placed anew.
    const bool isDrawnBack = node.LocalPosition().z <= servePoint.LocalPosition().z - HeadDepth();
    if (!isGrip || GameSaveData::IsPlayerCpu(racketNo) || !isDrawnBack) InitServePosZ();
    isToss = false;

    if (!oneMore && playType == PlayType::Player && TouchHelper::Instance()->CheckTouchOnFreeSpace(racketNo)) {
        // A finger that is already down moves the racket at once, so the pose and the shuttle have
        // to be brought up to date with it.
        UpdateTouchPos();
        CalcPosture(node.LocalPosition(), 0, false);
        AdjustServeShuttlePos();
    }
}

// The shuttle is held to the racket's left, so the two sides are not mirror images.
void Racket::InitServePosX(Vec3 opponentCourtSize) {
    // On a court 6 wide, RIGHT starts at 2.1 and LEFT at -0.3; other sides start in the middle.
    const float share = servePosType == ServePosType::RIGHT ? 0.35f : servePosType == ServePosType::LEFT ? -0.05f : 0;
    SetLocalPositionX(node, opponentCourtSize.x * share);
}

void Racket::InitServePosZ() {
    const float serveZ = servePoint.LocalPosition().z;
    SetLocalPositionZ(node, serveZ);
    // The head's depth can only be read from the posed racket, so it is posed at the serve point
    // first and then moved back until the head reaches that point. With the point at -2 and a
    // depth of 0.3 it ends at -2.3.
    CalcPosture(node.LocalPosition(), 0, false);
    SetLocalPositionZ(node, serveZ - HeadDepth());
}

float Racket::HeadDepth() const {
    return std::abs(topAnchor.Position().z - node.Position().z);
}

float Racket::ServeHoldOffset() const {
    return (servePosType == ServePosType::RIGHT ? servePosRightOffset : servePosLeftOffset).x;
}

void Racket::AdjustServeShuttlePos() {
    // The ForwardZ() factor turns the racket's own x into the frame of ballServePos, where the far
    // racket's sides are swapped; ClampServeArea swaps them to match.
    ballServePos.x = ClampServeArea(ForwardZ() * (node.LocalPosition().x - ServeHoldOffset()), servePosType);
}

float Racket::ClampServeArea(float localPosX, ServePosType servePosType) {
    using enum ServePosType;
    if (racketNo == 1) servePosType = servePosType == RIGHT ? LEFT : servePosType == LEFT ? RIGHT : MAX;
    // A court 6 wide allows 0 to 3 on the right and -3 to 0 on the left.
    const float half = deskCourtSize[0]->size.x / 2;
    switch (servePosType) {
        case RIGHT: return ballServePos.x = math::Clamp(localPosX, 0, half);
        case LEFT: return math::Clamp(localPosX, -half, 0);
        case FULL: return ballServePos.x = math::Clamp(localPosX, -half, half);
        default: return 0;
    }
}

bool Racket::IsOutServeCourt() const {
    if (servePosType != ServePosType::RIGHT && servePosType != ServePosType::LEFT) return false;

    const Vec3 local = node.LocalPosition();
    const Node held = shuttle->node;
    // The centre's offset is taken in world space and added to the local z, so that it can be
    // compared with the racket's. A racket nearer the net than the shuttle's centre is out.
    const float shuttleZ = shuttle->Center().Position().z - held.Position().z + held.LocalPosition().z;
    if (std::abs(local.z) < std::abs(shuttleZ)) return true;

    const float half = OwnCourtSize().x / 2;
    const float tipX = (topAnchor.Position().x - node.Position().x) * ForwardZ() + local.x;
    // Handle and head tip are tested against different lines. With a half width of 3, a right-hand
    // serve at x = 2.8 is out once the tip passes 3.
    return servePosType == ServePosType::RIGHT ? local.x < 0 || tipX > half : local.x < -half || tipX > 0;
}

float Racket::GetTossStartLocalPos() const {
    return servePoint.LocalPosition().z - HeadDepth() - SERVE_POINT_DISTANCE;
}

void Racket::UpdateServe() {
    AdjustServeShuttlePos();
    shuttle->SetServeRot();
    // Decided before the strike test below, which for a person requires canServe from this same
    // frame.
    canServe = IsReadyToServe();
    SetModelAlpha(canServe ? 1 : NOT_READY_ALPHA);

    if (!isWaitToss) {
        // The clock stands still while a toss is awaited, and a strike starts it again from zero.
        serveJudgementTime += Time::Delta();
        if (IsServeStruck()) {
            ShotServe();
            serveJudgementTime = 0;
        }
    }
    UpdateToss();

    const Vec3 gap = shuttle->node.Position() - node.Position();
    // ShotServe clears isServe, so a shuttle that was struck in this frame does not set the flag.
    if (isServe && math::Dot(gap, gap) > SHUTTLE_LEFT_DISTANCE_SQUARED) isCheckServeStart = true;
}

void Racket::UpdateToss() {
    const float z = node.LocalPosition().z;
    if (CheckTossStart(z)) {
        if (!isWaitToss) isToss = true;
    } else if (isServe && z <= servePoint.LocalPosition().z &&
               !CheckOrbitBall(node.Parent().ToWorld(arrayCheckPointLog.front()), node.Position(), CHECK_SIZE.x)) {
        // The path from the oldest logged position to the current one missed the shuttle. A swing
        // too slow to serve also ends the toss.
        isServeOneMore = true;
        if (ForwardSwing() <= SERVE_SWING_SPEED) isToss = false;
    }
}

bool Racket::IsReadyToServe() const {
    if (playType == PlayType::Cpu) return true;
    if (IsOutServeCourt() || isWaitToss || serveJudgementTime < SERVE_JUDGEMENT_START_TIME) return false;
    return node.LocalPosition().z <= servePoint.LocalPosition().z || IsFingerFlicking();
}

bool Racket::IsFingerFlicking() const {
    return TouchHelper::Instance()->GetDeltaPos(racketNo).y * ForwardZ() > FLICK_STEP;
}

bool Racket::IsServeStruck() const {
    // A person has to hold the racket and flick as well; the CPU is judged by its timing, swing
    // and position alone.
    if (playType == PlayType::Player && !(canServe && isGrip && IsFingerFlicking())) return false;
    if (serveJudgementTime < SERVE_JUDGEMENT_START_TIME || ForwardSwing() <= SERVE_SWING_SPEED) return false;

    const Vec3 gap = shuttle->node.Position() - checkPoint.Position();
    // Height is not tested. With the serve point at -2 and a box depth of 0.4, the racket has to
    // be less than 2.1 from the net.
    return std::abs(node.LocalPosition().z) < std::abs(servePoint.LocalPosition().z) + CHECK_SIZE.z * 0.25f &&
           std::abs(gap.x) <= CHECK_SIZE.x && std::abs(gap.z) <= CHECK_SIZE.z;
}

bool Racket::CheckOrbitBall(Vec3 startPos, Vec3 endPos, float radius) {
    // Both ends are brought to the shuttle's height, so only the path across the court counts.
    startPos.y = endPos.y = shuttle->node.Position().y;
    ballHitData = Physics::SphereCast({startPos, math::Normalized(endPos - startPos)}, radius,
                                      math::Distance(startPos, endPos), checkLayer);
    return ballHitData.has_value();
}

void Racket::ShotServe() {
    Physics::SetGravity(GameDataParams::BASE_GRAVITY);
    isReceiveReverberation = canServe = false;
    // Only the sideways part follows the swing, reaching MAX_ADD_VEL at PREV_MOVE_LIMIT. Base
    // gravity is set before this call, so a heavier one set during it stays in force.
    serveMethod({MAX_ADD_VEL * vecPrevMove.x / PREV_MOVE_LIMIT, 2.5f, ForwardZ() * RECEIVE_POWER_DEFAULT * 2});
    isServe = false;
    SetModelAlpha(1);
    PlayReceiveSe(false);
    // CalcPosture holds the after-serve pose while this timer is above zero.
    serveAfterTime = SERVE_POSE_TIME;
}

// The heavier gravity lasts until the receiver hits.
void Racket::ServeShot(Ref<Ball> ball, Vec3 serveTargetPos, Vec3 surfacePos, Vec3 opponentCourtSize) {
    // Gravity comes first because CalcInitialVelocity solves the launch with the value then in
    // force.
    Physics::SetGravity(GameDataParams::BASE_GRAVITY * SERVE_GRAVITY_SCALE);
    const float lowest = servePoint.LocalPosition().y + 2 * ball->BallSize();
    SetLocalPositionY(ball->node, std::max(ball->node.LocalPosition().y, lowest));

    // The landing point also has to be stored before the launch is solved, since distance and drop
    // are read from it. On a court 4 deep the shuttle lands 2.6 to 3.2 beyond the surface
    // position.
    ball->SetForecastDropPos({serveTargetPos.x, serveTargetPos.y,
                              surfacePos.z + opponentCourtSize.z * CalcCourtPosZ(0.65f, 0.8f) * ForwardZ()});
    CalcInitialVelocity({surfacePos.x, netTopPos + SERVE_AIM_ABOVE_NET, surfacePos.z + ball->BallSize() * ForwardZ()},
                        ball, surfacePos, opponentCourtSize);
    ball->Standby(false);
    ball->SetRacketHit(racketNo, surfacePos.y, true);
}

}  // namespace brisken
