#pragma once

#include <array>
#include <optional>

#include "data/GameDataParams.h"
#include "engine/physics/Physics.h"
#include "frame/BehaviourBase.h"
#include "rally/field/CourtBoxes.h"

namespace brisken {

class Ball;
class Camera;
class ChargeEffect;
class CpuArtificialIntelligence;
class RacketScript;
class RigidBody;
class UiSlicedController;
struct Material;

// Follows a finger across the desk, notices when its swing meets the shuttle, and launches the return or the serve.
// It moves in its parent's frame, with the net at z = 0 and its own half at negative z; the far side's frame is turned
// half a turn. A mode derives from it, calls UpdateMethod and HitCheck every frame, and plugs in the callbacks.
class Racket : public BehaviourBase {
public:
    enum class PlayType { Player, Cpu };
    enum class ShotType { NONE = -1, NORMAL, HIGH_CLEAR, DROP, SMASH, MAYBE_MISS, MISS, NET };
    enum class ServePosType { RIGHT, LEFT, FULL, MAX };
    enum class SmashState { NOT = -1, DEFAULT, CONFIRM };

    struct HitAreaData {
        Vec3 pos, size;  // world centre and full extents
        bool hit = false;
    };

    // The posture that the racket eases toward.
    struct RacketPostureData {
        float rootBaseRotEulerAnglesX = 0;
        float rootBaseRotEulerAnglesY = 0;
        float rootBaseRotEulerAnglesZ = 0;
        Quat objModelLocalEulerAngles;
        float rootBaseRotLocalPositionX = 0;
        float rootBaseRotLocalPositionY = 0;
        float shotAddEulerAnglesX = 0;  // the tilt of the follow-through
    };

    static const char* ShotName(ShotType type);

    using Corners = std::array<Vec3, 4>;
    using HitMethod = Action;
    using ServeMethod = Delegate<void(Vec3 velocity)>;
    using TossMethod = Delegate<void(Vec3 velocity)>;

    static constexpr float SERVE_JUDGEMENT_START_TIME = 0.5f;
    static constexpr float SERVE_POINT_DISTANCE = 0.35f;  // from the serve position back to the toss line
    static constexpr float SERVE_SWING_SPEED = 0.25f;
    static constexpr float PREV_MOVE_LIMIT = 10;  // of each component of the swing vector
    static constexpr float MAX_ADD_VEL = 3;       // what a full swing adds to a shot
    static constexpr float BALL_HEIGHT_MAX = 8.8f;
    static constexpr float RECEIVE_POWER_DEFAULT = 2.5f;
    static constexpr float POS_DEF_Y = 7.3f;
    static constexpr float REVERBERATION_TIME = 0.05f;
    static constexpr float PLAYER_HIT_AREA_MAG = 1.3f;
    static constexpr float POSTURE_RE_SETTING = 0.2f;
    static constexpr Vec3 CHECK_SIZE_ADJUST{0, 0, 0.2f};  // a person's hit box is this much deeper
    static constexpr Vec3 MODEL_DEF_ROT{-90, 0, 180};
    // Keeps the fastest smash to 0.75 a physics step.
    static constexpr float MAX_LAUNCH_SPEED = 37.5f;
    static constexpr int LOG_LENGTH = 5;

    int racketNo = 0;  // 0 near, 1 far
    PlayType playType = PlayType::Player;
    Ref<Camera> cameraTarget;
    Node rootBaseRot, rootModel;
    Node checkPoint;  // the centre of the hit box
    Node topAnchor;   // the tip of the head
    Ref<UiSlicedController> shadow;
    LayerMask checkLayer;
    Node servePos, servePoint;
    Ref<Ball> shuttle;
    Ref<CpuArtificialIntelligence> cpuAi;
    Ref<ChargeEffect> chargeEffect;
    Vec3 servePosRightOffset{0.45f, 0, 0};
    Vec3 servePosLeftOffset{0.4f, 0, 0};
    float posUpLimit = 2;

    HitMethod hitMethod;
    ServeMethod serveMethod;
    TossMethod tossMethod;

