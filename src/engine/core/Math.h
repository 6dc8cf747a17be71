#pragma once

#include <cmath>

#include <glm/ext/quaternion_float.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace brisken {

// Space is left-handed: x right, y up, z forward. All three types start as zero or identity.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Quat = glm::quat;

// A position in a template, where z may be left out: {150, 120} or {150, 120, -5}.
struct At : Vec3 {
    constexpr At() : Vec3(0, 0, 0) {}
    template <class Nx, class Ny, class Nz = float>
    constexpr At(Nx x, Ny y, Nz z = 0) : Vec3(x, y, z) {}
    constexpr At(Vec2 v) : Vec3(v.x, v.y, 0) {}
    constexpr At(Vec3 v) : Vec3(v) {}
};

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    constexpr bool Contains(Vec2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
    bool operator==(const Rect&) const = default;
};

struct Bounds {
    Vec3 center, size;

    Vec3 Min() const { return center - size * 0.5f; }
    Vec3 Max() const { return center + size * 0.5f; }
};

struct Ray {
    Vec3 origin, direction;

    Vec3 PointAt(float distance) const { return origin + direction * distance; }
};

namespace math {

inline constexpr float PI = 3.14159265f;
inline constexpr float DEG_TO_RAD = PI / 180;
inline constexpr float RAD_TO_DEG = 180 / PI;

inline constexpr Vec3 ZERO{0, 0, 0};
inline constexpr Vec3 ONE{1, 1, 1};
inline constexpr Vec3 RIGHT{1, 0, 0};
inline constexpr Vec3 UP{0, 1, 0};
inline constexpr Vec3 FORWARD{0, 0, 1};

// The sign of 0 is +1.
constexpr float Sign(float v) {
    return v >= 0 ? 1.f : -1.f;
}

// Unlike std::clamp, it is defined when low exceeds high: low is tested first.
constexpr float Clamp(float v, float low, float high) {
    return v < low ? low : v > high ? high : v;
}
constexpr float Clamp01(float v) {
    return Clamp(v, 0, 1);
}

// Lerp clamps t to 0..1; Mix lets it overshoot. Both take floats, vectors and colours.
template <class T>
constexpr T Mix(const T& a, const T& b, float t) {
    return a + (b - a) * t;
}
template <class T>
constexpr T Lerp(const T& a, const T& b, float t) {
    return Mix(a, b, Clamp01(t));
}
constexpr float Lerp(float a, float b, float t) {
    return Mix(a, b, Clamp01(t));
}
constexpr float InverseLerp(float a, float b, float v) {
    return a == b ? 0 : Clamp01((v - a) / (b - a));
}

// Angles are in degrees.
float Wrap360(float angle);                  // 0 <= result < 360
float DeltaAngle(float from, float to);      // the shorter way, -180..180
float LerpAngle(float a, float b, float t);  // along the shorter way

constexpr float Dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}
constexpr float Dot(Vec3 a, Vec3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
constexpr Vec3 Cross(Vec3 a, Vec3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
inline float Length(Vec2 v) {
    return std::sqrt(Dot(v, v));
}
inline float Length(Vec3 v) {
    return std::sqrt(Dot(v, v));
}
inline float Distance(Vec2 a, Vec2 b) {
    return Length(a - b);
}
inline float Distance(Vec3 a, Vec3 b) {
    return Length(a - b);
}
inline bool IsFinite(Vec3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// A zero vector stays zero.
Vec2 Normalized(Vec2 v);
Vec3 Normalized(Vec3 v);
float Angle(Vec3 a, Vec3 b);

// Euler angles apply in the order Z, X, Y. Positive yaw turns +z to +x; positive pitch looks down.
Quat Euler(Vec3 angles);
inline Quat Euler(float x, float y, float z) {
    return Euler(Vec3(x, y, z));
}
Vec3 ToEuler(Quat rotation);  // each angle in 0..360
Quat AngleAxis(float angle, Vec3 axis);
Quat LookRotation(Vec3 forward, Vec3 up = UP);  // identity for a zero vector
Quat Inverse(Quat rotation);
Quat Nlerp(Quat a, Quat b, float t);
Quat Slerp(Quat a, Quat b, float t);

}  // namespace math
}  // namespace brisken
