/*
 * Brings up the engine, then the platform on the same data folder, and asks for the splash scene.
 * From then on each step runs the platform before the engine.
 */
#include "app/Game.h"

#include <filesystem>

#include "app/GameScenes.h"
#include "engine/core/Assets.h"
#include "engine/core/Guarded.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Templates.h"

namespace brisken {
namespace {

void CheckAssets() {
    Renderer::CheckAssets();
    const std::string sounds = Assets::Path("sounds");
    if (!std::filesystem::is_directory(sounds)) throw std::runtime_error("missing asset: " + sounds);
}

}  // namespace

Game::Game(const GameOptions& options)
    : engine(options.engine),
      platform({.settings = Settings::Load(options.engine.dataFolder),
                .dataFolder = options.engine.dataFolder,
                .backendUrl = options.backendUrl,
                .isOffline = options.isOffline,
                .isScripted = options.isScripted}) {
    CheckAssets();
    RegisterGameScenes();
    Scenes::Load("Scene_Splash");
}

// The objects go first: their last steps may still call the platform.
Game::~Game() {
    // The platform is declared after the engine and so destroyed before it; without this call the
    // engine's objects would still be there at that point.
    engine.Shutdown();
}

void Game::Step(bool draw) {
    Guarded([this] { platform.Step(); });
    engine.Step(draw);
}

}  // namespace brisken