    // Set-up and the frame.
    void Init(float netTopPos, Vec3 surfaceLocalPos, CourtBoxes deskCourtSize = {});
    void CreateRacket(int selectNo, int colorNo);
    void StartSettings(bool isOneMoreToss, Ref<Racket> serveRacket);
    void SetPlayType(PlayType type);
    void InitGrip() { isGrip = false; }
    void Show(bool show);
    void UpdateMethod(bool checkCanService);
    virtual void UpdateTouchPos();
    void UpdateMoveData();
    void UpdateVecPrevMove(Vec3 nowPos, Vec3 prevPos);
    void UpdateShadow();
    void GizmoDebug();

    // Meeting the shuttle.
    virtual void HitCheck(Ref<RigidBody> rigid);
    virtual Vec2 CreateHitSize(Corners& hitColPoint);
    HitAreaData CreateHitAreaData(Corners& hitColPoint, Vec3 localPos, float ballForecastPosX = 0);
    HitAreaData CheckHitAreaData(Vec3 localPos, float ballForecastPosX = 0);
    HitAreaData CheckHitArrayCheckPointLog(int no, float ballForecastPosX = 0);
    Routine ShotReceiveRoutine(Ref<RigidBody> rigid);
    void ShotReceive(Ref<RigidBody> rigid);

    // Returning it. surfacePos is the middle of the desk top, in the world.
    void NormalShot(Ref<Ball> ball, Vec3 surfacePos, Vec3 opponentCourtSize, bool isNetPlay, bool doNotMiss);
    void SmashShot(Ref<Ball> ball, Vec3 surfacePos, Vec3 opponentCourtSize, bool isNetPlay);
    void SuperShot(Ref<Ball> ball, Vec3 surfacePos, Vec3 opponentCourtSize, bool isNetPlay);
    void NormalShot(Ref<Ball> ball, Vec3 surfacePos, Vec3 opponentCourtSize);
    virtual void MissShot(Ref<Ball> ball, Vec3 surfacePos, Vec3 opponentCourtSize, bool isNetPlay, float length);
    void HitDecidedShot(Ref<Ball> ball, Vec3 surfacePos, Vec3 opponentCourtSize);
    // The first three are one launch: the current shot type sets its depth and elevation.
    void HitNormalShot(Ref<Ball> ball, Vec3 surfacePos, Vec3 opponentCourtSize);
    void HitHighClear(Ref<Ball> ball, Vec3 surfacePos, Vec3 courtSize) { HitNormalShot(ball, surfacePos, courtSize); }
    void HitDrop(Ref<Ball> ball, Vec3 surfacePos, Vec3 courtSize) { HitNormalShot(ball, surfacePos, courtSize); }
    void HitSmash(Ref<Ball> ball, Vec3 surfacePos, Vec3 opponentCourtSize);
    void CalcForecastDropPos(Ref<Ball> ball, Vec3 surfacePos, Vec3 opponentCourtSize);
    Vec3 CalcTargetPos(ShotType type, Vec3 surfacePos, float ballLocalZ) const;
    float CalcTargetPosZ(ShotType type, float ballLocalZ, Vec3 surfacePos, Vec3 opponentCourtSize,
                         float forwardZ) const;
    float CalcCourtPosZ(float min, float max) const;
    // Sends the shuttle to its forecast point, at the elevation of targetPos.
    void CalcInitialVelocity(Vec3 targetPos, Ref<Ball> ball, Vec3 surfacePos, Vec3 opponentCourtSize);
    float GetControlCorrMag() const;
    float GetMissAreaMag() const { return 1 - GetControlCorrMag(); }
    void PlayReceiveSe(bool powerful);
    void PlayEffectReceiveDefault(Vec3 ballPos, Node parent, bool playSe);

    // Serving. ServePosType::MAX keeps the current side.
    void SetServe(ServePosType servePosType, bool oneMore, Vec3 opponentCourtSize);
    void InitServePosX(Vec3 opponentCourtSize);
    void InitServePosZ();
    void AdjustServeShuttlePos();
    float ClampServeArea(float localPosX, ServePosType servePosType);
    float ServeHoldOffset() const;
    bool IsOutServeCourt() const;
    bool CheckTossStart(float localPositionZ) const { return localPositionZ < GetTossStartLocalPos(); }
    float GetTossStartLocalPos() const;
    bool CheckOrbitBall(Vec3 startPos, Vec3 endPos, float radius);
    void Toss() { isToss = true; }
    void ShotServe();
    void ServeShot(Ref<Ball> ball, Vec3 serveTargetPos, Vec3 surfacePos, Vec3 opponentCourtSize);

