/*
 * Collects touch, key and text events as they arrive and shows them as one state that holds for a
 * whole frame. The feeding calls write only to nextKeyboard and touchEvents, and BeginFrame
 * carries these over into keyboard and touches, which the static readers look at.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <utility>

namespace brisken {
namespace {

constexpr int MOUSE_ID = -1;

template <class T>
bool Has(const std::vector<T>& list, T value) {
    return std::ranges::find(list, value) != list.end();
}

}  // namespace

std::span<const Touch> Input::Touches() {
    return Get().touches;
}

bool Input::IsKeyHeld(Key key) {
    // A key that went down and up between two frames has already left the held list, but its press
    // still makes it count as held for one frame.
    return Has(Get().keyboard.held, key) || WasKeyPressed(key);
}

bool Input::WasKeyPressed(Key key) {
    return Has(Get().keyboard.pressed, key);
}

bool Input::TakeKeyPress(Key key) {
    return std::erase(Get().keyboard.pressed, key) > 0;
}

const std::string& Input::TypedText() {
    return Get().keyboard.typed;
}

void Input::FingerDown(int id, Vec2 position) {
    touchEvents.push_back({id, Touch::Phase::Down, position});
}

void Input::FingerMove(int id, Vec2 position) {
    touchEvents.push_back({id, Touch::Phase::Move, position});
}

void Input::FingerUp(int id) {
    touchEvents.push_back({id, Touch::Phase::Up});
}

void Input::MouseDown(Vec2 position) {
    touchEvents.push_back({MOUSE_ID, Touch::Phase::Down, position, true});
}

void Input::MouseMove(Vec2 position) {
    FingerMove(MOUSE_ID, position);
}

void Input::MouseUp() {
    FingerUp(MOUSE_ID);
}

void Input::KeyDown(Key key) {
    // A repeated KeyDown adds another press but no second held entry.
    nextKeyboard.pressed.push_back(key);
    if (!Has(nextKeyboard.held, key)) nextKeyboard.held.push_back(key);
}

void Input::KeyUp(Key key) {
    std::erase(nextKeyboard.held, key);
}

void Input::Type(std::string_view text) {
    nextKeyboard.typed += text;
}

void Input::BeginFrame() {
    // The held list is not cleared below, so a key stays held until KeyUp.
    keyboard = nextKeyboard;
    nextKeyboard.pressed.clear();
    nextKeyboard.typed.clear();

    // This must come before the events are applied: TryApply makes an event wait if its touch is
    // not in the Move phase.
    std::erase_if(touches, [](const Touch& touch) { return touch.phase == Touch::Phase::Up; });
    for (Touch& touch : touches) touch.phase = Touch::Phase::Move;

    // Waiting events go back in their old order. With Down and Up queued together, Down shows in
    // this frame and Up in the next.
    for (const Touch& event : std::exchange(touchEvents, {})) {
        if (!TryApply(event)) touchEvents.push_back(event);
    }
}

// False when the event has to wait, because its finger already goes down or up in this frame.
bool Input::TryApply(const Touch& event) {
    const auto touch = std::ranges::find(touches, event.id, &Touch::id);
    if (touch == touches.end()) {
        // A finger beyond the limit is dropped here, and its later events find no touch and are
        // used up too.
        if (event.phase == Touch::Phase::Down && touches.size() < MAX_FINGERS) touches.push_back(event);
        return true;
    }
    if (touch->phase != Touch::Phase::Move) return false;

    if (event.phase == Touch::Phase::Up) {
        touch->phase = Touch::Phase::Up;
    } else {
        touch->position = event.position;
    }
    return true;
}

}  // namespace brisken
