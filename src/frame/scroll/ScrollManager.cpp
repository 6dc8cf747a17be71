/*
 * Runs a scrolling list as two states. StateScrollCheck reads the bar and the finger, moves the
 * list by accele and, once the finger is off, lets Release pick a resting place; StateAutoScroll
 * eases the list there and hands control back. InitData must come first, as it records the start
 * position that the range is measured from. nowAnchorNo is the page the list rests on or is
 * gliding to.
 */
#include "frame/scroll/ScrollManager.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "frame/GameWide.h"
#include "frame/TouchManager.h"
#include "frame/scroll/ScrollBarManager.h"

namespace brisken {
namespace {

constexpr float COAST_DECAY = 0.9f;      // a frame
// With the default speed of 30, a coast ends at 3 units a frame.
constexpr float COAST_END_SHARE = 0.1f;  // of startAutoScrollSpeed
constexpr float FRAME_RATE = 60;

GameWide<bool> isAllDisable;

}  // namespace

void ScrollManager::SetAllDisableFlg(bool disable) {
    isAllDisable.Set(disable);
}

// The list must stand at its start when this first runs, since that position becomes startPos.
// From here on scrollObj is set, which the states rely on.
void ScrollManager::InitData() {
    if (std::exchange(isInit, true)) return;
    scrollObj = GetScrollObj();
    startPos = touchDownObjPos = ListPosition();

    // With paging on, the last anchor is the end and endAnchor is ignored; without anchors the
    // range is empty.
    if (isAutoScrollAnchor) {
        endPos = autoScrollAnchor.empty() ? startPos : autoScrollAnchor.back();
    } else if (endAnchor) {
        endPos = endAnchor.LocalPosition();
    }
    MeasureRange();
    // Undoes a SetDisableFlg made before this point.
    isDisable = false;
    nowAnchorNo = 0;

    if (isRepeatScroll) CreateRepeatObjects();
    SetState({this, &ScrollManager::StateScrollCheck});
}

// Copies the positions as they are now, so moving an anchor node later has no effect here.
void ScrollManager::SetAutoScrollAnchor(const std::vector<Node>& anchors) {
    autoScrollAnchor.clear();
    for (const Node& anchor : anchors) autoScrollAnchor.push_back(anchor.LocalPosition());
}

void ScrollManager::SetAutoScrollAnchor(std::span<const Vec3> anchors) {
    autoScrollAnchor = std::vector(anchors.begin(), anchors.end());
}

void ScrollManager::SetAutoScrollAnchor(std::span<const Vec3> anchors, int num) {
    SetAutoScrollAnchor(anchors.first(std::clamp(num, 0, static_cast<int>(anchors.size()))));
}

void ScrollManager::ShowScrollBar(bool show) {
    if (scrollBarManager) scrollBarManager->node.SetActive(show);
}

void ScrollManager::ForcingMove(int anchorNo) {
    if (!isAutoScrollAnchor) return;
    if (anchorNo < 0 || anchorNo > LastAnchorNo()) Log::Info("アンカーがありません");
    // Without anchors LastAnchorNo is -1, and std::clamp must not get an upper bound below its
    // lower one.
    if (autoScrollAnchor.empty()) return;

    onStart();
    // The number changes before the glide begins, so GetNowAnchorNo already gives the target page
    // while the list is still moving.
    const int before = std::exchange(nowAnchorNo, std::clamp(anchorNo, 0, LastAnchorNo()));
    GlideTo(autoScrollAnchor[nowAnchorNo]);
    if (isRepeatScroll && nowAnchorNo != before) {
        StepRepeatObjects(nowAnchorNo > before ? RepeatScrollDir::RIGHT : RepeatScrollDir::LEFT);
    }
}

// Unlike the overload that takes a number, this leaves nowAnchorNo as it is.
void ScrollManager::ForcingMove(Vec3 position) {
    const Vec3 target = CheckScrollArea(position, false);
    onStart();
    GlideTo(target);
}

void ScrollManager::SetScrollObjPos(Vec3 position) {
    // This is also the glide's target, so a glide under way ends here on its next step instead of
    // pulling the list back to its old target.
    autoScrollPos = CheckScrollArea(position, false);
    onStart();
    Log::Info(fmt::format("スクロールオブジェクト座標設定 : autoScrollPos = ({}, {}, {})", autoScrollPos.x,
                          autoScrollPos.y, autoScrollPos.z));
    GetScrollObj().SetLocalPosition(autoScrollPos);
    nowAnchorNo = NearestAnchor(startPos, math::Length(maxScrollLength));
    onComplete();
}

void ScrollManager::GlideTo(Vec3 target) {
    autoScrollPos = target;
    SetState({this, &ScrollManager::StateAutoScroll});
}

void ScrollManager::StateScrollCheck() {
    // The flags stop dragging and coasting only: a glide already under way runs to its end, as
    // StateAutoScroll doesn't read them.
    if (isDisable || isAllDisable.Get()) return;
    if (scrollBarManager) HandleBar();
    HandleTouch();
    Move();
    if (isScroll && !isTouch) Release();
}

void ScrollManager::StateAutoScroll() {
    const Vec3 target = OnScrollingAxes(autoScrollPos);
    // Each step covers a share of the distance left: at speed 10 and 60 frames a second that is a
    // sixth, so 600 units shrink to 500. Easing alone would not land exactly, hence the snap to
    // the target within stopAutoScrollLength.
    const Vec3 position = math::Mix(ListPosition(), target, autoScrollSpeed * DELTA_TIME());
    const bool hasArrived = math::Distance(position, target) <= stopAutoScrollLength;
    scrollObj.SetLocalPosition(hasArrived ? target : position);
    if (!hasArrived) return;

    isAutoScroll = false;
    // Runs before isScroll is cleared, so in the callback IsScrollFlg still reports a drag that
    // led to this glide.
    onComplete();
    SetState({this, &ScrollManager::StateScrollCheck});
    isScroll = false;
    // Speed left over from before the glide would otherwise push the list off its target.
    accele = math::ZERO;
}

void ScrollManager::HandleBar() {
    // isTouchScrollBarKnob still holds the last step's state, so on release the knob's final place
    // is applied once more before the list settles.
    if (isTouchScrollBarKnob) {
        for (const Axis& axis : Axes()) SetScrollPosPer(axis.dir, scrollBarManager->GetScrollValue());
    }

    const bool isHeld = scrollBarManager->GetIsKnobTouch();
    if (isHeld == isTouchScrollBarKnob) return;
    if (isHeld) {
        anchorNoWhenTouch = nowAnchorNo;
        onStart();
    } else if (isAutoScrollAnchor) {
        ForcingMove(nowAnchorNo);
    } else {
        GlideTo(CheckScrollArea(false));
    }
    isTouchScrollBarKnob = isHeld;
}

void ScrollManager::HandleTouch() {
    const TouchManager& touches = *TouchManager::Instance();
    if (touches.CheckTouchDown()) {
        touchDownObjPos = ListPosition();
        anchorNoWhenTouch = nowAnchorNo;
        const auto [top, bottom, left, right] = scrollTourchArea;
        // The area is measured from this component, not from scrollObj. A top of 300 and a bottom
        // of -100 put its centre 100 above the node and make it 400 high.
        const Vec2 center = Vec2(node.Position()) + Vec2(left + right, top + bottom) * 0.5f;
        isTouch = touches.CheckTouchInArea(center, {right - left, top - bottom});
    } else if (touches.CheckTouchMove()) {
        const Vec2 travel = touches.MoveVec2Length();
        if (isTouch && !isScroll && travel.x >= effectiveNeedLength.x && travel.y >= effectiveNeedLength.y) {
            isScroll = true;
            onStart();
        }
    } else if (touches.CheckTouchUp() || isTouch) {
        // The finger may have lifted unseen, while the list was disabled or gliding.
        isTouch = false;
        // With the speed at zero, Release turns the page in this same step instead of waiting for
        // a coast to slow down.
        if (isAutoScrollAnchor) {
            isAutoScroll = true;
            accele = math::ZERO;
        }
    }

    if (!isTouch || !isScroll) return;
    const Vec3 drag = touches.GetMouseDeltaPos();
    for (const Axis& axis : Axes()) {
        // A drag.x of -20 gives -20 on a LEFT list, whose sign is -1, and 20 on a RIGHT one. The
        // depth axis takes the finger's vertical movement.
        accele[axis.coordinate] = axis.dir == SCROLL_DIR::HORIZONTAL ? -axis.sign * drag.x : axis.sign * drag.y;
    }
}

float ScrollManager::CoastDecay() const {
    // Spreads a rate per second over 60 frames: 0.135 becomes about 0.967 a frame. The clamp keeps
    // a negative rate out of std::pow and stops a rate above 1 from speeding the coast up.
    return decelerationRate ? std::pow(std::clamp(*decelerationRate, 0.f, 1.f), 1.f / FRAME_RATE) : COAST_DECAY;
}

void ScrollManager::Move() {
    // The decay also applies while dragging, so with the default one a finger step of 10 gives an
    // accele of 9.
    accele *= CoastDecay();
    if (isElastic) return MoveElastic();
    scrollObj.Translate(accele);
    scrollObj.SetLocalPosition(CheckScrollArea(true));
    // The check also refreshes isOver, which IsOverScroll reads.
    if (IsOutScrollArea()) accele = math::ZERO;
}

void ScrollManager::Release() {
    const float speed = math::Length(accele);
    if (!isAutoScroll || autoScrollAnchor.empty()) {
        // Inside the range the clamped target is where the list already stands, so it simply
        // stops; beyond an end it glides back.
        if (speed <= startAutoScrollSpeed * COAST_END_SHARE) GlideTo(CheckScrollArea(false));
        return;
    }
    if (speed > startAutoScrollSpeed) return;

    // The anchors may have been replaced by fewer since the page was set.
    int target = std::min(nowAnchorNo, LastAnchorNo());
    const float pulled = ListPosition().x - autoScrollAnchor[target].x;
    // With anchors 750 apart, a list on page 1 released at -790 is 40 past its anchor at -750 and
    // goes on to page 2, while at -755 it returns to page 1. If the page has changed since the
    // press, no further step is added.
    if (std::abs(pulled) > autoScrollNeedLength && nowAnchorNo == anchorNoWhenTouch) target += pulled < 0 ? 1 : -1;
    ForcingMove(std::clamp(target, 0, LastAnchorNo()));
}

void ScrollManager::UpdateMethod() {
    // A held knob belongs to the finger. The bar's own flag covers the step in which it is
    // grabbed, before HandleBar has noticed.
    if (!scrollBarManager || isTouchScrollBarKnob || scrollBarManager->GetIsKnobTouch()) return;
    for (const Axis& axis : Axes()) scrollBarManager->SetKnobValue(GetNowScrollPer(axis.dir, axis.type));
}

}  // namespace brisken
