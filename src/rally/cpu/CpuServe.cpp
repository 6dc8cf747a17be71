/*
 * Plays the CPU's serve. ChangeActionServe picks the place and the aim, ApproachServe walks there,
 * draws back and lines up once the shuttle is tossed, and SwingServe strikes until the racket
 * reports that the serve is done. AfterServe then finishes the stroke and hands over to standby.
 * The flags isServeStandby, isToss and isCanServe mark the progress in that order, and ResetServe
 * clears them for a new attempt.
 */
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "rally/Chance.h"
#include "rally/ball/Ball.h"
#include "rally/cpu/CpuArtificialIntelligence.h"

namespace brisken {
namespace {

constexpr float SERVE_WAIT = 0.4f;
constexpr float SERVE_SPEED = 3.5f;  // swings a second
constexpr float QUICK_SERVE_PACE = 5;
constexpr float APPROACH_DISTANCE = 0.2f;  // behind the toss line
constexpr float SWING_DISTANCE = 0.25f;    // beyond the shuttle

}  // namespace

void CpuArtificialIntelligence::ChangeActionServe() {
    Log::Info("サーブ動作に移行");
    actionType = ActionType::SERVE;
    // A quick serve needs both the roll and a level above COMMON; it makes the approach five times
    // as fast.
    const bool isQuickServe = IsPerCheck(aiTacticsParameter.quickServePer) && aiStrength > AiStrength::COMMON;
    moveSpeedMag = isQuickServe ? QUICK_SERVE_PACE : 1;

    const float forward = myRacket->ForwardZ();
    // Right and left are the server's own, so the sign turns with the direction it faces.
    const float side = (myRacket->GetServePosType() == Racket::ServePosType::RIGHT ? 1 : -1) * forward;
    const Vec3 court = CourtSize(CPU_NO);
    // At most a fifth of the width, scaled by the level: at COMMON 0.2 * 0.2 = 0.04 of the width
    // to either side.
    const float scatter = Random::Range(-0.2f * court.x, 0.2f * court.x) * strengthParameter.servePosRange;
    serveStandbyPos = RacketPos();
    serveStandbyPos.x = netPos[PLAYER_NO].x + side * court.x / 4 + myRacket->ServeHoldOffset() * forward + scatter;
    // The opposite sign of side sends the serve diagonally, to half the depth of the player's
    // court.
    serveTargetPos = netPos[PLAYER_NO] + Vec3(ChooseServeAimX(-side), 0, court.z / 2 * forward);
    ResetServe();
}

// From the centre line, into the half on that side of it.
float CpuArtificialIntelligence::ChooseServeAimX(float side) const {
    const AiTacticsParameter& tactics = aiTacticsParameter;
    const float quarter = CourtSize(PLAYER_NO).x / 4;
    if (IsPerCheck(tactics.aimOutSideServePer)) {
        Log::Info("外側を狙う");
        // Two quarters from the centre line is the sideline itself.
        return 2 * quarter * side;
    }
    if (IsPerCheck(tactics.aimOutSideServePer + tactics.aimInSideServePer)) {
        Log::Info("内側を狙う");
        return 0;
    }
    // Around the middle of the half. At COMMON the range of 0.4 gives 0.6 to 1.4 quarters, so the
    // aim stays between centre line and sideline.
    return quarter * side + Random::Range(-quarter, quarter) * strengthParameter.serveTargetRange;
}

void CpuArtificialIntelligence::ResetServe() {
    serveWait = SERVE_WAIT;
    isCanServe = isServeStandby = isToss = false;
    RestartMove();
}

// It walks to its place, waits, draws back behind the toss line, and lines up with the shuttle and its aim.
void CpuArtificialIntelligence::ApproachServe() {
    const float forward = myRacket->ForwardZ();
    // Once isServeStandby is set this is skipped, so the racket draws back a single time.
    if (!isServeStandby && HasReached(serveStandbyPos)) {
        serveWait -= Time::Delta();
        if (serveWait <= 0 && !myRacket->IsWaitToss()) {
            const float localZ = myRacket->GetTossStartLocalPos() - APPROACH_DISTANCE;
            serveStandbyPos.z = myRacket->node.Parent().Position().z + localZ * forward;
            isServeStandby = true;
            RestartMove();
            return;
        }
    }

    const Vec3 shuttle = ball->node.Position();
    const Vec3 towardAim = math::Normalized(serveTargetPos - shuttle);
    if (myRacket->IsToss() && !isToss) {
        Log::Info("トスした");
        isToss = true;
        // On the line through shuttle and aim, but on the far side of the shuttle, so that the
        // swing drives it toward the aim.
        serveStandbyPos = shuttle - towardAim * (APPROACH_DISTANCE + std::abs(shuttle.z - RacketPos().z));
        serveStandbyPos.x += myRacket->ServeHoldOffset() * forward;
        serveStandbyPos.y = standbyPos.y;
        RestartMove();
    }
    if (isToss && HasReached(serveStandbyPos)) {
        isCanServe = true;
        serveAfterPos = shuttle + towardAim * SWING_DISTANCE;
        // The check point has to meet the shuttle, not the racket's origin, so their sideways gap
        // is taken off.
        serveAfterPos.x -= myRacket->CheckPoint().Position().x - RacketPos().x;
        serveAfterPos.y = standbyPos.y;
        RestartMove();
        return;
    }
    Advance(serveStandbyPos, moveSpeed * moveSpeedMag, serveStandbyPos);
}

void CpuArtificialIntelligence::SwingServe() {
    // If the toss came before the wait was over, the rest of it is spent here.
    if (serveWait > 0) {
        serveWait -= Time::Delta();
        return;
    }
    moveTime += Time::Delta() * SERVE_SPEED;
    PlaceEased(serveAfterPos);
    if (!myRacket->IsServe()) {
        actionType = ActionType::AFTER_SERVE;
        // The full swing, about 0.29 seconds at 3.5 a second, has passed without a serve, so the
        // approach begins again.
        RestartMove();
    } else if (moveTime >= 1) {
        ResetServe();
    }
}

void CpuArtificialIntelligence::AfterServe() {
    if (HasReached(serveAfterPos)) {
        actionType = ActionType::STANDBY;
        RestartMove(true);
        return;
    }
    moveTime += Time::Delta() * SERVE_SPEED;
    PlaceEased(serveAfterPos);
}

}  // namespace brisken