    // Posture. The helpers take the model's default angles.
    virtual void CalcPosture(Vec3 localPos, float ballForecastPosX, bool isUpdate);
    void CalcPostureAfterServe(Vec3 objModelLocalEulerAngle);
    void CalcPostureOwnServe(Vec3 objModelLocalEulerAngle);
    void CalcPostureOpponentServe(Vec3 objModelLocalEulerAngle);
    void CalcPostureOwnAfterReceive(Vec3 objModelLocalEulerAngle);
    void CalcPostureOpponentAfterReceive(Vec3 objModelLocalEulerAngle, float ballForecastPosX);
    void CalcPosturePlayerAfterReceive() {}
    void UpdateCalcPosture();
    void SetCalcPosture();
    static void ChangeBaseAlpha(Material& material, float alpha);

    // Nothing charges a racket in this game.
    void StartCharge() {}
    void StopCharge(float /*delay*/) {}
    bool IsMaxCharge() const { return false; }
    float GetSuperShotChargeMag() const { return baseData.charge[colorNo] + 0.5f; }

    // +1 for the near racket, -1 for the far one.
    float ForwardZ() const { return math::Sign(node.Forward().z); }
    // The swing's speed toward the net.
    float ForwardSwing() const { return vecPrevMove.z * ForwardZ(); }

    bool IsServe() const { return isServe; }
    void SetIsServe(bool value) { isServe = value; }
    bool IsToss() const { return isToss; }
    void SetIsToss(bool value) { isToss = value; }
    bool IsWaitToss() const { return isWaitToss; }
    void SetIsWaitToss(bool value) { isWaitToss = value; }
    bool IsReceiveEnable() const { return isReceiveEnable; }
    void SetIsReceiveEnable(bool value) { isReceiveEnable = value; }
    bool IsBoss() const { return isBoss; }
    void SetIsBoss(bool value) { isBoss = value; }
    ShotType GetShotType() const { return shotType; }
    void SetShotType(ShotType value) { shotType = value; }
    float SmashPower() const { return smashPower; }
    void SetSmashPower(float value) { smashPower = value; }
    void SetPosDefaultY(float value) { posDefaultY = value; }
    void SetBaseData(const GameDataParams::RacketData& value) { baseData = value; }
    void SetHitCheckColCenterPos(Vec3 value) { hitCheckColCenterPos = value; }
    void SetHitCheckWidth(float value) { hitCheckWidth = value; }
    void SetHitCheckHeight(float value) { hitCheckHeight = value; }
    void SetObjModel(Node value) { objModel = value; }
    void SetRootBaseRot(Node value) { rootBaseRot = value; }

    int RacketNo() const { return racketNo; }
    int SelectNo() const { return selectNo; }
    int ColorNo() const { return colorNo; }
    const GameDataParams::RacketData& BaseData() const { return baseData; }
    PlayType GetPlayType() const { return playType; }
    ServePosType GetServePosType() const { return servePosType; }
    bool IsGrip() const { return isGrip; }
    bool IsShowGizmos() const { return isShowGizmos; }
    bool IsReceiveReverberation() const { return isReceiveReverberation; }
    bool IsCheckServeStart() const { return isCheckServeStart; }
    Vec3 VecPrevMove() const { return vecPrevMove; }
    Vec3 ModelDefRot() const { return MODEL_DEF_ROT; }
    Vec3 SizeRacketCol() const { return CHECK_SIZE; }
    Vec3 SizeRacketColAdjust() const { return CHECK_SIZE + CHECK_SIZE_ADJUST; }
    Vec3 HitCheckColCenterPos() const { return hitCheckColCenterPos; }
    float HitCheckWidth() const { return hitCheckWidth; }
    float HitCheckHeight() const { return hitCheckHeight; }
    float PosDefaultY() const { return posDefaultY; }
    float NetTopPos() const { return netTopPos; }
    const RacketPostureData& PostureData() const { return postureData; }
    Node ObjModel() const { return objModel; }
    Node RootBaseRot() const { return rootBaseRot; }
    Node RootModel() const { return rootModel; }
    Node ServePoint() const { return servePoint; }
    Node CheckPoint() const { return checkPoint; }
    Node TopAnchor() const { return topAnchor; }
    // How far ahead of the finger the racket rides, so that the finger does not hide it. Not so for a mouse.
    static float TouchOffset();

protected:
    // Moves most of the way to where this side's finger meets the touch plane, forwardOffset ahead of it.
    void FollowFinger(const Camera& camera, float forwardOffset);
    void PublishHitArea(const HitAreaData& area);
    // Resets the parts of the posture that every pose shares, and gives the model's default angles.
    Vec3 BeginPosture();
    void SetModelAlpha(float alpha);
    Vec3 OwnCourtSize() const { return deskCourtSize[racketNo]->size; }
    Vec3 OpponentCourtSize() const { return deskCourtSize[1 - racketNo]->size; }

