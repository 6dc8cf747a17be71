/*
 * Holds the engine's services in one struct and drives them through each frame in a fixed order.
 * Step begins with the clock and input, brings in pending scenes and starts, then runs physics,
 * updates, tweens, animation and late steps before the optional drawing. Sound and saved
 * preferences come last.
 */
#include "engine/Engine.h"

#include "engine/audio/Mixer.h"
#include "engine/core/Assets.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/MeshCache.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/scene/Templates.h"
#include "engine/scene/World.h"
#include "engine/storage/PrefStore.h"
#include "engine/tween/TweenRunner.h"
#include "engine/ui/TouchAreaList.h"

namespace brisken {

// In the order in which they depend on each other.
struct Engine::Services {
    explicit Services(const EngineOptions& options)
        : time(options.calendarStart),
          random(options.seed),
          assets(options.assetFolder.empty() ? Assets::DefaultFolder() : options.assetFolder),
          prefs(options.dataFolder),
          mixer(options.audio),
          screen(options.screenWidth, options.screenHeight) {}

    Log log;
    Time time;
    Random random;
    Assets assets;
    PrefStore prefs;
    Mixer mixer;
    Input input;
    TouchAreaList touchAreas;
    Screen screen;
    MeshCache meshes;
    Renderer renderer;
    PhysicsWorld physics;
    Templates templates;
    TweenRunner tweens;
    // Members are destroyed in reverse, so the world goes first, while the services above it still
    // stand.
    World world;
};

Engine::Engine(const EngineOptions& options) : services(std::make_unique<Services>(options)) {}

Engine::~Engine() {
    Shutdown();
}

void Engine::Shutdown() {
    // Components hear of the quit before the first object is destroyed. The destructor runs this
    // again after an early call.
    services->world.Broadcast([](Component& component) { component.OnApplicationQuit(); });
    services->world.DestroyAll();
}

void Engine::Step(bool draw) {
    World& world = services->world;
    services->time.BeginFrame();
    services->input.BeginFrame();
    world.LoadPendingScenes();
    world.RunStarts();

    // While time stands still, physics and the routines waiting for its step are left out, but
    // updates go on.
    if (Time::Delta() > 0) {
        world.RunStep(detail::PHYSICS_STEP);
        services->physics.Step(Time::Delta());
        world.scheduler.Run(Scheduler::Phase::PhysicsStep);
    }

    world.RunStep(detail::UPDATE_STEP);
    world.scheduler.Run(Scheduler::Phase::Frame);
    services->tweens.Step();
    world.RunStep(detail::ANIMATE_STEP);
    world.RunStep(detail::LATE_STEP);
    // Clears what the steps destroyed before the drawing; the second flush does the same for the
    // end-of-frame routines.
    world.FlushDestroyed();

    if (draw) services->renderer.Draw();
    world.scheduler.Run(Scheduler::Phase::EndOfFrame);
    world.FlushDestroyed();

    services->mixer.Step();
    services->prefs.EndFrame();
}

void Engine::Resize(int width, int height) {
    Screen& screen = services->screen;
    if (width == screen.width && height == screen.height) return;
    // Set before the broadcast, so that handlers read the new size.
    screen.width = width;
    screen.height = height;
    services->world.Broadcast([](Component& component) { component.OnScreenResize(); });
}

void Engine::SetPaused(bool paused) {
    services->world.Broadcast([paused](Component& component) { component.OnApplicationPause(paused); });
    services->mixer.SetPaused(paused);
    // After the broadcast, so that preferences written in OnApplicationPause are saved too.
    if (paused) services->prefs.SaveNow();
}

}  // namespace brisken
