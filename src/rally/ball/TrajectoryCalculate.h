#pragma once

#include "engine/core/Math.h"
#include "engine/core/Time.h"

// Where a body is after some time, for drawing a trajectory ahead of it.
namespace brisken::TrajectoryCalculate {

// The force acts for one physics step.
inline Vec3 Force(Vec3 start, Vec3 force, float mass, Vec3 gravity, float gravityScale, float time) {
    return start + gravity * (0.5f * gravityScale * time * time) + force / mass * (Time::FRAME_SECONDS * time);
}

// Drag is only approximated, for short times.
inline Vec3 Velocity(Vec3 start, Vec3 velocity, Vec3 gravity, float gravityScale, float drag, float time) {
    constexpr float DRAG_FACTOR = 0.314159f;
    return start + velocity * time + gravity * (0.5f * gravityScale * time * time) -
           velocity * (DRAG_FACTOR * drag * time * time);
}

}  // namespace brisken::TrajectoryCalculate
