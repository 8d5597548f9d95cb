#pragma once

#include <cstdint>

#include "engine/core/AppState.h"
#include "engine/core/Math.h"

namespace ringlets {

/// A random generator that gives the same numbers for a seed on every machine.
class RandomGenerator {
public:
    void Seed(std::uint64_t seed) { state = seed; }
    std::uint32_t Next();

    /// In [0, 1).
    float Value();
    float Range(float min, float max) { return min + (max - min) * Value(); }
    /// In [min, max): an empty range gives `min`.
    int Range(int min, int max);
    Vec2 InsideUnitCircle();

private:
    std::uint64_t state = 1;
};

/// The generator of the game. What only decorates should own one, so as not to change a replay.
inline RandomGenerator& TheRandom() {
    return AppState<RandomGenerator>();
}
inline float RandomValue() {
    return TheRandom().Value();
}
inline float RandomRange(float min, float max) {
    return TheRandom().Range(min, max);
}
inline int RandomRange(int min, int max) {
    return TheRandom().Range(min, max);
}

}  // namespace ringlets
