#pragma once

#include <functional>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>

#include "app/Game.h"
#include "driver/FrameTrace.h"
#include "driver/Monkey.h"
#include "driver/ScreenReader.h"
#include "engine/input/Input.h"

namespace brisken {

struct DriverOptions {
    std::string dataFolder;
    uint64_t seed = 1;
    DateTime clock = *DateTime::Parse("2027-01-05T10:00:00Z");
    bool isOffline = false;
    std::string backendUrl;
    std::string backendStore;  // the file of the server at backendUrl, for `backend status`
    int screenWidth = 750, screenHeight = 1334;
};

// A command could not be carried out, or the game has logged a fault.
struct DriveError : std::runtime_error {
    using runtime_error::runtime_error;
};

// Runs the real game headless and plays it through the same touches as a finger. Points are in layout units.
// The game starts with the first frame, so preferences set before that are its saved state. It is never quit.
class ScriptLine;

class Driver {
public:
    static constexpr float PATIENCE = 30;  // seconds

    explicit Driver(const DriverOptions& options);

    // Script commands, one a line.
    void Run(std::string_view script);

    void Step(int frames = 1, bool draw = false);
    void Wait(float seconds);
    // Runs until the condition holds and no fade runs. `what` names it in the error.
    void WaitUntil(const std::function<bool()>& condition, float seconds = PATIENCE,
                   std::string_view what = "the condition");
    void WaitForScene(std::string_view name, float seconds = PATIENCE);
    void WaitForText(std::string_view part, float seconds = PATIENCE);

    // These wait for the button, and return in the frame in which its handler has run.
    void Tap(std::string_view handlerName);
    void TapCaption(std::string_view caption);

    // Waits for the title and closes what covers it: the login bonus, a gift, an ad.
    void DismissPopups();
    // From anywhere to an uncovered title, by touch alone.
    void GoHome();
    // From anywhere through the menus into a match, with the first racket.
    void StartRun();
    void StartLocalMatch(int people);
    // These give up, wherever they are, when the way is shut: no network, no profile, no points, no open cycle.
    bool StartChallengeStage(int stage);
    bool StartGachaDraw(bool isFive);  // until the points are paid
    bool StartOnlineBattle();
    bool StartTournamentMatch();
    void TapAt(Vec2 point);
    void Drag(Vec2 from, Vec2 to, int frames);
    void Back();
    // The application goes to the background and comes back, with no frame between; then one frame runs.
    void PauseApplication();
    // Held through that many frames, and let go before the next.
    void PressKey(Key key, int frames = 1);
    void Type(std::string_view text);
    // These three run no frame, so several fingers can act in the same one.
    void FingerDown(int finger, Vec2 point);
    void FingerMove(int finger, Vec2 point);
    void FingerUp(int finger);

    // A stand-in player, called before every frame to feed Input. An empty one takes it away.
    void SetBot(std::function<void()> play) { bot = std::move(play); }
    // Called after every frame.
    void SetWatcher(std::function<void()> watch) { watcher = std::move(watch); }
    Monkey& GetMonkey() { return monkey; }
    // From the next frame on, a line a frame into that file, which is started afresh. It replaces a running trace.
    void StartTrace(const std::string& path) { trace.emplace(path); }

    // Changes the service's status, as `brisken-backend status` does, on the store that the game uses.
    void SetBackendStatus(ScriptLine& line);
    std::string BackendStorePath() const;

    void Shot(const std::string& path);
    std::string Dump() const;  // one line of JSON

private:
    using ButtonTest = std::function<bool(const screen_reader::ButtonView&)>;

    void TapButton(const ButtonTest& isWanted, const std::string& what);
    bool Click(const screen_reader::ButtonView& view);
    // Closes whatever is in the way and taps the first of the `route`'s buttons that shows, until the condition holds.
    void FindWay(std::span<const std::string_view> route, const std::function<bool()>& isThere, std::string_view what);
    bool TryWay(std::span<const std::string_view> route, const std::function<bool()>& isThere, int rounds);
    void FindWayToScene(std::span<const std::string_view> route, std::string_view scene);
    void ChooseFirstRacket();
    static void ThrowOnFault();

    Game game;
    std::string backendStore;
    std::function<void()> bot, watcher;
    std::optional<FrameTrace> trace;
    Monkey monkey;
};

}  // namespace brisken
