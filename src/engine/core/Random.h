#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

#include "engine/core/Math.h"
#include "engine/core/Service.h"

namespace brisken {

// A repeatable stream of numbers. Not for secrets.
class RandomStream {
public:
    explicit RandomStream(uint64_t seed = 0) : state(seed) {}

    uint64_t Next();
    int Range(int low, int high);        // high is excluded; low when the range is empty
    float Range(float low, float high);  // high is included
    Vec3 OnUnitSphere();

private:
    uint64_t state;
};

// The game's random numbers.
class Random : public Service<Random> {
public:
    explicit Random(uint64_t seed) : rules(seed), looks(~seed) {}

    static void Restart(uint64_t seed) { Get().rules = RandomStream(seed); }

    static int Range(int low, int high) { return Get().rules.Range(low, high); }
    static float Range(float low, float high) { return Get().rules.Range(low, high); }
    static float Value() { return Range(0.f, 1.f); }

    template <class List>
    static decltype(auto) Pick(const List& list) {
        return list[Range(0, static_cast<int>(std::size(list)))];
    }

    template <class List>
    static void Shuffle(List& list) {
        for (int n = static_cast<int>(std::size(list)); n > 1; --n) std::swap(list[n - 1], list[Range(0, n)]);
    }

    // For particles and shakes, so that retouching an effect does not change how a seeded match plays out.
    static RandomStream& Cosmetic() { return Get().looks; }

private:
    RandomStream rules, looks;
};

}  // namespace brisken
