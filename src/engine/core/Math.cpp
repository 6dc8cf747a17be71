/*
 * Does the angle and rotation work that is too long for the header. Angles come in and go out in
 * degrees, and rotations are unit quaternions, which Inverse depends on. Directions pass through
 * Normalized, whose zero result for a tiny vector is what AngleAxis and LookRotation test before
 * giving identity.
 */
#include "engine/core/Math.h"

#include <glm/gtc/quaternion.hpp>

namespace brisken::math {
namespace {

constexpr float TINY = 1e-5f;

template <class Vector>
Vector UnitOrZero(Vector v) {
    const float length = Length(v);
    return length > TINY ? v / length : Vector();
}

}  // namespace

float Wrap360(float angle) {
    float wrapped = std::fmod(angle, 360.f);
    if (wrapped < 0) wrapped += 360;
    // A tiny negative angle rounds up to 360; adding 0 turns -0 into 0.
    return wrapped >= 360 ? 0 : wrapped + 0.f;
}

// From 350 to 10 the wrapped difference is 20; from 10 to 350 it is 340, which becomes -20.
// Opposite angles give 180, not -180.
float DeltaAngle(float from, float to) {
    const float delta = Wrap360(to - from);
    return delta > 180 ? delta - 360 : delta;
}

// The result is not wrapped: from 350 to 10 it ends at 370.
float LerpAngle(float a, float b, float t) {
    return a + DeltaAngle(a, b) * Clamp01(t);
}

Vec2 Normalized(Vec2 v) {
    return UnitOrZero(v);
}

Vec3 Normalized(Vec3 v) {
    return UnitOrZero(v);
}

// Unlike an arc cosine, this needs no unit vectors and stays accurate when they are nearly
// parallel.
float Angle(Vec3 a, Vec3 b) {
    return std::atan2(Length(Cross(a, b)), Dot(a, b)) * RAD_TO_DEG;
}

Quat AngleAxis(float angle, Vec3 axis) {
    const Vec3 unit = Normalized(axis);
    if (unit == ZERO) return {};
    // In double, so that a half turn is exact and a turned frame's axes are exactly -1.
    const double half = angle * (3.14159265358979323846 / 360);
    const auto snapped = [](double v) { return std::abs(v) < 1e-12 ? 0.f : static_cast<float>(v); };
    return Quat(snapped(std::cos(half)), unit * snapped(std::sin(half)));
}

Quat Euler(Vec3 angles) {
    return AngleAxis(angles.y, UP) * AngleAxis(angles.x, RIGHT) * AngleAxis(angles.z, FORWARD);
}

Vec3 ToEuler(Quat rotation) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    const Vec3 right = axes[0], up = axes[1], forward = axes[2];
    // The cosine of the pitch, near 0 when looking straight up or down.
    const float level = std::hypot(forward.x, forward.z);

    Vec3 radians(std::atan2(-forward.y, level), 0, 0);
    if (level > 1e-3f) {
        radians.y = std::atan2(forward.x, forward.z);
        radians.z = std::atan2(right.y, up.y);
    } else {
        // Looking straight up or down, yaw and roll are the same turn; yaw takes all of it.
        radians.x = Sign(radians.x) * PI / 2;
        radians.y = std::atan2(-right.z, right.x);
    }

    // Rounding noise just below 0 would otherwise read as 359.9999.
    const auto degrees = [](float angle) { return std::abs(angle) < TINY ? 0 : Wrap360(angle * RAD_TO_DEG); };
    return {degrees(radians.x), degrees(radians.y), degrees(radians.z)};
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    forward = Normalized(forward);
    if (forward == ZERO) return {};
    Vec3 right = Normalized(Cross(up, forward));
    // Here up is zero or parallel to forward. Looking straight up or down, the substitute keeps
    // right at +x.
    if (right == ZERO) right = Normalized(Cross(std::abs(forward.z) < 0.9f ? FORWARD * -Sign(forward.y) : UP, forward));
    return glm::normalize(glm::quat_cast(glm::mat3(right, Cross(forward, right), forward)));
}

Quat Inverse(Quat rotation) {
    // The conjugate is the inverse for unit length alone.
    return glm::conjugate(rotation);
}

Quat Nlerp(Quat a, Quat b, float t) {
    t = Clamp01(t);
    // b and -b are the same rotation; taking the sign nearer to a blends along the shorter way.
    return glm::normalize(a * (1 - t) + b * (Sign(glm::dot(a, b)) * t));
}

Quat Slerp(Quat a, Quat b, float t) {
    return glm::normalize(glm::slerp(a, b, Clamp01(t)));
}

}  // namespace brisken::math
