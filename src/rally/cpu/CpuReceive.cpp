/*
 * Plays the CPU's return, from the choice of a shot to the follow-through. ChangeActionReceive
 * clears the state of the last return; PrepareReceive then waits, reads where the shuttle will
 * drop, walks behind that point and tests whether a swing is due. ChangeReceiveAction fixes the
 * end and speed of the swing, Receive carries it out, and FollowThrough leads back to standby. The
 * steps share the aim, the standby place and the shot type, so the aim has to be settled before
 * the places derived from it.
 */
#include <fmt/core.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/RigidBody.h"
#include "frame/CalcManager.h"
#include "rally/CAC.h"
#include "rally/Chance.h"
#include "rally/ball/Ball.h"
#include "rally/cpu/CpuArtificialIntelligence.h"
#include "rally/field/MainFieldManager.h"

namespace brisken {
namespace {

using CalcManager::AXIS;
using ShotType = Racket::ShotType;

constexpr float APPROACH_DISTANCE = 0.7f;  // behind the drop point
constexpr float SWING_DISTANCE = 0.35f;    // beyond the shuttle
constexpr float FOLLOW_THROUGH_DISTANCE = 0.5f;
constexpr float DISTANCE_MAGNITUDE_CORR = 1.5f;
constexpr int VARY_PERCENT = 21;  // after playing the same shot twice

// Hands the condition back unchanged, so that a return statement can log its reason on the way
// out.
bool LogIf(bool holds, std::string_view reason) {
    if (holds) Log::Info(reason);
    return holds;
}

}  // namespace

// Sets up a new return. The smash flag is taken from the ball here, once, and
// DecideReceiveTargetPos uses it later to spoil the aim.
void CpuArtificialIntelligence::ChangeActionReceive() {
    Log::Info("レシーブ動作へ移行");
    actionType = ActionType::PREPARE_RECEIVE;
    hasReadForecast = hasReadNetHit = isOutBall = isReceiveShot = false;
    seekBallDropPosInterval = Racket::REVERBERATION_TIME;
    isSmashBall = ball->IsSmash();
    myRacketShotType = ChooseShot();
}

// Answers the player's last shot. The strength row holds the chance of the second shot, so
// PickShot gets the remainder: at COMMON a smashPer of 15 leaves 85 percent for the usual reply.
ShotType CpuArtificialIntelligence::ChooseShot() const {
    using enum Racket::ShotType;
    const StrengthParameter& row = strengthParameter;
    switch (playerRacket->GetShotType()) {
        case HIGH_CLEAR:
            return PickShot(RollPercent() <= row.smashMissPer ? HIGH_CLEAR : NORMAL, SMASH, 100 - row.smashPer);
        case SMASH: return PickShot(HIGH_CLEAR, DROP, 100 - row.smashReceiveMissPer);
        case MISS: return PickShot(NORMAL, SMASH, 100 - row.smashPer);
        default: return PickShot(HIGH_CLEAR, DROP, 100 - row.receiveDropShotPer);
    }
}

// Weighs two shots against each other, but first gives a shot that fills both places of
// shotTypeSave a chance to be swapped for the other. If that roll fails, the normal draw still
// follows and may repeat the shot. Passing the same shot twice is harmless, as either outcome is
// that shot.
ShotType CpuArtificialIntelligence::PickShot(ShotType usual, ShotType other, int usualPercent) const {
    if (std::ranges::count(shotTypeSave, usual) == 2 && IsPerCheck(VARY_PERCENT)) return other;
    if (std::ranges::count(shotTypeSave, other) == 2 && IsPerCheck(VARY_PERCENT)) return usual;
    return Random::Range(1, 100) <= usualPercent ? usual : other;
}

void CpuArtificialIntelligence::PrepareReceive() {
    // The shuttle is left to fall, and the racket goes home at double pace.
    if (isOutBall) {
        MoveTo(standbyPos, 2 * moveSpeed);
        return;
    }
    // Until the interval has run out the racket does not move. hasReadForecast lets this happen
    // once for each return; a confirmed point skips the wait.
    if (!ball->IsPointConfirmed() && !hasReadForecast) {
        seekBallDropPosInterval -= Time::Delta();
        if (seekBallDropPosInterval > 0) return;
        hasReadForecast = true;
        ReadForecast();
        return;
    }
    // Touching the net changes the flight, so the forecast is read a second time. The shot has to
    // be set before that, because the run-up depends on it.
    if (ball->IsNet() && !hasReadNetHit) {
        hasReadNetHit = true;
        if (!CheckOutBall(ball->ForecastDropPos())) myRacketShotType = ShotType::NET;
        ReadForecast();
    }

    if (CheckReceiveWhileMoving()) ChangeReceiveAction();
    if (!HasReached(receiveStandbyPos)) MoveTo(receiveStandbyPos, moveSpeed);
    // Asked again after the step, which may have brought the racket into reach. A second call in
    // the same frame does nothing, since ChangeReceiveAction returns early once the action is
    // RECEIVE.
    if (CheckCanShot()) ChangeReceiveAction();
}

void CpuArtificialIntelligence::ReadForecast() {
    const Vec3 dropPos = ball->ForecastDropPos();
    isOutBall = CheckOutBall(dropPos);
    if (isOutBall) {
        Log::Info(fmt::format("プレイヤーのボールがアウトボール : ({:.1f}, {:.1f}, {:.1f})", dropPos.x, dropPos.y,
                              dropPos.z));
    } else {
        SeekReceiveTargetPos(dropPos);
    }
    // The goal has just changed, so the move has to start afresh from where the racket is now.
    RestartMove(true);
}

void CpuArtificialIntelligence::SeekReceiveTargetPos(Vec3 dropPos) {
    // This order matters: the standby place lies on the line from the aim, and its run-up uses the
    // shot type, which the first call may still change.
    DecideReceiveTargetPos(dropPos);
    DecideReceiveStandbyPos(dropPos);
}

// Its eye is less sharp than the line judge's: it still chases a shuttle that will land just out.
bool CpuArtificialIntelligence::CheckOutBall(Vec3 dropPos) const {
    // Measured from the foot of the net, with z growing toward the CPU's back line. On a court 1.5
    // wide with a ball size of 0.04, a drop counts as out from 0.75 + 0.08 = 0.83 aside.
    const Vec3 fromNet = dropPos - netPos[CPU_NO];
    const float margin = 2 * ball->BallSize();
    return fromNet.z < 0 || fromNet.z > CourtSize(CPU_NO).z + margin ||
           std::abs(fromNet.x) >= CourtSize(CPU_NO).x / 2 + margin;
}

// The aim only sets the line of the swing; where the shuttle lands follows from that swing.
void CpuArtificialIntelligence::DecideReceiveTargetPos(Vec3 dropPos) {
    const auto field = CAC::MFM();
    const int centerRoll = RollPercent();
    if (field->CheckNetPlay(playerRacket->node.Position(), PLAYER_NO)) {
        // In net play a high clear gets 30 percent, and otherwise the shot chosen earlier stands.
        myRacketShotType = PickShot(ShotType::HIGH_CLEAR, myRacketShotType, 30);
    }
    // Two entries at the most, which is what lets PickShot take a count of 2 to mean the last two
    // shots were alike.
    if (shotTypeSave.size() == 2) shotTypeSave.erase(shotTypeSave.begin());
    shotTypeSave.push_back(myRacketShotType);
    Log::Info(std::string("CPU shot ") + Racket::ShotName(myRacketShotType));

    const Vec3 surface = field->SurfacePos();
    const float z = myRacket->CalcTargetPosZ(myRacketShotType, surface.z - receiveTargetPos.z, surface,
                                             CourtSize(PLAYER_NO), myRacket->ForwardZ());
    float aside = ChooseAimX(dropPos, centerRoll) - netPos[PLAYER_NO].x;
    // A smash is hard to place: the offset is multiplied and then pushed further to the same side.
    // At COMMON the factor runs from 2.125 to 6.375. On a court 1.5 wide, 0.1 aside becomes at
    // least 0.2125 + 0.375 = 0.5875, while a swerve of 1 adds 1.5 and carries the aim past the
    // sideline at 0.75.
    if (isSmashBall) {
        const float blur = RandomValue(strengthParameter.receiveSmashBallBlur);
        const float swerve = IsPerCheck(strengthParameter.smashBallReceiveMissPer) ? 1 : 0.25f;
        aside = blur * aside + CourtSize(PLAYER_NO).x * swerve * math::Sign(aside);
    }
    receiveTargetPos = {netPos[PLAYER_NO].x + aside, surface.y, z};
}

// The tests run in order and the first to hold wins, so a later chance applies to what the earlier
// ones leave. With TECHNIC, space takes about 15 percent, and diagonal 70 percent of the other 85,
// provided that the drop is far enough aside.
float CpuArtificialIntelligence::ChooseAimX(Vec3 dropPos, int centerRoll) const {
    const AiTacticsParameter& tactics = aiTacticsParameter;
    const float middle = netPos[PLAYER_NO].x;
    const float width = CourtSize(PLAYER_NO).x;
    const float courtX = courtSizeList[PLAYER_NO]->node.Position().x;
    const float dropAside = (dropPos.x - netPos[CPU_NO].x) / CourtSize(CPU_NO).x;

    if (IsPerCheck(tactics.aimSpaceReceivePer)) {
        Log::Info("スペースを狙う");
        // Away from the player, and 0.1 of the width inside the sideline, which is at 0.5.
        return middle + width * 0.4f * math::Sign(courtX - playerRacket->node.Position().x);
    }
    // A share of 0.25 is halfway from the middle to the sideline; nearer the middle there is no
    // real diagonal. A drop at 0.3 is answered with an aim at -0.3.
    if (IsPerCheck(tactics.aimDiagonalReceivedPer) && std::abs(dropAside) >= 0.25f) {
        Log::Info("対角線を狙う");
        return middle - width * dropAside;
    }
    if (centerRoll < tactics.aimCenterReceivePer) {
        Log::Info("中央を狙う");
        return courtX;
    }
    if (IsPerCheck(tactics.aimEdgeReceivePer)) {
        Log::Info("エッジレシーブを狙う");
        return middle + width * 0.45f * math::Sign(standbyPos.x - serveStandbyPos.x);
    }
    Log::Info("通常レシーブ コートサイズ");

    // At COMMON the range of 0.3 lets the aim stray by up to 0.15 of the width to either side.
    const float spread = width * strengthParameter.receiveTargetRange / 2;
    return middle + Random::Range(-spread, spread);
}

// Behind the drop point, on the line from the aim.
void CpuArtificialIntelligence::DecideReceiveStandbyPos(Vec3 dropPos) {
    dropPos.x += (dropPos.x - HitAreaAt(dropPos).pos.x) * 0.5f;
    // With APPROACH_DISTANCE this makes 0.42 for a normal shot, 0.21 for a drop and 0.84 for the
    // others.
    const float runUp = myRacketShotType == ShotType::NORMAL ? 0.6f : myRacketShotType == ShotType::DROP ? 0.3f : 1.2f;
    receiveStandbyPos = dropPos + math::Normalized(dropPos - receiveTargetPos) * APPROACH_DISTANCE * runUp;
    receiveStandbyPos.y = standbyPos.y;
}

Racket::HitAreaData CpuArtificialIntelligence::HitAreaAt(Vec3 position) const {
    return myRacket->CheckHitAreaData(myRacket->node.Parent().ToLocal(position), ball->node.Position().x);
}

bool CpuArtificialIntelligence::CheckCanShot() const {
    const Vec3 shuttle = ball->node.Position(), dropPos = ball->ForecastDropPos(), racket = RacketPos();
    // The shuttle must have crossed the net, and the racket must not stand nearer the net than the
    // drop point.
    if (shuttle.z < netPos[CPU_NO].z || dropPos.z > racket.z) return false;

    const float size = ball->BallSize();
    const Racket::HitAreaData area = HitAreaAt(racket);
    if (shuttle.y > area.pos.y + area.size.y / 2 + 2 * size) return false;
    // The last chance before it lands, so distance and shot type no longer count.
    if (std::abs(shuttle.y - dropPos.y) <= 2 * size) return LogIf(true, "落ちる寸前");

    const float gap = CalcManager::Vec2Length(shuttle, racket, AXIS::Y);
    // The racket may be half as far again from the shuttle as from the drop point: 0.4 from the
    // drop allows a gap of 0.6.
    const float reach = 1.5f * CalcManager::Vec2Length(racket, dropPos, AXIS::Y);
    // These two shots can be struck high in the hit area or once the shuttle is low; the others
    // wait until it has sunk to about the top of the net.
    if (myRacketShotType == ShotType::NORMAL || myRacketShotType == ShotType::SMASH) {
        const bool isOverhead = gap < reach && shuttle.y > area.pos.y + 0.75f * area.size.y;
        return LogIf(isOverhead || shuttle.y <= myRacket->NetTopPos() + 2 * size, "シャトルを返球可能");
    }
    return LogIf(gap <= reach && shuttle.y <= myRacket->NetTopPos() + size / 2, "ネットより下");
}

// A late racket still lunges at a shuttle that is passing close by.
bool CpuArtificialIntelligence::CheckReceiveWhileMoving() const {
    if (!myRacket->IsReceiveEnable() || CheckCanShot()) return true;
    // From here on it concerns a shuttle that is already behind the racket, which CheckCanShot has
    // turned down.
    if (ball->node.Position().z <= RacketPos().z) return false;

    const Racket::HitAreaData area = HitAreaAt(RacketPos());
    const Vec3 toShuttle = ball->node.Position() - area.pos, toDrop = ball->ForecastDropPos() - area.pos;
    for (int axis = 0; axis < 3; ++axis) {
        if (std::abs(toShuttle[axis]) > 1.5f * area.size[axis]) return false;
    }
    return std::abs(toDrop.x) <= area.size.x && std::abs(toDrop.z) <= area.size.z;
}

void CpuArtificialIntelligence::ChangeReceiveAction() {
    using Racket::SmashState::CONFIRM, Racket::SmashState::DEFAULT, Racket::SmashState::NOT;
    if (actionType == ActionType::RECEIVE) return;
    actionType = ActionType::RECEIVE;
    isReceiveShot = true;
    // The second roll applies only where the first fails. At COMMON about 70 percent become NOT,
    // and 15 percent of the remaining 30, or 4.5, become CONFIRM.
    smashState = IsPerCheck(strengthParameter.smashMissPer) ? NOT
                 : IsPerCheck(strengthParameter.smashPer)   ? CONFIRM
                                                            : DEFAULT;
    receiveAfterPos = SwingEnd();
    receiveSpeed = SwingSpeed();
    RestartMove();
}

// Against a drop shot the racket goes to the landing point. If the shuttle is already behind it,
// it makes a short stroke toward the aim, as a swing at the shuttle would lead backward. Otherwise
// it swings through the shuttle and SWING_DISTANCE beyond.
Vec3 CpuArtificialIntelligence::SwingEnd() const {
    const Vec3 racket = RacketPos(), shuttle = ball->node.Position();
    if (playerRacket->GetShotType() == ShotType::DROP) {
        Vec3 dropPos = ball->ForecastDropPos();
        dropPos.x += (dropPos.x - HitAreaAt(racket).pos.x) * 0.5f;
        return dropPos;
    }
    if (math::Sign(shuttle.z - racket.z) == -myRacket->ForwardZ()) {
        return KeptOffNet(racket + math::Normalized(receiveTargetPos - racket) * SWING_DISTANCE);
    }
    const float length = math::Distance(racket, shuttle) + SWING_DISTANCE;
    return KeptOffNet(racket + math::Normalized(shuttle - receiveStandbyPos) * length);
}

// In swings a second.
float CpuArtificialIntelligence::SwingSpeed() const {
    const float netZ = netPos[CPU_NO].z, depth = CourtSize(CPU_NO).z;
    const bool isHigh = CheckMissBall(1);
    const float from = isHigh ? netZ - depth : ball->node.Position().z;
    const float to = isHigh ? netZ + CourtSize(PLAYER_NO).z : receiveTargetPos.z;

    const float speed = std::abs(to - from) * GetReceiveSpeed() * DISTANCE_MAGNITUDE_CORR;
    const float effort = math::Mix(1.f, std::abs(netZ - from) * 1.25f / depth, Random::Value());
    const bool isGentle = myRacketShotType == ShotType::NORMAL || myRacketShotType == ShotType::DROP;
    return speed * effort * (isGentle ? 0.5f : 1.5f);
}

// Whether the flight's apex is at least that far above the desk.
bool CpuArtificialIntelligence::CheckMissBall(float height) const {
    const float apex =
        CalcManager::GetVelocityTopPos(ball->Rigid()->velocity.y, ball->node.Position().y, Physics::Gravity().y);
    return apex >= netPos[CPU_NO].y + height;
}

// Holds the racket at standby height and at least one and a half hit-box depths behind the net.
Vec3 CpuArtificialIntelligence::KeptOffNet(Vec3 position) const {
    return {position.x, standbyPos.y, std::max(position.z, netPos[CPU_NO].z + 1.5f * myRacket->SizeRacketCol().z)};
}

void CpuArtificialIntelligence::Receive() {
    // No step is longer than the hit box is deep, or a light racket's quick swing would jump over the shuttle.
    const float depth = myRacket->SizeRacketCol().z;
    // As a share of the whole swing: a depth of 0.05 over a distance of 0.5 allows 0.1 a frame, so
    // at least ten frames. The max keeps the share at 1 or less and a swing of no length from
    // dividing by zero.
    const float longestStep = depth / std::max(math::Distance(moveStartPos, receiveAfterPos), depth);
    moveTime += std::min(Time::Delta() * receiveSpeed, longestStep);
    PlaceAlong(receiveAfterPos, moveTime);
    if (myRacket->IsReceiveEnable()) return;

    Log::Info("レシーブ直後動作へ移行");
    actionType = ActionType::SOON_AFTER_RECEIVE;
    // The swing is over, so receiveAfterPos is reused as the goal of the follow-through.
    const Vec3 towardAim = math::Normalized(receiveTargetPos - ball->node.Position());
    receiveAfterPos = KeptOffNet(RacketPos() + towardAim * FOLLOW_THROUGH_DISTANCE);
    RestartMove();
}

void CpuArtificialIntelligence::FollowThrough() {
    if (math::Distance(RacketPos(), receiveStandbyPos) >= math::Distance(receiveAfterPos, receiveStandbyPos)) {
        MoveTo(receiveAfterPos, moveSpeed, standbyPos);
    } else {
        actionType = ActionType::STANDBY;
        RestartMove(true);
    }
}

}  // namespace brisken
