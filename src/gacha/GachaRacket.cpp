/*
 * Builds the show's racket, moves it with the finger, leans it towards the shuttle and tests for a
 * hit. CreateRacket derives the hit box and anchors from the model; Init then resets the state and
 * SetServe opens it for a hit. In each update the racket moves before its posture and hit test are
 * worked out, so both use the current place. CalcPosture writes a target into postureData, which
 * is then eased towards or set at once. Init registers OnHit as the hit method, and OnHit passes
 * the swing to the scene.
 */
#include "gacha/GachaRacket.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>
#include "data/ResourceName.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/scene/Templates.h"
#include "frame/AudioManager.h"
#include "frame/DM.h"
#include "frame/PlacementExtensions.h"
#include "frame/StateBaseClass.h"
#include "frame/TouchHelper.h"
#include "gacha/GachaBall.h"
#include "gacha/GachaBallToss.h"
#include "gacha/GachaManager.h"
#include "gacha/Scene_Gacha.h"
#include "rally/CAC.h"
#include "rally/racket/RacketListManager.h"
#include "rally/racket/RacketScript.h"

namespace brisken {
namespace {

constexpr float FACE_WIDTH_MAG = 2;  // of the model's box: the show's hit is generous
constexpr float FACE_HEIGHT_MAG = 5;
constexpr Vec2 FACE_MARGIN{0.3f, 0.5f};
constexpr float NET_CLEARANCE = 0.7f;
constexpr float REACH_ALLOWANCE = 0.5f;  // how far the pivot rises towards a shuttle above the head
constexpr float UNDERHAND_RAISE = 0.3f;
constexpr float LEAN_YAW = 30;
constexpr float MODEL_ROLL = 45;
constexpr float ROLL_LIMIT = 135;

// An interpolation whose fraction is the rate a second, taken from the raw difference.
float EaseAngle(float current, float target, float low, float high, float scale = 1) {
    // The clamped difference is the speed: 90 degrees apart with limits 1 and 10 gives 10, so a
    // frame of 0.02 seconds covers 20 percent, or 18 degrees. The lower limit keeps small
    // differences from crawling, and the cap at 1 stops a long frame from overshooting.
    const float rate = scale * std::clamp(std::abs(current - target), low, high);
    return math::LerpAngle(current, target, std::min(rate * Time::Delta(), 1.f));
}

float EaseValue(float current, float target) {
    // Has no lower limit, so it slows as it nears the target: 0.5 away gives a rate of 5, and a
    // frame of 0.02 seconds covers a tenth of the way.
    const float rate = 10 * std::abs(target - current);
    return math::Lerp(current, target, std::min(rate * Time::Delta(), 1.f));
}

}  // namespace

// Needs TargetBall to be set, since the first posture is taken from its forecast. A number outside
// the table falls back to racket 0, so a model is built in any case.
void GachaRacket::CreateRacket(int no) {
    if (no < 0 || no >= GameDataParams::GetRacketNum()) {
        Log::Warning(fmt::format("GachaRacket: no racket {}, the first one is built", no));
        no = 0;
    }
    node.SetLocalPosition(localPosDef);
    objModel.Destroy();
    // Also removes tagged racket models under rootModel that objModel does not refer to, which
    // would otherwise show through the new one.
    for (const Node& child : rootModel.Children()) {
        if (child.Tag() == GameDataParams::TAG_RACKET) child.Destroy();
    }

    selectNo = no;
    colorNo = 0;
    baseData = GameDataParams::GetRacketData(no);
    objModel = CAC::RLM()->InstantiateObj(no, rootModel.Position(), math::Euler(MODEL_DEF_ROT), rootModel);
    objModel.SetLocalPosition({});
    objModel.SetLocalScale(baseData.mainScale);
    objModel.SetLocalEuler(MODEL_DEF_ROT);
    racketScript = objModel.Get<RacketScript>();
    racketScript->ChangeColor(0);

    CalcPosture(TargetBall->ForecastDropPos(), TargetBall->ForecastDropPos().x, false);
    SetLocalPositionY(rootModel, baseData.offsetY);

    colModel = objModel.Get<BoxCollider>();
    const Vec3 s = colModel->size, k = colModel->center;
    const Vec2 face{FACE_WIDTH_MAG * s.x, FACE_HEIGHT_MAG * s.z};
    // The model's long axis is its z, which stands upright in the racket; that is why heights here
    // come from z values. A box centred at z -0.3 and 0.2 long puts the top at 0.4.
    SetLocalPositionY(topAnchor, std::abs(k.z) + s.z / 2);
    const Vec2 half = face / 2.f;
    // Corners of the face around its centre: left top, left bottom, right top, right bottom. They
    // are without the margin and the node's scale, which go into CHECK_SIZE below.
    hitColPointBase = {{{-half.x, half.y, 0}, {-half.x, -half.y, 0}, {half.x, half.y, 0}, {half.x, -half.y, 0}}};
    CHECK_LENGTH = (CHECK_SIZE.z + CHECK_SIZE_ADJUST.z) / 2;
    // A box 0.25 wide gives a face of 0.5 and, with the margin, a hit width of 0.8 at scale 1.
    CHECK_SIZE = {(face.x + FACE_MARGIN.x) * node.LocalScale().x, (face.y + FACE_MARGIN.y) * node.LocalScale().y,
                  CHECK_SIZE.z};

    checkPoint.SetLocalPosition({checkPoint.LocalPosition().x, -k.z, CHECK_SIZE.z * ForwardZ()});
    checkPointDefLocalPos = checkPoint.LocalPosition();
}

void GachaRacket::Init() {
    Racket::Init(0, {}, {});
    // OnUpdate makes no hit test while isReceiveEnable is false, so SetServe has to follow before
    // the racket can hit.
    isReceiveEnable = isToss = isServe = false;
    // Makes the next posture choose its side afresh instead of keeping the one from the last toss.
    isPostureSetting = false;
    const float x = PostureTargetX();
    CalcPosture({x, 0, 0}, x, false);
    hitMethod = {this, &GachaRacket::OnHit};
    if (playType == PlayType::Cpu) SetLocalPositionZ(checkPoint, 0.25f);
    node.SetLocalPosition(POS_START_DEFAULT);
}

// Needs the shuttle from SetBall. It places the shuttle in x and z and leaves its height alone.
void GachaRacket::SetServe() {
    isReceiveEnable = true;
    isServe = false;
    TargetBall->SetAlpha(true);
    SetLocalPositionZ(TargetBall->node, GachaBall::POS_DEFAULT.z * ForwardZ());
    SetLocalPositionX(TargetBall->node, ballServePos.x);
}

void GachaRacket::OnUpdate() {
    // A pause or an open dialog freezes the whole racket, grip included, so a touch meant for the
    // dialog does not drag it.
    if (StateBaseClass::CheckPauseFlg(PAUSE_LEVEL::GAME) || DM::Instance()->IsOpen()) return;
    if (playType == PlayType::Player) UpdateGrip();
    if (isGrip) UpdateTouchPos();
    UpdateMoveData();
    CalcPosture(node.LocalPosition(), PostureTargetX(), true);
    UpdateShadow();
    if (isReceiveEnable && !TargetBall->IsPointConfirmed()) HitCheck(TargetBall->Rigid());
}

// A touch on a button or another control leaves the grip as it was.
void GachaRacket::UpdateGrip() {
    const auto touches = TouchHelper::Instance();
    if (!touches->CheckTouch(racketNo)) {
        isGrip = false;
    } else if (touches->CheckTouchOnFreeSpace(racketNo)) {
        isGrip = true;
    }
}

void GachaRacket::UpdateTouchPos() {
    FollowFinger(*sceneGacha->GetManager()->camera3D, TOUCH_OFFSET);
    // The player's side has negative z. A finger that would take the racket to -0.2 leaves it at
    // -0.7.
    if (node.LocalPosition().z > -NET_CLEARANCE) SetLocalPositionZ(node, -NET_CLEARANCE);
}

float GachaRacket::PostureTargetX() const {
    if (TargetBall->node.IsActiveSelf()) return TargetBall->CalcForecastPosX(node.Position().z);
    const auto manager = sceneGacha ? sceneGacha->GetManager() : Ref<GachaManager>();
    if (manager && manager->BallToss()) return manager->BallToss()->TargetPos().x;
    return node.Position().x;
}

void GachaRacket::CalcPosture(Vec3 /*localPos*/, float ballForecastPosX, bool isUpdate) {
    const Vec3 rest = BeginPosture();
    if (TargetBall->IsPointConfirmed()) {
        CalcPostureOpponentServe(rest);
    } else {
        CalcPostureOpponentAfterReceive(rest, ballForecastPosX);
    }
    // A new or reset racket takes its posture at once; during play it eases, so that a changed
    // forecast does not make it jump.
    if (isUpdate) {
        EasePosture();
    } else {
        ApplyPosture();
    }
}

// Leans out to the side the shuttle comes down on: the head rolls towards it, overhead or underhand.
void GachaRacket::CalcPostureOpponentAfterReceive(Vec3 objModelLocalEulerAngle, float ballForecastPosX) {
    const bool isFlying = TargetBall->node.IsActiveSelf();
    const Vec3 own = node.Position(), shuttleAt = TargetBall->node.Position();
    // With the shuttle hidden the racket's own x counts. The difference is then 0, and a side
    // already chosen is normally kept.
    const float fx = isFlying ? ballForecastPosX : own.x;
    // The side is changed only when the shuttle comes down far enough away; otherwise one falling
    // close to the racket's x would make it flip from side to side. A shuttle to the right gives
    // -1.
    if (!isPostureSetting || std::abs(fx - own.x) >= POSTURE_RE_SETTING) {
        postureNo = fx - own.x > 0 ? -1 : 1;
        isPostureSetting = true;
    }

    // A shuttle 0.3 above the head raises the pivot by 0.3, one 2 above by the full 0.5, and one
    // below the head not at all. With none in flight the full allowance is used.
    const float reach =
        isFlying ? std::min(std::max(shuttleAt.y - topAnchor.Position().y, 0.f), REACH_ALLOWANCE) : REACH_ALLOWANCE;
    // CHECK_SIZE includes the node's scale, which is divided out again because this is a local
    // position.
    postureData.rootBaseRotLocalPositionY = CHECK_SIZE.x / node.LocalScale().x + reach;

    const Vec3 toShuttle = math::Normalized(Vec3(fx - own.x, shuttleAt.y - own.y, 0));
    // With x before y the angle is measured from straight up: 0 is overhead, 90 to the right, -90
    // to the left.
    float bearing = math::RAD_TO_DEG * std::atan2(toShuttle.x, toShuttle.y);
    if (bearing < -ROLL_LIMIT) bearing += 360;
    if (bearing > ROLL_LIMIT) bearing -= 360;

    postureData.rootBaseRotEulerAnglesY = postureNo * -LEAN_YAW * ForwardZ();
    const float roll = std::clamp(-bearing, -ROLL_LIMIT, ROLL_LIMIT);
    // Beyond 90 degrees the head points below the pivot, so the pivot is lifted. A bearing of 100
    // gives a roll of -100, adds the 0.3 and is stored as 260.
    if (std::abs(roll) > 90) postureData.rootBaseRotLocalPositionY += UNDERHAND_RAISE;
    postureData.rootBaseRotEulerAnglesZ = std::fmod(roll + 360, 360.f);
    postureData.rootBaseRotEulerAnglesX = 0;
    // The fmod keeps the model's roll below 360: side 1 gives 315, side -1 gives 405 and so 45.
    postureData.objModelLocalEulerAngles = math::Euler(objModelLocalEulerAngle.x, objModelLocalEulerAngle.y,
                                                       std::fmod(360 - postureNo * MODEL_ROLL, 360.f));
}

void GachaRacket::EasePosture() {
    const Vec3 base = rootBaseRot.LocalEuler();
    // The yaw has scale 2 and so turns at up to 20 a second where the pitch is held to 10; the
    // roll is held to 7.
    rootBaseRot.SetLocalEuler({EaseAngle(base.x, postureData.rootBaseRotEulerAnglesX, 1, 10),
                               EaseAngle(base.y, postureData.rootBaseRotEulerAnglesY, 1, 10, 2),
                               EaseAngle(base.z, postureData.rootBaseRotEulerAnglesZ, 1, 7)});

    const Quat model = objModel.LocalRotation(), modelTarget = postureData.objModelLocalEulerAngles;
    // Sets just the speed of the turn. A step from 359 to 1 degree counts as 358, but the clamp
    // below limits it to a rate of 7.
    const float turn = math::Distance(math::ToEuler(model), math::ToEuler(modelTarget));
    objModel.SetLocalRotation(
        math::Nlerp(model, modelTarget, std::min(std::clamp(turn, 1.f, 7.f) * Time::Delta(), 1.f)));

    const Vec3 pivot = rootBaseRot.LocalPosition();
    rootBaseRot.SetLocalPosition({EaseValue(pivot.x, postureData.rootBaseRotLocalPositionX),
                                  EaseValue(pivot.y, postureData.rootBaseRotLocalPositionY), pivot.z});
}

void GachaRacket::ApplyPosture() {
    rootBaseRot.SetLocalEuler({postureData.rootBaseRotEulerAnglesX, postureData.rootBaseRotEulerAnglesY,
                               postureData.rootBaseRotEulerAnglesZ});
    objModel.SetLocalRotation(postureData.objModelLocalEulerAngles);
    SetLocalPositionY(rootBaseRot, postureData.rootBaseRotLocalPositionY);
}

// Twice the rally's box in every direction, swept along the face's own forward, then the box where the racket stands,
// then the way the swing came.
void GachaRacket::HitCheck(Ref<RigidBody> rigid) {
    if (TargetBall->node.LocalPosition().y > BALL_HEIGHT_MAX || isReceiveReverberation) return;
    const float fx = TargetBall->CalcForecastPosX(node.Position().z);
    hitAreaData = CreateHitAreaData(hitColPoint, node.LocalPosition(), fx);
    PublishHitArea(hitAreaData);

    const Vec3 forward = checkPoint.Forward();
    // The sweep starts CHECK_LENGTH behind the hit area and ends at it, so a shuttle just behind
    // the face is met too.
    ballHitData = Physics::BoxCast(hitAreaData.pos - forward * CHECK_LENGTH, hitAreaData.size, node.Rotation(), forward,
                                   CHECK_LENGTH, checkLayer);
    bool isHit = ballHitData.has_value() ||
                 !Physics::OverlapBox(node.Position(), hitAreaData.size / 2.f, node.Rotation(), checkLayer).empty();
    // Tried when both boxes miss, for a swing so fast that it passed the shuttle between two
    // frames. The loop stops at its first hit.
    for (int i = LOG_LENGTH - 1; i >= 0 && !isHit; --i) {
        const HitAreaData area = CheckHitArrayCheckPointLog(i, fx);
        if (!area.hit) continue;
        // The area where the shuttle was met replaces the current one, so that what follows works
        // from the place of the hit.
        hitAreaData = area;
        PublishHitArea(area);
        isHit = true;
    }
    if (isHit) StartRoutine(ShotReceiveRoutine(rigid));
}

void GachaRacket::OnHit() {
    TargetBall->SetRacketHit(racketNo, false);
    PlayReceiveSe(false);
    Instantiate(ResourceName::EFFECT_SMASH, TargetBall->node.Position(), {}, effectRoot);
    AudioManager::Instance()->SePlay(Se::BALL_SMASH_FULLCHARGE);
    TargetBall->SetSmashEffect(true);
    TargetBall->SetTrailEffect(false);
    // Effects and sound play without a scene as well; just the flight to a capsule needs one.
    if (sceneGacha) sceneGacha->Shot(vecPrevMove);
}

}  // namespace brisken
