#pragma once

#include <string>

#include "engine/Engine.h"
#include "platform/Platform.h"

namespace brisken {

struct GameOptions {
    EngineOptions engine;
    std::string backendUrl;  // empty for the embedded backend
    bool isOffline = false;
    bool isScripted = false;
};

// The whole game, in a window or headless. Its first step builds the splash.
class Game {
public:
    // Throws std::runtime_error, with a line for the player, when the game cannot start.
    explicit Game(const GameOptions& options);
    ~Game();

    void Step(bool draw = false);

private:
    Engine engine;
    Platform platform;
};

}  // namespace brisken
