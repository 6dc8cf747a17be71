/*
 * Moves a racket after its player's finger and derives its swing, posture and shadow from where it
 * goes. UpdateMethod keeps a fixed order: grip and position first, then the swing, then what is
 * drawn from them, and the serve last. The swing is measured against a short log of positions, so
 * code that places the racket rather than swinging it has to refill that log. Init comes first,
 * and StartSettings clears the state of the previous toss.
 */
#include "rally/racket/Racket.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "frame/CalcManager.h"
#include "frame/DM.h"
#include "frame/PlacementExtensions.h"
#include "frame/StateBaseClass.h"
#include "frame/TouchHelper.h"
#include "frame/widgets/UiSlicedController.h"
#include "rally/Geometry.h"
#include "rally/ball/Ball.h"

namespace brisken {
namespace {

constexpr float TOUCH_RAY_LENGTH = 50;
constexpr float NET_CLEARANCE = 0.7f;
// A second's worth of the share that a frame leaves between racket and finger: a sixth at 60 frames a second.
constexpr float DRAG_LAG = 10;
// A mouse pointer covers nothing, so the racket rides right at it.
constexpr float MOUSE_OFFSET = 0;

}  // namespace

void Racket::Init(float netTopPos, Vec3 surfaceLocalPos, CourtBoxes deskCourtSize) {
    if (!servePoint) servePoint = servePos;
    this->netTopPos = netTopPos;
    this->surfaceLocalPos = surfaceLocalPos;
    this->deskCourtSize = deskCourtSize;
    localPosDef = node.LocalPosition();
}

void Racket::StartSettings(bool isOneMoreToss, Ref<Racket> serveRacket) {
    shotType = ShotType::NONE;
    this->serveRacket = serveRacket;
    isCheckServeStart = isSmash = isSuper = false;
    // With the whole log at the present spot, no swing is carried over from the previous rally.
    // The height set below does no harm, since UpdateVecPrevMove drops y.
    arrayCheckPointLog.fill(node.LocalPosition());
    hitCheckWidth = hitCheckHeight = 0;
    posDefaultY = POS_DEF_Y;
    SetLocalPositionY(node, posDefaultY);
    if (!isOneMoreToss) CalcPosture(node.LocalPosition(), shuttle->ForecastDropPos().x, false);
    isPostureSetting = isServe = isToss = isReceiveEnable = false;
    isWaitToss = true;
    missCheckScale = 1;
}

void Racket::SetPlayType(PlayType type) {
    playType = type;
    // UpdateGrip runs for players only, so a grip left on here would not be released and the
    // racket would go on following touches.
    if (type == PlayType::Cpu) InitGrip();
}

void Racket::Show(bool show) {
    node.SetActive(show);
    shadow->node.SetActive(show);
}

void Racket::UpdateMethod(bool /*checkCanService*/) {
    // Stands before the pause check, so the key works while the game is paused.
    GizmoDebug();
    if (StateBaseClass::CheckPauseFlg(PAUSE_LEVEL::GAME) || DM::Instance()->IsOpen() || isSuperShotSlow) {
        return;
    }
    if (serveAfterTime > 0) serveAfterTime -= Time::Delta();
    if (playType == PlayType::Player) UpdateGrip();
    if (isGrip) UpdateTouchPos();
    // Has to follow the finger step, or the swing would miss this frame's movement.
    UpdateMoveData();
    CalcPosture(node.LocalPosition(), shuttle->CalcForecastPosX(node.Position().z), true);
    UpdateShadow();
    if (isServe) UpdateServe();
}

void Racket::UpdateGrip() {
    const auto touches = TouchHelper::Instance();
    if (touches->CheckTouchDownOnFreeSpace(racketNo)) isGrip = true;
    // A grip needs a press on free space to begin but lasts until this side's last touch is
    // lifted. Letting go also cancels a toss.
    if (touches->CheckTouchNum(racketNo) == 0) isGrip = isToss = false;
}

float Racket::TouchOffset() {
    const bool isSeenFromAbove = !TouchHelper::IsSinglePlay();
    return isSeenFromAbove ? 0.6f : -0.4f;
}

void Racket::UpdateTouchPos() {
    FollowFinger(*cameraTarget, TouchOffset());
}

void Racket::FollowFinger(const Camera& camera, float forwardOffset) {
    const auto touches = TouchHelper::Instance();
    const bool isMouse = touches->IsMouse(racketNo);
    if (isMouse) forwardOffset = MOUSE_OFFSET;
    // Each stroke of a mouse starts with a press, which puts the racket under the pointer rather than swinging it
    // there.
    const bool isPress = isMouse && touches->CheckTouchDown(racketNo);

    const Vec3 current = node.Position();
    Vec3 target = current;
    const Ray ray = camera.ScreenPointToRay(Vec2(touches->GetTouchPos(racketNo)));
    if (const auto hit = Physics::Raycast(ray, TOUCH_RAY_LENGTH, GameDataParams::LAYER_CHECK_TOUCH_POS)) {
        // The offset points toward the net on either side: a far racket touched at z = 3 with an
        // offset of 0.6 aims for z = 2.4. When the ray hits nothing, the target stays at the
        // current position.
        target = {hit->point.x, current.y, hit->point.z + ForwardZ() * forwardOffset};
    }
    // At 60 frames a second, a racket at x = 0 with its target at x = 6 gets to x = 5 in this
    // frame.
    node.SetPosition(isPress ? target : math::Lerp(target, current, DRAG_LAG * Time::Delta()));
    // Local z is negative on both sides' own halves, so one test serves both: -0.2 is put back to
    // -0.7.
    if (node.LocalPosition().z > -NET_CLEARANCE) SetLocalPositionZ(node, -NET_CLEARANCE);
    if (isPress) arrayCheckPointLog.fill(node.LocalPosition());
}

void Racket::UpdateMoveData() {
    // The log does not hold the new position yet, so its front is the spot of five frames ago.
    // Shifting first would shorten the measured way by a frame.
    UpdateVecPrevMove(node.LocalPosition(), arrayCheckPointLog.front());
    std::shift_left(arrayCheckPointLog.begin(), arrayCheckPointLog.end(), 1);
    arrayCheckPointLog.back() = node.LocalPosition();
}

void Racket::UpdateVecPrevMove(Vec3 nowPos, Vec3 prevPos) {
    // A near racket that covered 0.3 toward the net gets z = 3, a far one gets -3, and a way of
    // 1.2 is cut from 12 to 10. ForwardSwing applies the sign again, so toward the net is positive
    // for both.
    const Vec3 swing = (nowPos - prevPos) * SWING_SCALE * ForwardZ();
    vecPrevMove = {math::Clamp(swing.x, -PREV_MOVE_LIMIT, PREV_MOVE_LIMIT), 0,
                   math::Clamp(swing.z, -PREV_MOVE_LIMIT, PREV_MOVE_LIMIT)};
}

void Racket::UpdateShadow() {
    using CalcManager::AXIS;
    constexpr float MARGIN = 20;
    constexpr Vec2 SMALLEST{25, 40};

    const Vec3 tip = topAnchor.Position(), grip = node.Position();
    const Vec3 middle = (tip + grip) / 2.f;
    const float yaw = CalcManager::Rot(tip - grip, AXIS::Y);
    shadow->node.SetPosition({middle.x, shadow->node.Position().y, middle.z});
    shadow->node.SetEuler({90, yaw, 0});
    // Beyond the desk it would hang in the air.
    const Vec3 onDesk = node.Parent().ToLocal(middle);
    shadow->GetSprite()->SetEnabled(std::abs(onDesk.x) < geometry::DESK_HALF_SIZE.x / 2 &&
                                    std::abs(onDesk.z) < geometry::DESK_HALF_SIZE.z);

    // Turning the line from grip to tip back by its yaw lays it along the shadow's own axes, where
    // it can be read as width and length. An upright racket gives almost no length, so the minimum
    // applies: a z reach of 10 makes 30 and is raised to 40, while 50 makes 70.
    const Vec3 reach = CalcManager::PosRotation2D((tip - grip) / geometry::RACKET_SHADOW_SCALE, {}, -yaw, AXIS::Y);
    shadow->SetDimensions(
        {std::max(std::abs(reach.x) + MARGIN, SMALLEST.x), std::max(std::abs(reach.z) + MARGIN, SMALLEST.y)});
}

void Racket::GizmoDebug() {
    if (Input::WasKeyPressed(Key{'C'})) isShowGizmos = !isShowGizmos;
}

}  // namespace brisken
