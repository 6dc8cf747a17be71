#include "engine/effects/ParticleSystem.h"
#include "engine/scene/Templates.h"
#include "tournament/FireWorksEffect.h"
#include "tournament/FireWorksManager.h"
#include "tournament/templates/TournamentTemplates.h"

namespace brisken {
namespace {

using Shape = ParticleSettings::Shape;
using Facing = ParticleSettings::Facing;

constexpr float ROCKET_LIFE = 1.05f;
// Fast enough that a shell launched from the foot of the screen bursts over its upper half, round the title.
constexpr float ROCKET_SPEED = 860;

Gradient FadeAway(float holdsUntil) {
    return {{0, Color{1, 1, 1, 1}}, {holdsUntil, Color{1, 1, 1, 1}}, {1, Color{1, 1, 1, 0}}};
}

// The shell: one streak that climbs, slowing, until its life is up and it bursts.
ParticleSettings Rocket() {
    return {.picture = "particle_streak",
            .burst = 1,
            .shape = Shape::Cone,
            .coneAngle = 5,
            .lifetime = ROCKET_LIFE,
            .speed = ROCKET_SPEED,
            .size = 40,
            .gravity = {0, -380, 0},
            .sizeOverLife = {{0, 1.f}, {1, 0.6f}},
            .facing = Facing::Velocity,
            .blend = Blend::Additive,
            .worldSpace = true,
            .maxParticles = 1};
}

// What the rocket's end sets off, or a burst's particles' own ends: it plays only when told.
ParticleSettings Burst(ParticleSettings look) {
    look.playOnEnable = false;
    look.shape = Shape::Circle;
    look.blend = Blend::Additive;
    look.worldSpace = true;
    return look;
}

struct Shell {
    const char* name;
    std::vector<ParticleSettings> stages;  // after the rocket; each bursts where the one before it dies
    std::vector<int> counts;               // particles a death sets off, for each stage
    float destroyTime;
};

// A peony whose stars end in glitter, a ring of stars that crackles, a weeping willow, and, for the nation, a double
// peony that crackles twice. One opens every second or two, so each fills a good part of the sky by itself.
std::vector<Shell> Shells() {
    // Streaks that fly out along their flight draw the chrysanthemum's rays; a narrow band of speeds keeps the shell
    // round, its rim the brightest.
    const ParticleSettings peony = Burst({.picture = "particle_streak",
                                          .lifetime = {1.2f, 1.7f},
                                          .speed = {260, 420},
                                          .size = {34, 50},
                                          .gravity = {0, -90, 0},
                                          .drag = 1.3f,
                                          .colorOverLife = FadeAway(0.6f),
                                          .sizeOverLife = {{0, 1.f}, {1, 0.5f}},
                                          .facing = Facing::Velocity,
                                          .maxParticles = 280});
    const ParticleSettings ring = Burst({.picture = "particle_star",
                                         .lifetime = 1.3f,
                                         .speed = 380,
                                         .size = 32,
                                         .angle = {0, 360},
                                         .spin = {-200, 200},
                                         .gravity = {0, -60, 0},
                                         .drag = 1.2f,
                                         .colorOverLife = FadeAway(0.8f),
                                         .maxParticles = 120});
    const ParticleSettings crackle = Burst({.picture = "particle_sparkle",
                                            .lifetime = {0.3f, 0.55f},
                                            .speed = {30, 110},
                                            .size = {12, 20},
                                            .gravity = {0, -120, 0},
                                            .drag = 2,
                                            .colors = {Color{1, 0.95f, 0.7f, 1}},
                                            .colorOverLife = FadeAway(0.4f),
                                            .maxParticles = 600});
    const ParticleSettings willow = Burst({.picture = "particle_streak",
                                           .lifetime = {1.8f, 2.4f},
                                           .speed = {120, 330},
                                           .size = {26, 38},
                                           .gravity = {0, -150, 0},
                                           .drag = 1.1f,
                                           .colorOverLife = FadeAway(0.5f),
                                           .sizeOverLife = {{0, 1.f}, {1, 0.5f}},
                                           .facing = Facing::Velocity,
                                           .maxParticles = 220});
    ParticleSettings grand = peony;
    grand.speed = {320, 520};
    grand.size = {40, 58};
    grand.maxParticles = 360;
    return {
        {"Peony", {peony, crackle}, {120, 1}, ROCKET_LIFE * 1.2f + 1.7f + 0.55f + 0.3f},
        {"Ring", {ring, crackle}, {64, 3}, ROCKET_LIFE * 1.2f + 1.3f + 0.55f + 0.3f},
        {"Willow", {willow}, {100}, ROCKET_LIFE * 1.2f + 2.4f + 0.3f},
        {"DoublePeony", {grand, crackle}, {150, 2}, ROCKET_LIFE * 1.2f + 1.7f + 0.55f + 0.3f},
    };
}

Ref<FireWorksEffect> AddShell(Node catalogue, const Shell& shell) {
    const Node root = catalogue.AddChild(shell.name);
    const auto effect = root.Add<FireWorksEffect>();
    Ref<ParticleSystem> before = AddParticles(root, Rocket());
    effect->particleList.push_back(before);
    for (size_t stage = 0; stage < shell.stages.size(); ++stage) {
        const Ref<ParticleSystem> system = AddParticles(root, shell.stages[stage]);
        before->onDeath = system;
        before->onDeathBurst = shell.counts[stage];
        effect->particleList.push_back(before = system);
    }
    const auto destroy = root.Add<FireWorksDestroyScript>();
    destroy->FireWork = root;
    destroy->DestroyTime = shell.destroyTime;
    root.SetActive(false);
    return effect;
}

}  // namespace

Ref<FireWorksManager> AddFireWorks(Node parent, At at, Vec2 launchBox, float effectScale) {
    const Node root = parent.AddChild("FireWorks", at);
    const auto list = root.AddChild("FireWorksList").Add<FireWorksList>();
    list->effectScale = effectScale;
    for (const Shell& shell : Shells()) list->fireWorksList.push_back(AddShell(list->node, shell));

    const auto manager = root.Add<FireWorksManager>();
    manager->fireWorksList = list;
    manager->fireWorksCreate = root.AddChild("Launched");
    manager->launchBoxSize = launchBox;
    // Launching never runs out by itself: the victory's close stops it.
    manager->isLoop = true;
    return manager;
}

}  // namespace brisken
