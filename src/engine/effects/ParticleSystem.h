#pragma once

#include <span>
#include <string>

#include "engine/effects/Curve.h"
#include "engine/render/Drawable.h"

namespace brisken {

// A number drawn anew for each particle.
struct Between {
    float low = 0, high = 0;

    constexpr Between(float value = 0) : low(value), high(value) {}
    constexpr Between(float low, float high) : low(low), high(high) {}
};

// Lengths are local units, so an effect scales with its object.
struct ParticleSettings {
    enum class Shape {
        Sphere,  // outwards in every direction
        Circle,  // outwards in the x-y plane
        Cone,    // along +y, spreading by coneAngle
        Box,     // along +y, from anywhere in boxSize
    };
    enum class Facing { Camera, Velocity, Ground };  // Velocity points the picture's top along the flight

    std::string picture;
    float duration = 1;
    bool loop = false;
    bool playOnEnable = true;
    float delay = 0;
    int burst = 0;   // at the start of each run
    float rate = 0;  // a second
    Shape shape = Shape::Sphere;
    float radius = 0;
    float coneAngle = 25;
    Vec3 boxSize;
    Between lifetime = 1, speed = 1, size = 1, angle = 0, spin = 0;
    Vec3 gravity;
    float drag = 0;
    std::vector<Color> colors;  // each particle takes one; white when empty
    Gradient colorOverLife;
    Curve sizeOverLife;
    Facing facing = Facing::Camera;
    Blend blend = Blend::Alpha;
    bool worldSpace = false;  // particles stay behind when the object moves
    bool useUnscaledTime = false;
    int maxParticles = 300;
};

// Play, Stop, Pause, Clear and Simulate also reach the systems below its object unless told otherwise.
class ParticleSystem : public Drawable {
public:
    struct Particle {
        Vec3 position, velocity;  // in the world when the settings say so, else in the object's space
        float age = 0, lifetime, size, angle, spin;
        Color color;

        float RemainingLifetime() const { return lifetime - age; }
        void SetRemainingLifetime(float seconds) { age = lifetime - seconds; }
    };

    explicit ParticleSystem(ParticleSettings settings = {}) : settings(std::move(settings)) {}

    ParticleSettings settings;
    Color color;
    // Where each particle dies, this system bursts that many particles in the dying one's colour: the bang at a
    // rocket's end, however long its life was stretched. Usually a child that does not play on its own.
    Ref<ParticleSystem> onDeath;
    int onDeathBurst = 0;

    void Play(bool withChildren = true);  // resumes after a pause; a running loop just goes on
    void Stop(bool withChildren = true);  // live particles finish their lives
    void Pause(bool withChildren = true);
    void Clear(bool withChildren = true);
    // Restarts, runs that far at once and pauses.
    void Simulate(float seconds, bool withChildren = true);
    bool IsPlaying() const;
    int ParticleCount() const;
    // The live particles, to read and change in place: a remaining life of 0 or less ends at the next step.
    std::span<Particle> LiveParticles() { return particles; }
    // Particles from a point of the world, tinted by `tint`, as the shape would launch them from the object.
    void EmitAt(Vec3 worldPosition, Color tint, int count);

    Color GetColor() const override { return color; }
    void SetColor(Color value) override { color = value; }
    Bounds LocalBounds() const override;
    void Submit(DrawList& list) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;

private:
    std::vector<Ref<ParticleSystem>> Family(bool withChildren);
    void Restart();
    void Advance(float seconds);
    void RunEmitter(float seconds);
    void Emit(int count);
    float WorldScale() const;

    std::vector<Particle> particles;
    float clock = 0;  // into the run; negative during the delay
    float owed = 0;   // the fraction of a particle that the rate has not yet emitted
    bool isEmitting = false;
    bool isBurstDue = false;
    bool isPaused = false;
};

// Adds a child object with a particle system.
Ref<ParticleSystem> AddParticles(Node parent, ParticleSettings settings, At at = {});

}  // namespace brisken
