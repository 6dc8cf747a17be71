/*
 * Simulates particles and draws each as one quad. OnLateUpdate steps a playing system through
 * Advance, which moves and ages the particles, triggers bursts for the dying, removes them and
 * then runs the emitter; Submit turns the remaining ones into quads. Positions and velocities are
 * kept in world or object space depending on settings.worldSpace, so code that touches them has to
 * handle both. Restart resets the emitter's state but leaves live particles alone.
 */
#include "engine/effects/ParticleSystem.h"

#include <algorithm>

#include <glm/common.hpp>
#include <glm/mat3x3.hpp>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/DrawList.h"
#include "engine/render/PictureLibrary.h"
#include "engine/ui/Sprite.h"

namespace brisken {
namespace {

float Roll(Between range) {
    return Random::Cosmetic().Range(range.low, range.high);
}

// Where a particle starts, and the way in which it flies.
Ray Launch(const ParticleSettings& settings) {
    using Shape = ParticleSettings::Shape;
    const float turn = Roll({0, 2 * math::PI}), cosine = std::cos(turn), sine = std::sin(turn);
    // The area within a radius grows with its square: a roll of 0.25 gives half the radius, which
    // encloses a quarter of the disc.
    const float spread = std::sqrt(Roll({0, 1}));  // even over a disc
    switch (settings.shape) {
        case Shape::Sphere: {
            const Vec3 direction = Random::Cosmetic().OnUnitSphere();
            return {direction * (settings.radius * spread), direction};
        }
        case Shape::Circle: return {Vec3(cosine, sine, 0) * (settings.radius * spread), {cosine, sine, 0}};
        case Shape::Cone: {
            const Vec3 outward(cosine, 0, sine);
            // The tilt shares `spread` with the starting offset, so a particle from the centre
            // flies straight up and one from the rim leans by the full coneAngle.
            const float tilt = settings.coneAngle * math::DEG_TO_RAD * spread;
            return {outward * (settings.radius * spread), math::UP * std::cos(tilt) + outward * std::sin(tilt)};
        }
        case Shape::Box: break;
    }
    constexpr Between SIDE{-0.5f, 0.5f};
    return {settings.boxSize * Vec3{Roll(SIDE), Roll(SIDE), Roll(SIDE)}, math::UP};
}

// The directions of a particle's right and top.
std::pair<Vec3, Vec3> Axes(ParticleSettings::Facing facing, const View& view, Vec3 position, Vec3 velocity,
                           float angle) {
    if (facing == ParticleSettings::Facing::Velocity) {
        const Vec3 toCamera = view.TowardCamera(position);
        const Vec3 right = math::Normalized(math::Cross(toCamera, velocity));
        // A velocity of zero, or one along the line to the camera, gives no right axis. Such a
        // particle falls through and faces the camera. Otherwise the flight alone sets the
        // direction, and `angle` is ignored.
        if (right != math::ZERO) return {right, math::Cross(right, toCamera)};
    }
    const bool liesFlat = facing == ParticleSettings::Facing::Ground;
    const Vec3 right = liesFlat ? math::RIGHT : view.right, up = liesFlat ? math::FORWARD : view.up;
    const float cosine = std::cos(angle * math::DEG_TO_RAD), sine = std::sin(angle * math::DEG_TO_RAD);
    return {right * cosine + up * sine, up * cosine - right * sine};
}

}  // namespace

std::vector<Ref<ParticleSystem>> ParticleSystem::Family(bool withChildren) {
    if (!withChildren) return {this};
    return node.GetAllInChildren<ParticleSystem>(true);
}

void ParticleSystem::Play(bool withChildren) {
    for (const auto& system : Family(withChildren)) {
        // A paused emitter or a running loop carries on, and a paused system that has finished
        // emitting just lets its particles live out. Anything else restarts, including a one-shot
        // that is still running; its live particles stay.
        const bool goesOn = system->isEmitting && (system->isPaused || system->settings.loop);
        const bool drains = system->isPaused && !system->particles.empty();
        if (!goesOn && !drains) system->Restart();
        system->isPaused = false;
    }
}

void ParticleSystem::Stop(bool withChildren) {
    // Lifting the pause lets the particles of a paused system age and die too.
    for (const auto& system : Family(withChildren)) system->isEmitting = system->isPaused = false;
}

void ParticleSystem::Pause(bool withChildren) {
    for (const auto& system : Family(withChildren)) system->isPaused = true;
}

void ParticleSystem::Clear(bool withChildren) {
    for (const auto& system : Family(withChildren)) system->particles.clear();
}

void ParticleSystem::Simulate(float seconds, bool withChildren) {
    for (const auto& system : Family(withChildren)) {
        system->particles.clear();
        system->Restart();
        // Steps of one frame make the result match normal play. 0.04 seconds takes two full steps
        // and a shorter one of about 0.0067.
        for (float left = seconds; left > 0; left -= Time::FRAME_SECONDS)
            system->Advance(std::min(left, Time::FRAME_SECONDS));
        system->isPaused = true;
    }
}

bool ParticleSystem::IsPlaying() const {
    return IsLive() && !isPaused && (isEmitting || !particles.empty());
}

int ParticleSystem::ParticleCount() const {
    return static_cast<int>(particles.size());
}

void ParticleSystem::OnEnable() {
    PictureLibrary::Get().Find(settings.picture);  // reports a missing one
    if (settings.playOnEnable) Restart();
}

void ParticleSystem::OnDisable() {
    Stop(false);
    Clear(false);
}

void ParticleSystem::OnLateUpdate() {
    const float seconds = settings.useUnscaledTime ? Time::UnscaledDelta() : Time::Delta();
    if (IsPlaying() && seconds > 0) Advance(seconds);
}

void ParticleSystem::Restart() {
    // The clock counts up from minus the delay, and emission begins when it reaches 0.
    clock = -settings.delay;
    owed = 0;
    isEmitting = isBurstDue = true;
    isPaused = false;
}

float ParticleSystem::WorldScale() const {
    const Vec3 scale = node.Scale();
    // Size is a single number, so the larger of the x and y scales stands for an uneven one; z is
    // ignored.
    return std::max(std::abs(scale.x), std::abs(scale.y));
}

void ParticleSystem::Advance(float seconds) {
    // Gravity pulls along the world's axes, however the emitter is turned.
    const Vec3 gravity =
        settings.worldSpace ? settings.gravity * WorldScale() : math::Inverse(node.Rotation()) * settings.gravity;
    for (Particle& particle : particles) {
        // Dividing, unlike subtracting a share, can't reverse the flight however strong the drag:
        // a drag of 60 over 1/60 second halves the velocity. The position then moves with the
        // updated velocity.
        particle.velocity = (particle.velocity + gravity * seconds) / (1 + settings.drag * seconds);
        particle.position += particle.velocity * seconds;
        particle.angle += particle.spin * seconds;
        particle.age += seconds;
    }
    const auto dies = [](const Particle& particle) { return particle.age >= particle.lifetime; };
    // Runs before the dead are erased, while their positions and colours can still be read.
    if (onDeath && onDeathBurst > 0) {
        for (const Particle& particle : particles) {
            if (!dies(particle)) continue;
            onDeath->EmitAt(settings.worldSpace ? particle.position : node.ToWorld(particle.position), particle.color,
                            onDeathBurst);
        }
    }
    std::erase_if(particles, dies);
    // Runs after the movement, so new particles are first drawn where they were launched, at age
    // 0.
    if (isEmitting) RunEmitter(seconds);
}

void ParticleSystem::RunEmitter(float seconds) {
    clock += seconds;
    if (clock < 0) return;
    if (isBurstDue) Emit(settings.burst);
    isBurstDue = false;

    // The fraction carries over between steps: a rate of 90 at 60 frames a second owes 1.5 a step
    // and emits 1, 2, 1, 2.
    owed += settings.rate * seconds;
    const float due = std::floor(owed);
    owed -= due;
    Emit(static_cast<int>(due));

    if (clock < settings.duration) return;
    // A loop starts its next run at 0, so the delay isn't repeated, and its burst comes with the
    // next step.
    clock = 0;
    isEmitting = isBurstDue = settings.loop;
}

void ParticleSystem::EmitAt(Vec3 worldPosition, Color tint, int count) {
    // Emit may add fewer than `count`, so the new particles are found by index from the old size.
    const size_t first = particles.size();
    Emit(count);
    const Vec3 from = settings.worldSpace ? worldPosition : node.ToLocal(worldPosition);
    // In world space Emit has already placed the particles around the object; taking its position
    // off leaves only the shape's offset. With the object at x 10, a particle at 12 and a target
    // of 50, it lands at 52.
    const Vec3 origin = settings.worldSpace ? node.Position() : math::ZERO;
    for (size_t index = first; index < particles.size(); ++index) {
        Particle& particle = particles[index];
        particle.position += from - origin;
        particle.color = particle.color * tint;
    }
}

void ParticleSystem::Emit(int count) {
    // Particles beyond maxParticles are dropped, not owed. A negative difference emits none.
    for (count = std::min(count, settings.maxParticles - ParticleCount()); count > 0; --count) {
        const Ray launch = Launch(settings);
        Particle particle{.position = launch.origin,
                          .velocity = launch.direction * Roll(settings.speed),
                          .lifetime = Roll(settings.lifetime),
                          .size = Roll(settings.size),
                          .angle = Roll(settings.angle),
                          .spin = Roll(settings.spin)};
        if (!settings.colors.empty()) {
            particle.color = settings.colors[Random::Cosmetic().Range(0, static_cast<int>(settings.colors.size()))];
        }
        // The object's transform is applied once, at birth, so later moves of the object don't
        // carry the particle along.
        if (settings.worldSpace) {
            particle.position = node.ToWorld(particle.position);
            particle.velocity = node.Basis() * particle.velocity;
            particle.size *= WorldScale();
        }
        // Keeps lifetimes above 0, because Submit divides by them.
        if (particle.lifetime > 0) particles.push_back(particle);
    }
}

Bounds ParticleSystem::LocalBounds() const {
    Vec3 min, max;
    for (const Particle& particle : particles) {
        const Vec3 position = settings.worldSpace ? node.ToLocal(particle.position) : particle.position;
        min = glm::min(min, position);
        max = glm::max(max, position);
    }
    return {(min + max) / 2.f, max - min};
}

void ParticleSystem::Submit(DrawList& list) {
    if (particles.empty() || color.a <= 0) return;
    const auto entry = PictureLibrary::Get().Find(settings.picture.empty() ? pictures::WHITE : settings.picture);
    if (!entry) return;

    // A particle's size is the longer side of its picture.
    const Vec2 shape = entry->size / std::max(entry->size.x, entry->size.y);
    const Vec3 origin = node.Position();
    const float worldScale = WorldScale();
    const Texture* texture = nullptr;
    if (!entry->plain) {
        // One texture serves all particles, so it's requested for the largest size in the
        // settings, at the emitter's distance.
        const float largest = settings.size.high * worldScale * list.view.PixelsPerUnit(origin);
        texture = PictureLibrary::Get().TextureFor(*entry, shape * largest);
        if (!texture) return;
    }

    // In world space these become the identity and zero, so one formula in the loop serves both
    // spaces.
    const glm::mat3 basis = settings.worldSpace ? glm::mat3(1) : node.Basis();
    const Vec3 offset = settings.worldSpace ? math::ZERO : origin;
    const Vec2 min = entry->keptMin, max = entry->keptMax;
    list.Begin(*this, origin);
    for (const Particle& particle : particles) {
        const float life = particle.age / particle.lifetime;
        const Vec3 position = offset + basis * particle.position;
        // World-space particles were scaled in Emit, so the scale is applied here only to the
        // others.
        const Vec2 size =
            shape * (particle.size * settings.sizeOverLife.Evaluate(life, 1) * (settings.worldSpace ? 1 : worldScale));
        const auto axes = Axes(settings.facing, list.view, position, basis * particle.velocity, particle.angle);
        const PackedColor tint =
            DrawList::Tint(particle.color * settings.colorOverLife.Evaluate(life) * color, settings.blend);
        const auto corner = [&](Vec2 place) {
            const Vec2 step = (place - pivots::CENTER) * size;
            return DrawList::Corner{position + axes.first * step.x + axes.second * step.y, entry->Uv(place), tint};
        };
        // The quad spans only the picture's kept part, while `corner` still measures from the
        // centre of the whole picture, so it stays in place.
        list.AddQuad(texture, {corner(min), corner({max.x, min.y}), corner(max), corner({min.x, max.y})});
    }
}

Ref<ParticleSystem> AddParticles(Node parent, ParticleSettings settings, At at) {
    return parent.AddChild("Particles", at).Add<ParticleSystem>(std::move(settings));
}

}  // namespace brisken
