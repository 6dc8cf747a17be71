/*
 * Produces integers, floats and directions that all draw on the one state advanced by Next, so the
 * same seed and the same order of calls repeat the same results.
 */
#include "engine/core/Random.h"

namespace brisken {

// SplitMix64. The standard distributions differ between libraries, so they could not repeat a run everywhere.
uint64_t RandomStream::Next() {
    uint64_t bits = state += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return bits ^ bits >> 31;
}

int RandomStream::Range(int low, int high) {
    if (high <= low) return low;
    // Widened first, as the distance between two ints can overflow an int.
    const auto count = static_cast<uint64_t>(int64_t{high} - low);
    return static_cast<int>(low + static_cast<int64_t>(Next() % count));
}

float RandomStream::Range(float low, float high) {
    constexpr uint32_t MAX_24_BITS = 0xFFFFFF;
    // A float holds 24 bits exactly, so both ends can occur.
    return math::Mix(low, high, static_cast<float>(Next() & MAX_24_BITS) / MAX_24_BITS);
}

Vec3 RandomStream::OnUnitSphere() {
    // Equal slices of height have equal area on a sphere, so an even y spreads the points evenly.
    const float y = Range(-1.f, 1.f);
    const float angle = Range(0.f, 2 * math::PI);
    const float radius = std::sqrt(1 - y * y);
    return {radius * std::cos(angle), y, radius * std::sin(angle)};
}

}  // namespace brisken
