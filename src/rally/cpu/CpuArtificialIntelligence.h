#pragma once

#include <array>
#include <vector>

#include "rally/cpu/CpuParameters.h"
#include "rally/racket/Racket.h"

namespace brisken {

// The CPU opponent. It only moves the far racket, as a finger would; the racket's own rules decide what it hits and how
// well. Positions are in the world.
class CpuArtificialIntelligence : public Component {
public:
    using AiStrength = brisken::AiStrength;
    using AiTacticsType = brisken::AiTacticsType;
    using ShotType = Racket::ShotType;

    enum class AiType { NORMAL, BOSS, NETWORK, TOURNAMENT, MAX };
    enum class ActionType {
        SERVE,
        AFTER_SERVE,
        PREPARE_RECEIVE,
        RECEIVE,
        SOON_AFTER_RECEIVE,
        AFTER_RECEIVE,
        WAIT_SERVE_RECEIVE,
        STANDBY_SERVE_RECEIVE,
        STANDBY,
        NONE
    };

    static constexpr int PLAYER_NO = 0;
    static constexpr int CPU_NO = 1;

    // For a match. An online rival's strength comes from its record instead; unknown tactics count as BALANCE.
    void Init(Ref<Ball> ball, Ref<Racket> racket, Ref<Racket> playerRacket, CourtBoxes boxColliderList,
              AiStrength strength, AiType aiType, AiTacticsType aiTacticsType);
    // The step of one frame.
    Racket::SmashState CpuAction();
    void InitMoveSpeed() { moveSpeed = strengthParameter.moveSpeed; }
    void UpdateMoveData(Vec3 racketPos, bool moveDelay);

    AiStrength GetStrength() const { return aiStrength; }
    AiTacticsType GetTactics() const { return aiTacticsType; }
    ShotType MyRacketShotType() const { return myRacketShotType; }
    bool IsReceiveShot() const { return isReceiveShot; }
    bool IsShotStart() const { return actionType == ActionType::RECEIVE; }

    // Each of these is a fresh draw.
    float GetReceiveSpeed() const { return RandomValue(strengthParameter.receiveSpeedSeed); }
    bool CheckSmashReceiveMissPre() const;
    bool CheckSuperShot() const;
    bool CheckSuperShotReturn() const;
    static bool IsPerCheck(int value);
    static Vec3 PosCorrByRacketSize(Vec3 pos) { return pos; }  // every racket is placed alike

private:
    static constexpr float MOVE_CHECK_PRECISION = 0.1f;

    void InitAction();
    bool CheckRallyEnd();
    void ChangeAction();
    void RunAction();

    Vec3 RacketPos() const { return myRacket->node.Position(); }
    Vec3 CourtSize(int side) const { return courtSizeList[side]->size; }
    void RestartMove(bool withDelay = false) { UpdateMoveData(RacketPos(), withDelay); }
    void MoveTo(Vec3 target, float rate) { MoveTo(target, rate, target); }
    void MoveTo(Vec3 target, float rate, Vec3 measuredTo);
    void Advance(Vec3 target, float rate, Vec3 measuredTo);
    void PlaceAlong(Vec3 target, float share);
    void PlaceEased(Vec3 target);
    bool HasReached(Vec3 position) const;

    void ChangeActionReceive();
    ShotType ChooseShot() const;
    ShotType PickShot(ShotType usual, ShotType other, int usualPercent) const;
    void PrepareReceive();
    void ReadForecast();
    bool CheckOutBall(Vec3 dropPos) const;
    void SeekReceiveTargetPos(Vec3 dropPos);
    void DecideReceiveTargetPos(Vec3 dropPos);
    float ChooseAimX(Vec3 dropPos, int centerRoll) const;
    void DecideReceiveStandbyPos(Vec3 dropPos);
    Racket::HitAreaData HitAreaAt(Vec3 position) const;
    bool CheckCanShot() const;
    bool CheckReceiveWhileMoving() const;
    void ChangeReceiveAction();
    Vec3 SwingEnd() const;
    float SwingSpeed() const;
    bool CheckMissBall(float height) const;
    Vec3 KeptOffNet(Vec3 position) const;
    void Receive();
    void FollowThrough();

    void ChangeActionServe();
    float ChooseServeAimX(float side) const;
    void ApproachServe();
    void SwingServe();
    void AfterServe();
    void ResetServe();

    // The match.
    Ref<Ball> ball;
    Ref<Racket> myRacket, playerRacket;
    CourtBoxes courtSizeList;
    AiStrength aiStrength{};
    AiType aiType{};
    AiTacticsType aiTacticsType{};
    StrengthParameter strengthParameter{};
    AiTacticsParameter aiTacticsParameter{};
    bool isInit = false, isInitData = false;
    std::array<Vec3, 2> netPos;  // the foot of the net, in the middle of each side's court
    Vec3 standbyPos;

    // The current move.
    ActionType actionType = ActionType::NONE;
    Vec3 moveStartPos;
    float moveTime = 0;  // 1 on arrival
    float moveDelayTime = 0;
    float moveSpeed = 1;

    // The return.
    ShotType myRacketShotType = ShotType::NORMAL;
    std::vector<ShotType> shotTypeSave;  // its last two shots, oldest first
    Vec3 receiveStandbyPos, receiveTargetPos, receiveAfterPos;
    float receiveSpeed = 0;
    float seekBallDropPosInterval = 0;
    bool hasReadForecast = false, hasReadNetHit = false;
    bool isOutBall = false, isReceiveShot = false, isSmashBall = false;
    Racket::SmashState smashState = Racket::SmashState::DEFAULT;

    // The serve.
    Vec3 serveStandbyPos, serveTargetPos, serveAfterPos;
    float serveWait = 0;
    float moveSpeedMag = 1;
    bool isServeStandby = false;  // it has begun to draw back
    bool isToss = false;
    bool isCanServe = false;  // it has begun to swing
};

}  // namespace brisken
