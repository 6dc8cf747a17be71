#pragma once

#include <span>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/scene/Node.h"

namespace brisken {
class RigidBody;
}

namespace brisken::CalcManager {

enum class AXIS { X, Y, Z, NONE };

inline constexpr float GRAVITY_SCALE = -9.81f;
inline constexpr Vec3 mVector3Zero{0, 0, 0};

float Length(Vec3 obj, Vec3 target);
float Length(Vec2 obj, Vec2 target);
float Length(Node obj, Node target);
float Vec2Length(Vec3 obj, Vec3 target, AXIS ignored);
Vec3 Vec3Center(Vec3 obj, Vec3 target);
Vec2 Vec2Center(Vec2 obj, Vec2 target);
float Vec2Cross(Vec2 lhs, Vec2 rhs);
Vec2 DirVec2(Vec3 obj, Vec3 target);
Vec2 DirVec2(Node obj, Node target);

bool ChackRange(float data, float standard, float range);
bool CheckRange(int value, int min, int max, bool include = true);
bool CheckRange(float value, float min, float max, bool include = true);

// Angles are in degrees.
float AngleUsingVec(Vec3 center, Vec3 target);
bool CheckRotArea(Vec3 center, Vec3 target, float start, float end);
bool CheckInSight(Vec3 basePos, Vec3 targetPos, Vec3 sightVec, float sightAngle, float sightLength,
                  AXIS ignored = AXIS::NONE);
// About Y, +z turns towards +x; about X, towards -y. About Z, +y turns towards +x.
Vec3 PosRotation2D(Vec3 pos, Vec3 center, float rot, AXIS axis);
// About Y, from +z towards +x; about X, from +z towards +y; about Z, from +y towards +x.
float Rot(Vec3 vec, AXIS axis, bool deg = true);
// `row` positions to a line, `column` lines.
std::vector<Vec3> GetGridPos(int row, int column, float wGap, float hGap);

// Flight without drag. With `direct`, g is the world's y acceleration, so negative; otherwise it is the downward one.
// Every result is finite: a height above the apex counts as the apex, and a place never reached as the start.
float GetVelocityTopTime(float velocity, float g = GRAVITY_SCALE, bool direct = true);
float GetVelocityTopPos(float velocity, float startHeight, float g = GRAVITY_SCALE, bool direct = true);
Vec3 GetVelocityTopPos(Vec3 velocity, Vec3 startPos, float g = GRAVITY_SCALE, bool direct = true);
float GetVelocityFallGroundTime(Vec3 velocity, Vec3 startPos, float groundHeight, float g = GRAVITY_SCALE,
                                bool direct = true);
Vec3 GetVelocityFallPositionX(Vec3 velocity, Vec3 startPos, float x, float g = GRAVITY_SCALE, bool direct = true);
Vec3 GetVelocityFallPositionY(Vec3 velocity, Vec3 startPos, float y, float g = GRAVITY_SCALE, bool direct = true);
Vec3 GetVelocityFallPositionZ(Vec3 velocity, Vec3 startPos, float z, float g = GRAVITY_SCALE, bool direct = true);
Vec3 GetVelocityTimeToPosition(Vec3 velocity, Vec3 startPos, float time, float g = GRAVITY_SCALE, bool direct = true);
Vec3 GetVelocityPositionVec(Vec3 startPos, Vec3 targetPos, float time, float g = GRAVITY_SCALE, bool direct = true);
float GetVelocityTopVec(float targetHeight, float g = GRAVITY_SCALE, bool direct = true);

// The launch speed at elevation theta that, under linear drag, covers `distance` as it comes down to offsetY below its
// start. `gravity` is positive. A target on or above the line of launch has no answer: it gets the speed for one
// a little below that line.
float GetInitialSpeed(float gravity, float resistance, float mass, float distance, float theta, float offsetY);
// Takes the straight-line distance for the range, and any difference in height for a drop.
Vec3 CalcInitialVelocity(Vec3 startPos, Vec3 targetPos, float launchAngle, float drag, float mass, float gravity);
// Where the body comes down to that height, followed step by step as the physics will move it.
Vec3 FlyDownTo(const RigidBody& body, float height);
float GetLambertW(float x);
float DesyLambertW(float x);
float PrecLambertW(float x, float initial = 0, float prec = 1e-8f, int iteration = 100);

bool GetHalfProbability();
// Compares with a whole number from 0 to 99, so even 0 is true once in a hundred.
bool IsPer(float per);
// -1 for an empty table.
int GetRandomIndex(std::span<const float> weightTable);
int GetRandomIndex(std::span<const int> weightTable);
float ArraySum(std::span<const float> array);
int ArraySum(std::span<const int> array);
DateTime RandomDateTime(DateTime start, DateTime end);
inline int GetListContentCount() {
    return 0;
}

}  // namespace brisken::CalcManager
