/*
 * Answers each side's questions about touches by scanning the touch manager's fingers and keeping
 * those on that side's half of the screen, or all of them in single play. Most queries read the
 * manager's state as it stands, while taps and a two-person match's movement come from state that
 * OnUpdate refreshes once a frame. OnUpdate needs the manager to have recorded the frame already,
 * which the step order sees to.
 */
#include "frame/TouchHelper.h"

#include <algorithm>

#include "data/GameSaveData.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "frame/StateBaseClass.h"

namespace brisken {
namespace {

using TOUCH_TYPE = TouchManager::TOUCH_TYPE;

constexpr int NO_FINGER = -1;

bool IsPaused() {
    return StateBaseClass::CheckPauseFlg(PAUSE_LEVEL::GAME);
}

// The phase MAX stands for any.
bool CountsFor(int side, TOUCH_TYPE phase, int fingerNo) {
    const TouchManager& touches = *TouchManager::Instance();
    // Without a touch GetTouchPos gives zero, which would still land on some side, so absent
    // fingers are dropped first.
    if (!touches.TouchFlg(fingerNo) || (phase != TOUCH_TYPE::MAX && !touches.CheckTouchFlg(phase, fingerNo)))
        return false;
    if (TouchHelper::IsSinglePlay()) return true;
    // A finger exactly on the centre line belongs to TOP.
    return side == (touches.GetTouchPos(phase, fingerNo).y >= LAYOUT_CENTER.y ? TouchHelper::TOP : TouchHelper::BOTTOM);
}

int FirstFinger(int side, TOUCH_TYPE phase) {
    for (int fingerNo = 0; fingerNo < TouchManager::TOUCH_MAX; ++fingerNo) {
        if (CountsFor(side, phase, fingerNo)) return fingerNo;
    }
    return NO_FINGER;
}

bool HasFreeFinger(int side, TOUCH_TYPE phase) {
    for (int fingerNo = 0; fingerNo < TouchManager::TOUCH_MAX; ++fingerNo) {
        // Goes on past fingers resting on a control, so a later finger on free space still counts.
        if (CountsFor(side, phase, fingerNo) && !TouchManager::Instance()->GetHitObj(fingerNo).collider) return true;
    }
    return false;
}

}  // namespace

bool TouchHelper::IsSinglePlay() {
    return !GameSaveData::CheckSelectMainGameMode(GameSaveData::MainGameMode::MULTI) || GameSaveData::GetCpuNum() > 0;
}

bool TouchHelper::CheckTouchDown(int side) const {
    return !IsPaused() && FirstFinger(side, TOUCH_TYPE::DOWN) != NO_FINGER;
}

bool TouchHelper::CheckTouchUp(int side) const {
    return !IsPaused() && FirstFinger(side, TOUCH_TYPE::UP) != NO_FINGER;
}

int TouchHelper::CheckTouchNum(int side) const {
    if (IsPaused()) return 0;
    int count = 0;
    for (int fingerNo = 0; fingerNo < TouchManager::TOUCH_MAX; ++fingerNo)
        count += CountsFor(side, TOUCH_TYPE::MAX, fingerNo);
    return count;
}

bool TouchHelper::CheckTouchDownOnFreeSpace(int side) const {
    return !IsPaused() && HasFreeFinger(side, TOUCH_TYPE::DOWN);
}

bool TouchHelper::CheckTouchOnFreeSpace(int side) const {
    return !IsPaused() && HasFreeFinger(side, TOUCH_TYPE::MAX);
}

Vec3 TouchHelper::GetDeltaPos(int side) const {
    if (IsPaused()) return math::ZERO;
    if (IsSinglePlay()) return TouchManager::Instance()->GetDeltaPos(0);
    const int fingerNo = FirstFinger(side, TOUCH_TYPE::MOVE);
    return fingerNo == NO_FINGER ? math::ZERO : fingers[fingerNo].delta;
}

Vec3 TouchHelper::GetTouchPos(int side) const {
    const int fingerNo = FirstFinger(side, TOUCH_TYPE::MAX);
    if (fingerNo == NO_FINGER || fingerNo >= GetTouchCount()) return math::ZERO;
    return Vec3(Input::Touches()[fingerNo].position, 0);
}

bool TouchHelper::IsMouse(int side) const {
    const int fingerNo = FirstFinger(side, TOUCH_TYPE::MAX);
    return fingerNo != NO_FINGER && fingerNo < GetTouchCount() && Input::Touches()[fingerNo].isMouse;
}

bool TouchHelper::CheckTap(int side) {
    // Reading a tap uses it up; a pause leaves it unread, because the exchange is then skipped.
    return !IsPaused() && std::exchange(taps.at(side).isRecognised, false);
}

int TouchHelper::GetTouchCount() const {
    return static_cast<int>(Input::Touches().size());
}

void TouchHelper::FollowFingers() {
    const TouchManager& touches = *TouchManager::Instance();
    // Emptying the table first leaves numbers without a touch marked as not down.
    const auto before = std::exchange(fingers, {});
    for (int fingerNo = 0; fingerNo < touches.GetTouchCount(); ++fingerNo) {
        Finger& finger = fingers[fingerNo];
        finger = {.isDown = true,
                  .id = Input::Touches()[fingerNo].id,
                  .position = touches.GetTouchPos(TOUCH_TYPE::MAX, fingerNo),
                  .delta = touches.GetDeltaPos(fingerNo)};
        const bool isSameFinger = before[fingerNo].isDown && before[fingerNo].id == finger.id;
        if (isSameFinger || !touches.CheckTouchMove(fingerNo)) continue;
        // Say ids 7 and 9 hold numbers 0 and 1: once 7 leaves, 9 becomes number 0 and the manager
        // measures it from where 7 was. Looking 9 up by id gives its own movement.
        const auto earlier =
            std::ranges::find_if(before, [&](const Finger& old) { return old.isDown && old.id == finger.id; });
        if (earlier != before.end()) finger.delta = finger.position - earlier->position;
    }
}

void TouchHelper::OnUpdate() {
    // Runs during a pause too, so that the first frame after it compares with the frame just
    // before.
    FollowFingers();
    if (IsPaused()) return;
    for (int side = 0; side < std::ssize(taps); ++side) {
        Tap& tap = taps[side];
        tap.time += Time::Delta();
        const bool isOverdue = tap.time >= TAP_CHECK_TIME;
        if (tap.isPending) {
            // A press lifted after 0.15 seconds is a tap; one still held at 0.2 is dropped, and
            // lifting it later does nothing.
            if (isOverdue || CheckTouchUp(side)) tap = {.time = 0, .isRecognised = !isOverdue};
            continue;
        }
        // Here the time counts from the recognition, so a tap nobody reads lapses after 0.2
        // seconds.
        if (isOverdue) tap.isRecognised = false;
        if (CheckTouchDown(side) && !TouchManager::Instance()->GetHitObj(0).collider) {
            tap.isPending = true;
            tap.time = 0;
        }
    }
}

}  // namespace brisken
