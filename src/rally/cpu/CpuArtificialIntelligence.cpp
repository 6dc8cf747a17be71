/*
 * Plays a racket by itself as a state machine stepped through CpuAction. Each step first checks
 * whether the rally is over, otherwise lets the rackets' serve and receive flags change
 * actionType, and then runs the current action. Movement is shared by the actions: a start
 * position, a progress value in moveTime and a delay that must run out first. Init picks the
 * strength and tactics, and InitAction completes the setup on the first step, once positions can
 * be read.
 */
#include "rally/cpu/CpuArtificialIntelligence.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "frame/PlacementExtensions.h"
#include "online/client/ZedovNetwork.h"
#include "rally/CAC.h"
#include "rally/Chance.h"
#include "rally/Geometry.h"
#include "rally/ball/Ball.h"
#include "rally/field/MainFieldManager.h"

namespace brisken {
namespace {

constexpr float BASE_RECEIVE_POWER = 0.7f;
constexpr float REST_AFTER_RALLY = 0.5f;

AiStrength RivalStrength() {
    // A roll of up to 20 ignores the rival's record and draws a strength at random; otherwise wins
    // and losses decide it.
    if (RollPercent() <= 20) {
        return static_cast<AiStrength>(
            Random::Range(static_cast<int>(AiStrength::WEAK), static_cast<int>(AiStrength::MAX)));
    }
    const UserData& rival = ZedovNetwork::Instance()->rivalData;
    return StrengthOfRecord(rival.battleWin, rival.battleLose);
}

// An online rival reacts sooner and plays safer, to feel more like a person.
void Steady(StrengthParameter& row) {
    row.moveDelayTime = RandomValueMag(row.moveDelayTime, 0.5f);
    row.receiveSmashBallBlur = RandomValueMag(row.receiveSmashBallBlur, 0.75f);
    row.serveTargetRange *= 0.8f;
    row.receiveTargetRange *= 0.8f;
    row.smashMissPer = 0;
}

}  // namespace

void CpuArtificialIntelligence::Init(Ref<Ball> ball, Ref<Racket> racket, Ref<Racket> playerRacket,
                                     CourtBoxes boxColliderList, AiStrength strength, AiType aiType,
                                     AiTacticsType aiTacticsType) {
    isInit = true;
    isInitData = false;
    actionType = ActionType::NONE;
    this->ball = ball;
    myRacket = racket;
    this->playerRacket = playerRacket;
    // When the first box is null the earlier court boxes are kept, so a repeated Init may leave
    // them out. The first Init needs them, because InitAction reads both.
    if (boxColliderList[0]) courtSizeList = boxColliderList;

    const bool areTacticsKnown = aiTacticsType >= AiTacticsType::BALANCE && aiTacticsType < AiTacticsType::MAX;
    this->aiType = aiType;
    // Tactics outside the known range fall back to BALANCE before they are used to pick the
    // parameter rows.
    this->aiTacticsType = areTacticsKnown ? aiTacticsType : AiTacticsType::BALANCE;
    aiStrength = aiType == AiType::NETWORK ? RivalStrength() : strength;

    strengthParameter = StrengthRow(aiStrength, this->aiTacticsType);
    if (aiType == AiType::NETWORK) Steady(strengthParameter);
    aiTacticsParameter = TacticsRow(this->aiTacticsType);
    // The weaker strengths, up to COMMON, never aim their serve outside and aim inside with a
    // fixed 30, whatever their tactics say.
    if (aiStrength <= AiStrength::COMMON) {
        aiTacticsParameter.aimOutSideServePer = 0;
        aiTacticsParameter.aimInSideServePer = 30;
    }
    InitMoveSpeed();
}

// What cannot be known until the racket has been placed for the first serve.
void CpuArtificialIntelligence::InitAction() {
    Log::Info("AI初期化");
    isInitData = true;

    // A stronger racket adds power of its own, so it is swung more slowly.
    const float power = myRacket->BaseData().power[myRacket->ColorNo()];
    // Only part of the difference from 1 counts: a quarter above it, half below. Power 1.4 becomes
    // 1.1, so the swing factor is 0.7 / 1.1, about 0.64; power 0.8 becomes 0.9 and gives about
    // 0.78.
    const float tempered = 1 - (1 - power) * (power >= 1 ? 0.25f : 0.5f);
    strengthParameter.receiveSpeedSeed =
        RandomValueMag(strengthParameter.receiveSpeedSeed, BASE_RECEIVE_POWER / tempered);

    for (int side : {PLAYER_NO, CPU_NO}) {
        // Each side's net point is shifted sideways to the middle of that side's court, and the
        // racket's home takes its x from there.
        netPos[side] = CAC::MFM()->Net().Position() + Vec3(courtSizeList[side]->center.x, 0, 0);
    }
    standbyPos = myRacket->node.Parent().ToWorld(geometry::CPU_HOME);
    standbyPos.x = netPos[CPU_NO].x;
    serveStandbyPos = standbyPos;
    RestartMove();
}

Racket::SmashState CpuArtificialIntelligence::CpuAction() {
    if (!isInit) return smashState;
    if (!isInitData) InitAction();

    // The racket has the last word on what was played.
    if (!shotTypeSave.empty() && !myRacket->IsReceiveEnable()) shotTypeSave.back() = myRacket->GetShotType();
    // Once the rally is over no new action may start, but RunAction still runs and walks the
    // racket home.
    if (!CheckRallyEnd()) ChangeAction();
    RunAction();

    // Whatever the action did, the racket is held on its own side, three quarters of its
    // collider's depth behind the net.
    const float nearest = netPos[CPU_NO].z + 0.75f * myRacket->SizeRacketCol().z;
    if (RacketPos().z < nearest) SetPositionZ(myRacket->node, nearest);
    return smashState;
}

bool CpuArtificialIntelligence::CheckRallyEnd() {
    if (!ball->IsPointConfirmed() && ball->node.Position().y >= CAC::MFM()->SurfacePos().y) return false;
    // The reset happens once, on the step that leaves a live action. Later steps find NONE and
    // only report the end, so the rest period is not restarted each time.
    if (actionType != ActionType::NONE) {
        actionType = ActionType::NONE;
        RestartMove();
        // This comes after RestartMove so that the fixed half second stands, whatever delay that
        // call leaves behind.
        moveDelayTime = REST_AFTER_RALLY;
        InitMoveSpeed();
        shotTypeSave.clear();
    }
    return true;
}

void CpuArtificialIntelligence::ChangeAction() {
    using enum ActionType;
    if (playerRacket->IsServe()) {
        if (actionType != WAIT_SERVE_RECEIVE) {
            Log::Info("サーブレシーブ待ちに移行");
            actionType = WAIT_SERVE_RECEIVE;
            // The racket waits for the serve where it stands at this moment. Taking the position
            // only on entry keeps the target from drifting along with the racket.
            receiveStandbyPos = RacketPos();
            RestartMove();
        }
    } else if (myRacket->IsReceiveEnable() && actionType != PREPARE_RECEIVE && actionType != RECEIVE) {
        ChangeActionReceive();
    }
    // This is tested apart from the chain above, so its own serve takes precedence over an action
    // chosen there in the same step.
    if (myRacket->IsServe() && actionType != SERVE) ChangeActionServe();
}

void CpuArtificialIntelligence::RunAction() {
    using enum ActionType;
    switch (actionType) {
        // With no rally running, the racket goes home at twice its normal speed.
        case NONE: MoveTo(standbyPos, 2 * moveSpeed); break;
        case STANDBY: MoveTo(standbyPos, moveSpeed); break;
        case WAIT_SERVE_RECEIVE: MoveTo(receiveStandbyPos, moveSpeed); break;
        case PREPARE_RECEIVE: PrepareReceive(); break;
        case RECEIVE: Receive(); break;
        // This state lasts a single step: it restarts the move, and the follow-through begins on
        // the next one.
        case SOON_AFTER_RECEIVE:
            actionType = AFTER_RECEIVE;
            RestartMove();
            break;
        case AFTER_RECEIVE: FollowThrough(); break;
        case SERVE: isCanServe ? SwingServe() : ApproachServe(); break;
        case AFTER_SERVE: AfterServe(); break;
        case STANDBY_SERVE_RECEIVE: break;
    }
}

void CpuArtificialIntelligence::UpdateMoveData(Vec3 racketPos, bool moveDelay) {
    moveStartPos = racketPos;
    moveTime = 0;
    // Without moveDelay, whatever is left of an earlier delay still has to run out.
    if (moveDelay) moveDelayTime = RandomValue(strengthParameter.moveDelayTime);
}

void CpuArtificialIntelligence::MoveTo(Vec3 target, float rate, Vec3 measuredTo) {
    // The step that uses up the delay does not move yet; movement begins on the next one.
    if (moveDelayTime > 0) {
        moveDelayTime -= Time::Delta();
    } else {
        Advance(target, rate, measuredTo);
    }
}

void CpuArtificialIntelligence::Advance(Vec3 target, float rate, Vec3 measuredTo) {
    const float distance = math::Distance(moveStartPos, measuredTo);
    // Dividing by the distance makes the rate a speed: a distance of 4 at rate 2 adds 0.5 per
    // second and takes two seconds. A distance of zero counts as arrived, which also avoids
    // dividing by it.
    moveTime = distance > 0 ? moveTime + Time::Delta() * rate / distance : 1;
    PlaceEased(target);
}

void CpuArtificialIntelligence::PlaceEased(Vec3 target) {
    const float t = std::min(moveTime, 1.f);
    // The curve starts and ends gently: a quarter of the time covers about 0.16 of the way, half
    // the time exactly half. The cap on t keeps the racket from running past its target.
    PlaceAlong(target, t * t * (3 - 2 * t));
}

void CpuArtificialIntelligence::PlaceAlong(Vec3 target, float share) {
    const Vec3 position = math::Lerp(moveStartPos, target, share);
    // The height always comes from standbyPos, so a target's own y has no effect.
    myRacket->node.SetPosition({position.x, standbyPos.y, position.z});
}

bool CpuArtificialIntelligence::HasReached(Vec3 position) const {
    return math::Distance(RacketPos(), position) <= MOVE_CHECK_PRECISION;
}

bool CpuArtificialIntelligence::CheckSmashReceiveMissPre() const {
    return RollPercent() <= strengthParameter.smashReceiveMissPer;
}

bool CpuArtificialIntelligence::CheckSuperShot() const {
    return RollPercent() <= strengthParameter.superShotPer;
}

bool CpuArtificialIntelligence::CheckSuperShotReturn() const {
    return RollPercent() <= strengthParameter.superShotReturnPer;
}

bool CpuArtificialIntelligence::IsPerCheck(int value) {
    // The comparison is strict, so a roll equal to the value fails here, while it passes in the
    // three checks above.
    return RollPercent() < value;
}

}  // namespace brisken
