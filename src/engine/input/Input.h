#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Service.h"

namespace brisken {

struct Touch {
    enum class Phase { Down, Move, Up };  // a still finger is Move

    int id = 0;  // stays with the finger, unlike its place in the list
    Phase phase = Phase::Down;
    Vec2 position;         // pixels from the bottom left
    bool isMouse = false;  // the left mouse button, which covers nothing of the screen
};

// Letters and digits are their capital characters: Key{'S'}.
enum class Key { Back = 27, Space = 32, Enter = 13, Backspace = 8, Left = 256, Right, Up, Down, Shift, Control };

// What the player does in this frame. The window, a script and a bot all feed it through the same calls.
class Input : public Service<Input> {
public:
    static constexpr size_t MAX_FINGERS = 4;  // further ones are ignored

    // In the order in which they went down. A lifted finger stays for its Up frame.
    static std::span<const Touch> Touches();
    static bool IsKeyHeld(Key key);
    static bool WasKeyPressed(Key key);  // reading does not consume it
    static bool WasBackPressed() { return WasKeyPressed(Key::Back); }
    // Hides a press from whoever reads it later in this frame. For what lies above the game, such as a full-screen ad.
    static bool TakeKeyPress(Key key);
    static const std::string& TypedText();
    // What a real window's IME is composing, and its caret in characters; empty while it composes nothing. The text
    // comes again as typed text once the IME commits it.
    static const std::string& CompositionText();
    static int CompositionCaret();
    // Where a focused text field wants the keyboard and the IME's window: beside this rectangle, in pixels from the
    // bottom left. None while no field is focused.
    static const std::optional<Rect>& TextInputArea();

    // These show from the next frame. A finger that goes down and up between two frames gives Down, then Up.
    void FingerDown(int id, Vec2 position);
    void FingerMove(int id, Vec2 position);
    void FingerUp(int id);
    // The left mouse button is a finger of its own, with one position per frame.
    void MouseDown(Vec2 position);
    void MouseMove(Vec2 position);
    void MouseUp();
    void KeyDown(Key key);
    void KeyUp(Key key);
    void Type(std::string_view text);
    void Compose(std::string_view text, int caret);
    void SetTextInputArea(std::optional<Rect> area);

    void BeginFrame();

private:
    struct Keyboard {
        std::vector<Key> held, pressed;
        std::string typed;
    };

    bool TryApply(const Touch& event);

    std::vector<Touch> touches;
    std::vector<Touch> touchEvents;
    Keyboard keyboard, nextKeyboard;
    std::string composition;
    int compositionCaret = 0;
    std::optional<Rect> textInputArea;
};

}  // namespace brisken
