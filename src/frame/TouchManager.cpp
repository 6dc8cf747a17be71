/*
 * Copies the engine's touch list into a fixed table of fingers once a frame, converting screen
 * positions to layout units through myCamera, which must be set by the time a touch arrives.
 * OnUpdate clears the phases and Record fills in the listed fingers; the queries then read the
 * table. Only the phase says whether a finger is touching, as its positions, movement and hit
 * outlast the touch.
 */
#include "frame/TouchManager.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/ui/TouchArea.h"
#include "frame/GlobalCameraManager.h"

namespace brisken {
namespace {

using TOUCH_TYPE = TouchManager::TOUCH_TYPE;

// Every phase except Down and Up counts as MOVE.
TOUCH_TYPE TypeOf(Touch::Phase phase) {
    return phase == Touch::Phase::Down ? TOUCH_TYPE::DOWN
           : phase == Touch::Phase::Up ? TOUCH_TYPE::UP
                                       : TOUCH_TYPE::MOVE;
}

}  // namespace

void TouchManager::OnUpdate() {
    for (Finger& finger : fingers) finger.mTouchType = TOUCH_TYPE::MAX;
    for (int i = 0; i < GetTouchCount(); ++i) {
        const Touch& touch = Input::Touches()[i];
        fingers[i].Record(TypeOf(touch.phase), myCamera->ScreenToWorld(Vec3(touch.position, 0)));
    }
}

void TouchManager::Finger::Record(TOUCH_TYPE phase, Vec3 position) {
    mTouchType = phase;
    // Has to be read before the next line overwrites it.
    mTouchPosPrev = phase == TOUCH_TYPE::DOWN ? position : In(phase);
    In(phase) = position;
    if (phase != TOUCH_TYPE::UP) mTouchDeltaPos = position - mTouchPosPrev;
    // Seeds the first move: down at x 100 and then moved to 130 gives a movement of 30, and until
    // then Travel is zero.
    if (phase == TOUCH_TYPE::DOWN) In(TOUCH_TYPE::MOVE) = position;
    mHitObj = {TouchArea::Under(Vec2(position))};
}

int TouchManager::GetTouchCount() const {
    return std::min(TOUCH_MAX, static_cast<int>(Input::Touches().size()));
}

bool TouchManager::IsMultiTouch() const {
    return Input::Touches().size() > 1;
}

Vec3 TouchManager::GetTouchPos(TOUCH_TYPE type, int fingerNo) const {
    const Finger& finger = fingers.at(fingerNo);
    if (type == TOUCH_TYPE::MAX) type = finger.mTouchType;
    // Still MAX means no touch, and as an index it would lie past the three stored positions.
    return type == TOUCH_TYPE::MAX ? math::ZERO : finger.In(type);
}

Vec3 TouchManager::GetTouchPosPrev(TOUCH_TYPE type, int fingerNo) const {
    return type == TOUCH_TYPE::MAX && !TouchFlg(fingerNo) ? math::ZERO : fingers.at(fingerNo).mTouchPosPrev;
}

Vec3 TouchManager::GetTouchPosToNativeScale(TOUCH_TYPE type, int fingerNo) const {
    const Vec3 native = GlobalCameraManager::Instance()->GetWindowSize();
    const Vec3 scale(Screen::Width() / native.x, Screen::Height() / native.y, 1);
    Log::Info(fmt::format("native_x:{} y:{}", scale.x, scale.y));
    return GetTouchPos(type, fingerNo) * scale;
}

bool TouchManager::CheckTouchInArea(Vec2 center, Vec2 size, int fingerNo) const {
    const Vec2 corner = center - size * 0.5f;
    return Rect{corner.x, corner.y, size.x, size.y}.Contains(Vec2(GetTouchPos(TOUCH_TYPE::MAX, fingerNo)));
}

bool TouchManager::CheckHitObject(Node checkObj, int fingerNo) const {
    const Ref<TouchArea> collider = GetHitObj(fingerNo).collider;
    // The hit outlasts the touch, so the phase is checked as well.
    return TouchFlg(fingerNo) && collider && collider->node == checkObj;
}

bool TouchManager::CheckHitObject(Ref<Camera> checkCamera, Node checkObj, int fingerNo) const {
    if (!TouchFlg(fingerNo)) return false;
    const Ray ray =
        checkCamera->ScreenPointToRay(Vec2(myCamera->WorldToScreen(GetTouchPos(TOUCH_TYPE::MAX, fingerNo))));
    // A camera that includes the UI layer is answered by the touch area under the point; others
    // cast into the physics world up to their far plane.
    if (checkCamera->layers.Has(Layer::Ui)) {
        const Ref<TouchArea> area = TouchArea::Under(Vec2(ray.origin));
        return area && area->node == checkObj;
    }
    const std::optional<RaycastHit> hit = Physics::Raycast(ray, checkCamera->farClip, checkCamera->layers);
    return hit && hit->collider->node == checkObj;
}

float TouchManager::MoveLength(int fingerNo) const {
    return math::Length(fingers.at(fingerNo).Travel());
}

Vec2 TouchManager::MoveVec2Length(int fingerNo) const {
    const Vec3 travel = fingers.at(fingerNo).Travel();
    return {std::abs(travel.x), std::abs(travel.y)};
}

Vec3 TouchManager::MoveDir(int fingerNo) const {
    return math::Normalized(fingers.at(fingerNo).Travel());
}

float TouchManager::Rot(Vec3 a, Vec3 b) {
    // Straight down is -90 from atan2 and wraps to 270.
    return math::Wrap360(std::atan2(b.y - a.y, b.x - a.x) * math::RAD_TO_DEG);
}

}  // namespace brisken
