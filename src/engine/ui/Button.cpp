/*
 * Turns touches into clicks through a small state machine: a press that hits the button holds it,
 * a release over it starts the shrinking, and the click follows once that is over. OnUpdate drives
 * it and counts the updates spent in the present state, while Enter changes the state and restarts
 * that count. Growth runs beside the states, so a press let go elsewhere still shrinks smoothly
 * although the button is already back at rest.
 */
#include "engine/ui/Button.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Drawable.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TouchArea.h"

namespace brisken {

bool Button::IsAtRest() const {
    return state == State::Rest;
}

void Button::OnUpdate() {
    if (state != State::Rest) ++stateFrames;
    switch (state) {
        case State::Rest:
            MoveGrowthTowards(0);
            if (interactable) WatchForPress();
            break;
        case State::Held: FollowFinger(); break;
        case State::Shrinking:
            MoveGrowthTowards(0);
            // The count is 0 on entering and rises before the switch, so with FramesIn at 3 the
            // click comes on the third update after the release.
            if (stateFrames < Time::FramesIn(scaleTime)) break;
            SetGrowth(0);
            if (IsCovered()) return ComeToRest();
            ShowPicture(pressedPicture);
            // Before the click, which may well deactivate this button.
            Enter(State::Waiting);
            Click();
            break;
        case State::Waiting:
            if (stateFrames >= Time::FramesIn(pressedWaitTime)) ComeToRest();
            break;
    }
}

// Dimmed by darkening every picture and text below it; their own colours come back when it is interactable again.
void Button::SetInteractable(bool value) {
    if (value == interactable) return;
    interactable = value;
    if (!interactable) {
        dimmed.clear();
        for (const Ref<Drawable>& drawable : node.GetAllInChildren<Drawable>(true)) {
            const Color color = drawable->GetColor();
            dimmed.push_back({drawable, color});
            drawable->SetColor({color.r * DIMMED_SHADE, color.g * DIMMED_SHADE, color.b * DIMMED_SHADE, color.a});
        }
        // In Waiting the click has already been given, so there is nothing to cancel and the wait
        // runs out by itself.
        if (state == State::Held || state == State::Shrinking) ComeToRest();
        return;
    }
    for (const auto& [drawable, color] : dimmed) {
        if (drawable) drawable->SetColor(color);
    }
    dimmed.clear();
}

void Button::Click() {
    onClick();
}

void Button::OnDisable() {
    SetGrowth(0);
    if (state != State::Rest) ComeToRest();
}

void Button::Enter(State next) {
    state = next;
    stateFrames = 0;
}

void Button::ComeToRest() {
    Enter(State::Rest);
    ShowPicture(upPicture);
}

void Button::WatchForPress() {
    for (const Touch& touch : Input::Touches()) {
        if (touch.phase != Touch::Phase::Down || !IsHit(touch.position)) continue;
        finger = touch.id;
        Enter(State::Held);
        ShowPicture(downPicture);
        MoveGrowthTowards(1);
        return;
    }
}

void Button::FollowFinger() {
    const auto touches = Input::Touches();
    const auto touch = std::ranges::find(touches, finger, &Touch::id);
    // A finger that vanished without an Up drops the press without a click.
    if (touch == touches.end()) return ComeToRest();

    const bool isOver = IsHit(touch->position);
    MoveGrowthTowards(isOver ? 1 : 0);
    if (touch->phase != Touch::Phase::Up) return;
    if (isOver) {
        releasePoint = touch->position;
        Enter(State::Shrinking);
    } else {
        ComeToRest();
    }
}

bool Button::IsHit(Vec2 screenPoint) const {
    const Ref<TouchArea> area = TouchArea::UnderScreenPoint(screenPoint);
    return area && area->node == node;
}

// The click comes a moment after the release. By then another finger or the back key may have opened a popup.
bool Button::IsCovered() const {
    // Covered means that the release point still lies in this button's own area while another area
    // answers there. A button that has itself moved off the point is not covered, and its click
    // goes through.
    const Ref<TouchArea> area = node.Get<TouchArea>();
    const Ref<Camera> camera = Camera::Main2D();
    return area && camera && area->Contains(Vec2(camera->ScreenToWorld(At(releasePoint)))) && !IsHit(releasePoint);
}

void Button::MoveGrowthTowards(float goal) {
    // The clamp lands exactly on the goal, which lets SetGrowth compare with 0. Counting at least
    // one frame makes a scaleTime of 0 a jump in one update.
    const float step = 1.f / std::max(Time::FramesIn(scaleTime), 1);
    SetGrowth(math::Clamp(goal, growth - step, growth + step));
}

void Button::SetGrowth(float value) {
    if (value == growth) return;
    // A scale that we did not write is a new size of its own: the button was pressed while it was popping up.
    if (growth == 0 || node.LocalScale() != grownScale) restScale = node.LocalScale();
    growth = value;
    // Halfway to a targetScale of 1.1, a rest scale of 2 becomes 2.1.
    grownScale = restScale * math::Mix(1.f, targetScale, growth);
    node.SetLocalScale(grownScale);
}

void Button::ShowPicture(const std::string& picture) {
    if (picture.empty()) return;
    if (const Ref<Sprite> sprite = node.Get<Sprite>()) sprite->SetPicture(picture);
}

}  // namespace brisken
