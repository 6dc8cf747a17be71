#pragma once

#include <optional>

#include "engine/core/Random.h"
#include "rally/racket/Racket.h"

namespace brisken {

struct MouseBotOptions {
    uint64_t seed = 1;
    int lateFrames = 0;  // how much later than the touch bot's stroke it presses, on average
};

// A newcomer with a mouse, on the near side. It acts only through the left button, fed to the game as the window feeds
// a real mouse: one position a frame, in whole pixels. It aims as a person does who reads the desk: once the landing
// mark shows, and it has reacted, it brings the pointer onto the mark at a hand's speed with the button up. When the
// shuttle comes down to where a normal shot meets it, it presses and swings straight up, gently, then lets go. So
// between strokes the racket rests where it was let go of.
class MouseBot {
public:
    explicit MouseBot(const MouseBotOptions& options = {}) : options(options), whim(options.seed) {}
    MouseBot(const MouseBot&) = delete;
    ~MouseBot() { Release(); }

    // Feeds the input for the coming frame.
    void Play();
    // Strokes begun at a shuttle in play or tossed, serves left out.
    int Swings() const { return swings; }

private:
    bool FindRacket();
    bool IsGacha() const;
    bool HasWork() const;
    void Serve();
    void Rally();
    // In the racket's side frame.
    void GachaSwing();
    // Carries a swing under way on by a frame: false once there is none, the button let go at its end.
    bool GoOnSwinging();
    std::optional<int> FramesToLine(float z) const;
    std::optional<Vec3> ShownMark() const;
    std::optional<int> FramesToContact() const;
    float Scatter(float spread);

    Vec2 ScreenOf(Vec3 onDesk) const;
    std::optional<Vec3> DeskUnderPointer() const;
    void MovePointerToward(Vec2 target);
    void MovePointerTo(Vec2 target);
    void Press();
    void Release();
    void FeedButton(bool isDown);

    MouseBotOptions options;
    RandomStream whim;  // its own, so that it does not draw the game's numbers
    Ref<Racket> racket;
    Vec2 pointer{375, 300};  // screen pixels from the bottom left
    bool isPressed = false;

    int markFrames = 0;
    std::optional<int> framesToPress;
    Vec2 aimError;        // in pixels, drawn for each stroke
    int swingFrame = -1;  // since the press
    Vec3 swingPoint;      // on the desk under the pointer, in the side frame
    int serveFrames = 0;
    int swings = 0;
};

}  // namespace brisken