    // The field.
    float netTopPos = 0;
    Vec3 surfaceLocalPos;
    CourtBoxes deskCourtSize;
    Vec3 localPosDef;
    float posDefaultY = POS_DEF_Y;

    // The model.
    int selectNo = 0, colorNo = 0;
    GameDataParams::RacketData baseData{};
    Node objModel;
    Ref<RacketScript> racketScript;
    Ref<BoxCollider> colModel;
    Vec3 checkPointDefLocalPos;
    Vec3 CHECK_SIZE{0.4f, 1.4f, 0.4f};
    float CHECK_LENGTH = 0.15f;

    // The swing.
    bool isGrip = false;
    std::array<Vec3, LOG_LENGTH> arrayCheckPointLog{};  // local positions, oldest first
    Vec3 vecPrevMove;                                   // ten times the way covered in the log, in world axes

    // The hit.
    bool isReceiveEnable = false;
    bool isReceiveReverberation = false;  // no hit is detected while it is set
    Corners hitColPointBase{}, hitColPoint{};
    HitAreaData hitAreaData;
    std::optional<RaycastHit> ballHitData;
    Ref<RigidBody> ballRigid;
    Vec3 hitCheckColCenterPos;
    float hitCheckWidth = 0, hitCheckHeight = 0;

    // The shot.
    ShotType shotType = ShotType::NONE;
    float smashPower = 1, controlPower = 1;
    float missCheckScale = 1;  // shrinks over a rally
    bool canSmash = true;
    bool isSmashReceive = false, isSuperReceive = false;
    bool isSmash = false, isSuper = false, isSuperShotSlow = false;
    bool isBoss = false;
    AiStrength aiStrength{};
    SmashState smashState = SmashState::DEFAULT;

    // The serve.
    Ref<Racket> serveRacket;
    ServePosType servePosType = ServePosType::RIGHT;
    bool isServe = false, isToss = false, isWaitToss = false;
    bool canServe = false;
    bool isCheckServeStart = false;  // the shuttle has left the racket's side
    bool isServeOneMore = false;     // the racket came back without touching it
    float serveJudgementTime = 0, serveAfterTime = 0;
    Vec3 ballServePos;

    // The posture.
    RacketPostureData postureData;
    int postureNo = 1;
    bool isPostureSetting = false, isFinishedShot = false;

    bool isShowGizmos = true;

private:
    static constexpr float SWING_SCALE = 10;  // from a way covered to a swing speed

    void MeasureModel();
    void UpdateGrip();
    bool IsShuttleInBox(Vec3 center) const;  // the current hit box, moved there
    bool HitsAlongLog();
    Routine SuperShotSlowMotion();

    bool IsReturnFailed(float offCenter, bool isNetPlay) const;
    bool IsForgiven() const;
    bool IsStrongHighSwing(const Ball& ball) const;
    bool TryWideShot(Ref<Ball> ball, Vec3 surfacePos, Vec3 opponentCourtSize);
    ShotType ChooseHighShot() const;
    ShotType ChooseLowShot() const;

    void UpdateServe();
    void UpdateToss();
    bool IsReadyToServe() const;
    bool IsFingerFlicking() const;
    bool IsServeStruck() const;
    float HeadDepth() const;
    void SetServePosture(float tilt, Vec3 modelAngles);
};

}  // namespace brisken
