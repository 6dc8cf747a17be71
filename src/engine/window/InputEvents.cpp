/*
 * Translates SDL events into calls on Input. FeedInput chooses a feeder by event type; mouse and
 * finger positions both end in ToPixels, which gives screen pixels from the bottom left, and keys
 * go through KeyOf, where a code without a Key is dropped. Event types that the switch does not
 * name are ignored.
 */
#include "engine/window/InputEvents.h"

#include <optional>

#include <SDL_events.h>

#include "engine/input/Input.h"
#include "engine/render/Screen.h"

namespace brisken {
namespace {

struct KeyRow {
    SDL_Keycode code;
    Key key;
};

// Several codes may share a Key: Escape and Android's back button both give Key::Back.
constexpr KeyRow NAMED_KEYS[] = {
    {SDLK_ESCAPE, Key::Back},    {SDLK_AC_BACK, Key::Back},        {SDLK_SPACE, Key::Space},  {SDLK_RETURN, Key::Enter},
    {SDLK_KP_ENTER, Key::Enter}, {SDLK_BACKSPACE, Key::Backspace}, {SDLK_LEFT, Key::Left},    {SDLK_RIGHT, Key::Right},
    {SDLK_UP, Key::Up},          {SDLK_DOWN, Key::Down},           {SDLK_LSHIFT, Key::Shift}, {SDLK_RSHIFT, Key::Shift},
    {SDLK_LCTRL, Key::Control},  {SDLK_RCTRL, Key::Control},
};

std::optional<Key> KeyOf(SDL_Keycode code) {
    // SDL's letter codes are lowercase ASCII, Key's are uppercase: SDLK_c gives 'A' + 2, which is
    // 'C'.
    if (code >= SDLK_a && code <= SDLK_z) return Key{'A' + (code - SDLK_a)};
    if (code >= SDLK_0 && code <= SDLK_9) return Key{code};
    for (const KeyRow& row : NAMED_KEYS) {
        if (row.code == code) return row.key;
    }
    return {};
}

// From fractions of the window, measured from its top left.
Vec2 ToPixels(float across, float down) {
    // On a screen 1000 pixels high, 0.25 down becomes y = 750.
    return {across * Screen::Width(), (1 - down) * Screen::Height()};
}

Vec2 MouseToPixels(int x, int y, Vec2 windowPoints) {
    // The half aims at the middle of a point. With 400 points across 800 pixels, x = 0 gives 1,
    // the centre of the two pixels it covers.
    return ToPixels((x + 0.5f) / windowPoints.x, (y + 0.5f) / windowPoints.y);
}

void FeedMouseButton(const SDL_MouseButtonEvent& event, Vec2 windowPoints) {
    // SDL also makes mouse events out of touches; FeedFinger handles those, and a tap must not
    // count twice.
    if (event.button != SDL_BUTTON_LEFT || event.which == SDL_TOUCH_MOUSEID) return;
    const Vec2 position = MouseToPixels(event.x, event.y, windowPoints);
    if (event.type == SDL_MOUSEBUTTONDOWN) {
        Input::Get().MouseDown(position);
    } else {
        // Moved first, so that the release happens where the pointer is now.
        Input::Get().MouseMove(position);
        Input::Get().MouseUp();
    }
}

void FeedMouseMotion(const SDL_MouseMotionEvent& event, Vec2 windowPoints) {
    if (event.which == SDL_TOUCH_MOUSEID) return;
    Input::Get().MouseMove(MouseToPixels(event.x, event.y, windowPoints));
}

void FeedFinger(const SDL_TouchFingerEvent& event) {
    // The reverse case, a finger that SDL made out of the mouse.
    if (event.touchId == SDL_MOUSE_TOUCHID) return;
    const int id = static_cast<int>(event.fingerId);
    const Vec2 position = ToPixels(event.x, event.y);
    if (event.type == SDL_FINGERDOWN) return Input::Get().FingerDown(id, position);
    // Motion and release both carry a position, so the finger moves before it lifts.
    Input::Get().FingerMove(id, position);
    if (event.type == SDL_FINGERUP) Input::Get().FingerUp(id);
}

void FeedKey(const SDL_KeyboardEvent& event) {
    const std::optional<Key> key = KeyOf(event.keysym.sym);
    if (!key) return;
    if (event.type == SDL_KEYUP) return Input::Get().KeyUp(*key);
    // A held Escape must not back out of one screen after another.
    if (!event.repeat || key == Key::Backspace) Input::Get().KeyDown(*key);
}

}  // namespace

void FeedInput(const SDL_Event& event, Vec2 windowPoints) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return FeedMouseButton(event.button, windowPoints);
        case SDL_MOUSEMOTION: return FeedMouseMotion(event.motion, windowPoints);
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: return FeedFinger(event.tfinger);
        case SDL_KEYDOWN:
        case SDL_KEYUP: return FeedKey(event.key);
        case SDL_TEXTINPUT:
            // The IME's commit: what it composed arrives as typed text.
            Input::Get().Compose({}, 0);
            // Comes after the composition is cleared, or a text field could show the same
            // characters twice.
            return Input::Get().Type(event.text.text);
        case SDL_TEXTEDITING: return Input::Get().Compose(event.edit.text, event.edit.start);
    }
}

}  // namespace brisken
