/*
 * Stateless helpers for distances, directions, angles, ranges, grids and random choices. Those
 * that can ignore an axis flatten their vectors through Without, and the range checks all end in
 * InRange. The weighted draws share one float version, which relies on ArraySum for the total.
 */
#include "frame/CalcManager.h"

#include <numeric>

#include "engine/core/Random.h"

namespace brisken::CalcManager {
namespace {

// Setting one component to zero projects the vector onto the plane of the other two. NONE has to
// be tested first, as its value 3 is no index into a Vec3.
Vec3 Without(Vec3 v, AXIS axis) {
    if (axis != AXIS::NONE) v[static_cast<int>(axis)] = 0;
    return v;
}

// `include` decides for both ends at once.
template <class T>
bool InRange(T value, T min, T max, bool include) {
    return include ? min <= value && value <= max : min < value && value < max;
}

}  // namespace

float Length(Vec3 obj, Vec3 target) {
    return math::Distance(obj, target);
}

float Length(Vec2 obj, Vec2 target) {
    return math::Distance(obj, target);
}

float Length(Node obj, Node target) {
    return Length(obj.Position(), target.Position());
}

float Vec2Length(Vec3 obj, Vec3 target, AXIS ignored) {
    return Length(Without(obj, ignored), Without(target, ignored));
}

Vec3 Vec3Center(Vec3 obj, Vec3 target) {
    return (obj + target) * 0.5f;
}

Vec2 Vec2Center(Vec2 obj, Vec2 target) {
    return (obj + target) * 0.5f;
}

float Vec2Cross(Vec2 lhs, Vec2 rhs) {
    return lhs.x * rhs.y - lhs.y * rhs.x;
}

// A unit vector in the XY plane; z plays no part. Going through the angle means that two equal
// points give (1, 0), not a division by zero.
Vec2 DirVec2(Vec3 obj, Vec3 target) {
    const float angle = std::atan2(target.y - obj.y, target.x - obj.x);
    return {std::cos(angle), std::sin(angle)};
}

Vec2 DirVec2(Node obj, Node target) {
    return DirVec2(obj.Position(), target.Position());
}

// Both ends count: with standard 3 and range 2, 5 still passes.
bool ChackRange(float data, float standard, float range) {
    return CheckRange(data, standard - range, standard + range);
}

bool CheckRange(int value, int min, int max, bool include) {
    return InRange(value, min, max, include);
}

bool CheckRange(float value, float min, float max, bool include) {
    return InRange(value, min, max, include);
}

// Counted from straight up towards -x: a target above gives 0, one to the left 90, one below 180.
// Results run from -90 to 270, with the jump at +x.
float AngleUsingVec(Vec3 center, Vec3 target) {
    return std::atan2(center.y - target.y, center.x - target.x) * math::RAD_TO_DEG + 90;
}

// Does not wrap, so start and end must be given on the -90 to 270 scale of AngleUsingVec.
bool CheckRotArea(Vec3 center, Vec3 target, float start, float end) {
    return CheckRange(AngleUsingVec(center, target), start, end);
}

// sightAngle is the full width of the cone: 90 accepts up to 45 degrees on either side. The
// ignored axis is left out of the distance as well.
bool CheckInSight(Vec3 basePos, Vec3 targetPos, Vec3 sightVec, float sightAngle, float sightLength, AXIS ignored) {
    const Vec3 toTarget = Without(targetPos - basePos, ignored);
    return math::Angle(toTarget, Without(sightVec, ignored)) <= sightAngle / 2 && math::Length(toTarget) <= sightLength;
}

// The coordinate along the axis is kept, and NONE returns the position unchanged.
Vec3 PosRotation2D(Vec3 pos, Vec3 center, float rot, AXIS axis) {
    const Vec3 d = pos - center;
    const float sine = std::sin(rot * math::DEG_TO_RAD), cosine = std::cos(rot * math::DEG_TO_RAD);
    switch (axis) {
        case AXIS::X: return {pos.x, center.y + d.y * cosine - d.z * sine, center.z + d.y * sine + d.z * cosine};
        case AXIS::Y: return {center.x + d.x * cosine + d.z * sine, pos.y, center.z - d.x * sine + d.z * cosine};
        case AXIS::Z: return {center.x + d.x * cosine + d.y * sine, center.y - d.x * sine + d.y * cosine, pos.z};
        case AXIS::NONE: break;
    }
    return pos;
}

float Rot(Vec3 vec, AXIS axis, bool deg) {
    const float unit = deg ? math::RAD_TO_DEG : 1;
    switch (axis) {
        case AXIS::X: return std::atan2(vec.y, vec.z) * unit;
        case AXIS::Y: return std::atan2(vec.x, vec.z) * unit;
        case AXIS::Z: return std::atan2(vec.x, vec.y) * unit;
        case AXIS::NONE: break;
    }
    return 0;
}

// With row 3, column 2 and gaps of 1, the order is (0,0), (1,0), (2,0), (0,1), (1,1), (2,1).
std::vector<Vec3> GetGridPos(int row, int column, float wGap, float hGap) {
    std::vector<Vec3> positions;
    for (int y = 0; y < column; ++y) {
        for (int x = 0; x < row; ++x) positions.emplace_back(x * wGap, y * hGap, 0);
    }
    return positions;
}

bool GetHalfProbability() {
    return Random::Range(0, 2) == 0;
}

bool IsPer(float per) {
    return per >= Random::Range(0, 100);
}

// Walks the table, taking each weight off the draw until the rest fits. With weights 1 and 3, a
// draw of 2.5 does not fit the first, and the remaining 1.5 fits the second, so the result is 1.
int GetRandomIndex(std::span<const float> weightTable) {
    float rest = Random::Range(0.f, ArraySum(weightTable));
    for (int i = 0; i < std::ssize(weightTable); ++i) {
        if (rest <= weightTable[i]) return i;
        rest -= weightTable[i];
    }
    return -1;
}

int GetRandomIndex(std::span<const int> weightTable) {
    return GetRandomIndex(std::vector<float>(weightTable.begin(), weightTable.end()));
}

float ArraySum(std::span<const float> array) {
    return std::accumulate(array.begin(), array.end(), 0.f);
}

int ArraySum(std::span<const int> array) {
    return std::accumulate(array.begin(), array.end(), 0);
}

// Scaled as a double, since a float would lose too many digits of a long span of ticks. A reversed
// span gives the start.
DateTime RandomDateTime(DateTime start, DateTime end) {
    if (start > end) return start;
    return start + TimeSpan{static_cast<int64_t>(static_cast<double>((end - start).ticks) * Random::Value())};
}

}  // namespace brisken::CalcManager
