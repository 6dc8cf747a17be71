/*
 * Works out flights: in closed form without drag, through the Lambert W function under linear
 * drag, and frame by frame for a body. Downward first brings both sign conventions of gravity to
 * one, and results that are not finite are replaced by zero or the start. CalcInitialVelocity
 * takes its speed from GetInitialSpeed and its direction from two rotations. For W, DesyLambertW
 * makes a first guess, which PrecLambertW refines.
 */
#include <algorithm>

#include "frame/CalcManager.h"

#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"

namespace brisken::CalcManager {
namespace {

constexpr float LAMBERT_BRANCH_POINT = -0.36787945f;  // -1/e; below it W has no real value
// How far below the line of launch an unreachable target is taken to lie, for each unit of range.
constexpr float FALLBACK_SAG = 0.05f;

// Both -9.81 with `direct` and 9.81 without it give 9.81.
float Downward(float g, bool direct) {
    return direct ? -g : g;
}

float FiniteOrZero(float value) {
    return std::isfinite(value) ? value : 0;
}

// With beta = resistance / mass, the height equation becomes q = gravity * t + gravity / beta *
// exp(-beta * t), which W solves for the flight time t. The target must lie below the line of
// launch: on the line, z is -1/e, the time comes out as 0 and the speed is not finite.
float SpeedUnderDrag(float gravity, float resistance, float mass, float distance, float radians, float offsetY) {
    const float beta = resistance / mass;
    const float q = mass / resistance * gravity + (beta * offsetY + std::tan(radians) * beta * distance);
    const float z = -beta * (-(mass / resistance) * gravity) / -gravity * std::exp(-beta * q / gravity);
    const float flightTime = q / gravity + GetLambertW(z) / beta;
    // Under drag the range is speed * cos / beta * (1 - exp(-beta * t)), here solved for the
    // speed.
    return beta * distance / (1 - std::exp(-beta * flightTime)) / std::cos(radians);
}

}  // namespace

float GetVelocityTopTime(float velocity, float g, bool direct) {
    return FiniteOrZero(velocity / Downward(g, direct));
}

float GetVelocityTopPos(float velocity, float startHeight, float g, bool direct) {
    return FiniteOrZero(velocity * velocity / (2 * Downward(g, direct))) + startHeight;
}

Vec3 GetVelocityTopPos(Vec3 velocity, Vec3 startPos, float g, bool direct) {
    return GetVelocityFallPositionY(velocity, startPos, GetVelocityTopPos(velocity.y, startPos.y, g, direct), g,
                                    direct);
}

// Adds the time to the apex and the time of the fall from it. This also holds for a downward
// launch, whose apex lies in the past: at speed -10, gravity 10 and ground 15 below, the times are
// -1 and 2, so 1. Ground above the apex makes the square root NaN, which leaves only the time to
// the apex.
float GetVelocityFallGroundTime(Vec3 velocity, Vec3 startPos, float groundHeight, float g, bool direct) {
    const float fall = GetVelocityTopPos(velocity.y, startPos.y, g, direct) - groundHeight;
    return GetVelocityTopTime(velocity.y, g, direct) +
           FiniteOrZero(GetVelocityTopVec(fall, g, direct) / Downward(g, direct));
}

// Without speed along x the time is not finite, and GetVelocityTimeToPosition then returns the
// start.
Vec3 GetVelocityFallPositionX(Vec3 velocity, Vec3 startPos, float x, float g, bool direct) {
    return GetVelocityTimeToPosition(velocity, startPos, (x - startPos.x) / velocity.x, g, direct);
}

Vec3 GetVelocityFallPositionY(Vec3 velocity, Vec3 startPos, float y, float g, bool direct) {
    const float time = GetVelocityFallGroundTime(velocity, startPos, y, g, direct);
    return {startPos.x + velocity.x * time, y, startPos.z + velocity.z * time};
}

Vec3 GetVelocityFallPositionZ(Vec3 velocity, Vec3 startPos, float z, float g, bool direct) {
    return GetVelocityTimeToPosition(velocity, startPos, (z - startPos.z) / velocity.z, g, direct);
}

Vec3 GetVelocityTimeToPosition(Vec3 velocity, Vec3 startPos, float time, float g, bool direct) {
    Vec3 position = startPos + velocity * time;
    position.y -= Downward(g, direct) * time * time / 2;
    return math::IsFinite(position) ? position : startPos;
}

// Adds back the height that gravity will take on the way: 20 for gravity 10 and a time of 2. A
// time of 0 gives the zero vector.
Vec3 GetVelocityPositionVec(Vec3 startPos, Vec3 targetPos, float time, float g, bool direct) {
    Vec3 way = targetPos - startPos;
    way.y += Downward(g, direct) * time * time / 2;
    const Vec3 velocity = way / time;
    return math::IsFinite(velocity) ? velocity : math::ZERO;
}

// The speed needed to rise this far is also the speed gained by falling it, which is how
// GetVelocityFallGroundTime uses it.
float GetVelocityTopVec(float targetHeight, float g, bool direct) {
    return FiniteOrZero(std::sqrt(2 * Downward(g, direct) * targetHeight));
}

float GetInitialSpeed(float gravity, float resistance, float mass, float distance, float theta, float offsetY) {
    const float radians = theta / 180 * math::PI;
    const float rise = distance * std::tan(radians);
    const auto speedFor = [&](float drop) {
        // The drag formula divides by both values, so without them the drag-free one below is
        // used: the flight lasts sqrt(2 * (rise + drop) / gravity).
        if (resistance > 0 && mass > 0) return SpeedUnderDrag(gravity, resistance, mass, distance, radians, drop);
        return distance / std::cos(radians) / std::sqrt(2 * (rise + drop) / gravity);
    };

    if (rise + offsetY > 0) {
        const float speed = speedFor(offsetY);
        if (std::isfinite(speed) && speed >= 0) return speed;
    }
    // This drop puts the target 0.05 of the range below the line. At 45 degrees and distance 10
    // the rise is 10, so the drop is -9.5 and the two add up to 0.5.
    return std::max(0.f, FiniteOrZero(speedFor(distance * FALLBACK_SAG - rise)));
}

Vec3 CalcInitialVelocity(Vec3 startPos, Vec3 targetPos, float launchAngle, float drag, float mass, float gravity) {
    const float speed = GetInitialSpeed(std::abs(gravity), drag, mass, Length(startPos, targetPos), launchAngle,
                                        std::abs(startPos.y - targetPos.y));
    // A positive turn about X takes +z downwards, hence the minus. Raising comes before the turn
    // about Y, since it works on a vector that still faces +z.
    const Vec3 raised = PosRotation2D(math::FORWARD, math::ZERO, -launchAngle, AXIS::X);
    return PosRotation2D(raised, math::ZERO, Rot(targetPos - startPos, AXIS::Y), AXIS::Y) * speed;
}

// If the height is not reached within LONGEST_FLIGHT frames, the last position is returned.
Vec3 FlyDownTo(const RigidBody& body, float height) {
    constexpr float STEP = Time::FRAME_SECONDS;
    constexpr int LONGEST_FLIGHT = 10 * Time::FRAME_RATE;

    Vec3 position = body.node.Position(), velocity = body.velocity;
    for (int frame = 0; frame < LONGEST_FLIGHT; ++frame) {
        // The velocity is updated before the position, and drag divides the new velocity. Another
        // order would land elsewhere.
        velocity = (velocity + Physics::Gravity() * STEP) / (1 + body.drag * STEP);
        const Vec3 next = position + velocity * STEP;
        // Passing the height on the way up does not count. The landing point is interpolated
        // within the step, so it does not overshoot by part of a frame.
        if (velocity.y < 0 && next.y <= height)
            return math::Lerp(position, next, math::InverseLerp(position.y, next.y, height));
        position = next;
    }
    return position;
}

// At the branch point W is -1, and that value also stands for everything below it.
float GetLambertW(float x) {
    return x <= LAMBERT_BRANCH_POINT ? -1 : PrecLambertW(x, DesyLambertW(x));
}

// Only a starting value for the iteration: a logarithmic estimate for large x, a polynomial in
// log(x + 1) for the rest.
float DesyLambertW(float x) {
    if (x > 500) return std::log(x - 4) - (1 - 1 / std::log(x)) * std::log(std::log(x));
    const float l = std::log(x + 1);
    return FiniteOrZero(l * ((l * 0.0195f + 1) * 0.665f) + 0.04f);
}

// Halley's iteration.
float PrecLambertW(float x, float initial, float prec, int iteration) {
    float w = initial;
    for (int pass = 0; pass < iteration; ++pass) {
        const float e = std::exp(w);
        const float error = w * e - x;
        const float slope = (w + 1) * e;
        // Stops once a plain Newton step would be smaller than prec.
        if (std::abs(error / slope) < prec) break;
        const float next = w - error / (slope - (w + 2) * error / (2 * w + 2));
        // Keeps the last finite value.
        if (!std::isfinite(next)) break;
        w = next;
    }
    return w;
}

}  // namespace brisken::CalcManager
