/*
 * Runs the game frame by frame for tests and scripts, turning taps, drags, keys and waits into
 * input and steps. Apart from the raw finger calls and the picture, the actions advance the game
 * through Step, which lets the bot act first, then the watcher and the trace look at the finished
 * frame, and finally turns a logged fault into a DriveError. Waits are counted in game frames, and
 * one that runs out throws as well.
 */
#include "driver/Driver.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Image.h"
#include "engine/tween/Tween.h"

namespace brisken {
namespace {

constexpr int OWN_FINGER = 100;  // clear of the numbers that scripts and bots use

// Screens ignore their buttons while they slide or pop in, so a button must have stood still for a moment. One that
// never does (it pulses, or floats) is tapped once it has been there for longer than any entrance lasts.
constexpr int STILL_FRAMES = 8;
constexpr int RESTLESS_FRAMES = 90;

// The parents count too: a sliding panel carries its buttons along though they have no tween of
// their own.
bool IsTweened(Node node) {
    for (; node; node = node.Parent()) {
        if (Tween::Count(node) > 0) return true;
    }
    return false;
}

// Follows one button from frame to frame, to tell when it has arrived.
class Arrival {
public:
    bool IsComplete(Ref<Button> seen) {
        // Another button starts from zero and inherits none of the counts.
        if (seen != button) *this = {};
        button = seen;
        const Node node = seen->node;
        const bool isStill = node.Position() == position && node.Scale() == scale && !IsTweened(node);
        position = node.Position();
        scale = node.Scale();
        stillFrames = isStill ? stillFrames + 1 : 0;
        // The first look usually only records the place, so a still button passes at the ninth
        // look, with 8 still frames behind it. One that keeps moving passes at the ninetieth.
        return stillFrames >= STILL_FRAMES || ++seenFrames >= RESTLESS_FRAMES;
    }

private:
    Ref<Button> button;
    Vec3 position, scale;
    int stillFrames = 0;
    int seenFrames = 0;
};

}  // namespace

Driver::Driver(const DriverOptions& options)
    : game({.engine = {.dataFolder = options.dataFolder,
                       .seed = options.seed,
                       .calendarStart = options.clock,
                       .screenWidth = options.screenWidth,
                       .screenHeight = options.screenHeight},
            .backendUrl = options.backendUrl,
            .isOffline = options.isOffline,
            .isScripted = true}),
      backendStore(options.backendStore),
      monkey(*this, options.seed) {}

void Driver::Step(int frames, bool draw) {
    for (int i = 0; i < frames; ++i) {
        // The bot's input has to be in place before the frame that is to read it.
        if (bot) bot();
        game.Step(draw);
        if (watcher) watcher();
        if (trace) trace->Record();
        ThrowOnFault();
    }
}

void Driver::ThrowOnFault() {
    const std::vector<std::string> faults = Log::TakeFaults();
    if (!faults.empty()) throw DriveError(fmt::format("fault in the game: {}", fmt::join(faults, "; ")));
}

void Driver::Wait(float seconds) {
    Step(Time::FramesIn(seconds));
}

void Driver::WaitUntil(const std::function<bool()>& condition, float seconds, std::string_view what) {
    // The condition is tested before any step, so one that already holds costs no frame, and it
    // isn't asked at all during a fade. It is tested once more after the last step.
    for (int left = Time::FramesIn(seconds); screen_reader::IsFading() || !condition(); --left) {
        if (left <= 0) throw DriveError(fmt::format("waited {} s in vain for {}", seconds, what));
        Step();
    }
}

void Driver::WaitForScene(std::string_view name, float seconds) {
    // A misspelt name fails at once instead of after the whole wait.
    if (!screen_reader::IsSceneName(name)) throw DriveError(fmt::format("there is no scene {}", name));
    // The lambda holds only a view of the name, which is enough because WaitUntil returns before
    // the caller's string can go.
    WaitUntil([name] { return screen_reader::SceneName() == name; }, seconds, fmt::format("the scene {}", name));
}

void Driver::WaitForText(std::string_view part, float seconds) {
    WaitUntil([part] { return screen_reader::ShowsText(part); }, seconds, fmt::format("the text \"{}\"", part));
}

void Driver::Tap(std::string_view handlerName) {
    TapButton([handlerName](const auto& view) { return view.HasName(handlerName); }, std::string(handlerName));
}

void Driver::TapCaption(std::string_view caption) {
    TapButton([caption](const auto& view) { return view.HasCaption(caption); }, fmt::format("\"{}\"", caption));
}

void Driver::TapButton(const ButtonTest& isWanted, const std::string& what) {
    Arrival arrival;
    // The deadline is read from the game's frame number, since a failed Click also uses up frames
    // that a count of rounds would miss.
    for (const int64_t end = Time::Frame() + Time::FramesIn(PATIENCE); Time::Frame() < end; Step()) {
        const auto views = screen_reader::TappableButtons();
        const auto view = std::ranges::find_if(views, isWanted);
        if (view == views.end()) {
            // A button that goes away and returns has to prove itself still again.
            arrival = {};
        } else if (arrival.IsComplete(view->button) && Click(*view)) {
            return;
        }
    }
    throw DriveError(fmt::format("waited {} s in vain for the button {}", PATIENCE, what));
}

// False when the button slipped from under the finger.
bool Driver::Click(const screen_reader::ButtonView& view) {
    // Read before the tap, which may destroy the button. A scale time of 0 still gives one frame.
    const int framesToClick = std::max(Time::FramesIn(view.button->scaleTime), 1);
    TapAt(view.center);
    // A button that is gone or at rest right after the tap counts as missed, and TapButton goes on
    // trying until its time is up.
    if (!view.button || view.button->IsAtRest()) return false;
    Step(framesToClick);
    return true;
}

void Driver::TapAt(Vec2 point) {
    // With no frames between, the finger goes down for one step and is lifted for the next, so the
    // game sees press and release in separate frames.
    Drag(point, point, 0);
}

void Driver::Drag(Vec2 from, Vec2 to, int frames) {
    FingerDown(OWN_FINGER, from);
    Step();
    for (int frame = 1; frame <= frames; ++frame) {
        // Counting from 1 puts the last move exactly on the target: with 4 frames the finger
        // stands at 1/4, 2/4, 3/4 and 4/4 of the way.
        FingerMove(OWN_FINGER, math::Lerp(from, to, static_cast<float>(frame) / frames));
        Step();
    }
    FingerUp(OWN_FINGER);
    Step();
}

void Driver::Back() {
    Input::Get().KeyDown(Key::Back);
    Step();
    Input::Get().KeyUp(Key::Back);
}

void Driver::PauseApplication() {
    // Both changes come between two frames, so the game is already resumed when the next one runs.
    Engine::Get().SetPaused(true);
    Engine::Get().SetPaused(false);
    Step();
}

void Driver::PressKey(Key key, int frames) {
    Input::Get().KeyDown(key);
    Step(frames);
    // No step follows, so the release is first seen in whichever frame comes next.
    Input::Get().KeyUp(key);
}

void Driver::Type(std::string_view text) {
    Input::Get().Type(text);
    Step();
}

void Driver::FingerDown(int finger, Vec2 point) {
    // Points arrive in layout units and become pixels here and in FingerMove, so callers must not
    // convert them first.
    Input::Get().FingerDown(finger, screen_reader::LayoutToPixels(point));
}

void Driver::FingerMove(int finger, Vec2 point) {
    Input::Get().FingerMove(finger, screen_reader::LayoutToPixels(point));
}

void Driver::FingerUp(int finger) {
    Input::Get().FingerUp(finger);
}

void Driver::Shot(const std::string& path) {
    if (!CaptureScreen().SavePng(path)) throw DriveError(fmt::format("cannot write {}", path));
    // The picture is taken outside Step, so a fault logged meanwhile would otherwise surface only
    // in a later frame.
    ThrowOnFault();
}

}  // namespace brisken
