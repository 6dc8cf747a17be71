#include <algorithm>

#include "data/GameSaveData.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/RigidBody.h"
#include "frame/CalcManager.h"
#include "frame/PlacementExtensions.h"
#include "frame/StateBaseClass.h"
#include "rally/ball/Ball.h"
#include "rally/racket/Racket.h"

namespace brisken {
namespace {

// The box reaches this much further down than the face, to catch a shuttle that is about to land.
constexpr float LOW_REACH = 0.3f;
constexpr float MAX_WIDTH_GROWTH = 2;
constexpr float MAX_HEIGHT_GROWTH = 1.5f;
constexpr float CPU_HEIGHT_GROWTH = 1.5f;

}  // namespace

void Racket::HitCheck(Ref<RigidBody> rigid) {
    if (shuttle->node.LocalPosition().y > BALL_HEIGHT_MAX) return;
    if (isReceiveReverberation) return Log::Info("isReceiveReverberation");

    const bool isCpu = playType == PlayType::Cpu;
    hitAreaData = CreateHitAreaData(hitColPoint, node.LocalPosition());
    // The CPU moves after its log is written, and often meets the shuttle in the first frame of its swing.
    const float unloggedSwing = SWING_SCALE * math::Distance(node.LocalPosition(), arrayCheckPointLog.back());
    const float growth = std::max(math::Length(vecPrevMove), isCpu ? unloggedSwing : 0) + 1;
    const float height = hitAreaData.size.y * std::min(growth, MAX_HEIGHT_GROWTH) * (isCpu ? CPU_HEIGHT_GROWTH : 1);
    hitAreaData.pos.y += (height - hitAreaData.size.y) / 2;
    hitAreaData.size.y = height;
    hitAreaData.size.x *= std::min(growth, MAX_WIDTH_GROWTH);
    PublishHitArea(hitAreaData);

    const Vec3 halfSize = hitAreaData.size / 2.f;
    ballHitData = Physics::BoxCast(hitAreaData.pos, halfSize, node.Rotation(), checkPoint.Forward() * ForwardZ(),
                                   CHECK_LENGTH, checkLayer);
    // A cast ignores what is inside the box from the start. A person's log finds such a shuttle; the CPU's cannot.
    if (ballHitData || IsShuttleInBox(node.Position()) || (isCpu && IsShuttleInBox(hitAreaData.pos)) ||
        HitsAlongLog()) {
        StartRoutine(ShotReceiveRoutine(rigid));
    }
}

bool Racket::IsShuttleInBox(Vec3 center) const {
    return !Physics::OverlapBox(center, hitAreaData.size / 2.f, node.Rotation(), checkLayer).empty();
}

// Catches a swing that jumped past the shuttle between two frames. The log is not turned into the far side's frame:
// there it tests mirrored places, so the CPU has to meet the shuttle with the box itself.
bool Racket::HitsAlongLog() {
    for (int i = LOG_LENGTH - 1; i >= 0; --i) {
        const bool overlaps = IsShuttleInBox(node.Parent().Position() + arrayCheckPointLog[i]);
        if (!overlaps) hitAreaData = CheckHitArrayCheckPointLog(i);
        if (overlaps || hitAreaData.hit) {
            PublishHitArea(hitAreaData);
            return true;
        }
    }
    return false;
}

void Racket::PublishHitArea(const HitAreaData& area) {
    hitCheckColCenterPos = area.pos;
    hitCheckWidth = area.size.x;
    hitCheckHeight = area.size.y;
}

Racket::HitAreaData Racket::CheckHitArrayCheckPointLog(int no, float ballForecastPosX) {
    const Vec3 start = arrayCheckPointLog.at(no);
    const Vec3 end = no + 1 < LOG_LENGTH ? arrayCheckPointLog[no + 1] : node.LocalPosition();

    HitAreaData area = CheckHitAreaData(start, ballForecastPosX);
    area.pos.z += ForwardZ() * (start.z - node.LocalPosition().z);
    area.hit = Physics::BoxCast(area.pos, area.size / 2.f, node.Rotation(), math::Normalized(end - start),
                                2 * math::Distance(start, end), checkLayer)
                   .has_value();
    return area;
}

Racket::HitAreaData Racket::CheckHitAreaData(Vec3 localPos, float ballForecastPosX) {
    Corners corners;
    return CreateHitAreaData(corners, localPos, ballForecastPosX);
}

Racket::HitAreaData Racket::CreateHitAreaData(Corners& hitColPoint, Vec3 localPos, float /*ballForecastPosX*/) {
    // Put back afterwards, so that an override of CreateHitSize may pose the racket freely.
    const float x = node.LocalPosition().x;
    const Vec3 basePosition = rootBaseRot.LocalPosition(), baseAngles = rootBaseRot.LocalEuler();
    const Quat modelRotation = objModel.LocalRotation();

    SetLocalPositionX(node, localPos.x);
    const Vec2 face = CreateHitSize(hitColPoint);
    HitAreaData area;
    area.size = {face.x, face.y + LOW_REACH, playType == PlayType::Player ? SizeRacketColAdjust().z : CHECK_SIZE.z};
    area.pos = (GameSaveData::IsTwoPersonMatch() ? node : checkPoint).Position();
    area.pos.y -= LOW_REACH / 2;

    SetLocalPositionX(node, x);
    rootBaseRot.SetLocalPosition(basePosition);
    rootBaseRot.SetLocalEuler(baseAngles);
    objModel.SetLocalRotation(modelRotation);
    return area;
}

Vec2 Racket::CreateHitSize(Corners& hitColPoint) {
    const Vec3 scale = node.LocalScale() * (playType == PlayType::Cpu ? 1 : PLAYER_HIT_AREA_MAG);
    const float roll = rootBaseRot.LocalEuler().z;
    for (size_t i = 0; i < hitColPoint.size(); ++i) {
        hitColPoint[i] = CalcManager::PosRotation2D(hitColPointBase[i], {}, roll, CalcManager::AXIS::Z) * scale;
    }
    const auto [left, right] = std::ranges::minmax(hitColPoint, {}, &Vec3::x);
    const auto [bottom, top] = std::ranges::minmax(hitColPoint, {}, &Vec3::y);
    return {right.x - left.x, std::abs(1.5f * top.y - bottom.y)};
}

Routine Racket::ShotReceiveRoutine(Ref<RigidBody> rigid) {
    isReceiveReverberation = true;
    co_await EndOfFrame();
    ShotReceive(rigid);
    shuttle->Rigid()->drag = Ball::DRAG_BASE;
    hitMethod();
    isReceiveReverberation = isFinishedShot = false;
    if (isSuper) co_await SuperShotSlowMotion();
    isPostureSetting = false;
}

Routine Racket::SuperShotSlowMotion() {
    isSuperShotSlow = true;
    for (float left = 0.35f; left > 0;) {
        if (!StateBaseClass::CheckPauseFlg(PAUSE_LEVEL::GAME)) {
            Time::SetScale(0.3f);
            left -= Time::UnscaledDelta();
        }
        co_await NextFrame();
    }
    Time::SetScale(1);
    isSuperShotSlow = false;
}

// A rough return, which the hit callback normally replaces with an aimed one.
void Racket::ShotReceive(Ref<RigidBody> rigid) {
    ballRigid = rigid;
    const float depth = std::abs(node.LocalPosition().z);
    Vec3 velocity{0, depth * 0.25f + 2.3f, RECEIVE_POWER_DEFAULT * (depth * 0.5f + 0.2f) * ForwardZ()};
    if (ForwardSwing() < -1 || math::Length(vecPrevMove) <= 0.25f) velocity *= 0.85f;

    const Vec3 push = MAX_ADD_VEL * vecPrevMove / PREV_MOVE_LIMIT;
    rigid->velocity = velocity + Vec3(push.x, 0, std::max(push.z, 0.f) * ForwardZ());
}

}  // namespace brisken
