/*
 * Derives floats, ranges and points from one SplitMix64 stream, each draw advancing the state.
 */
#include "engine/core/Random.h"

namespace ringlets {

std::uint32_t RandomGenerator::Next() {
    // SplitMix64.
    std::uint64_t bits = state += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return static_cast<std::uint32_t>((bits ^ (bits >> 31)) >> 32);
}

float RandomGenerator::Value() {
    constexpr int kFloatBits = 24;
    // A float holds 24 bits exactly, so the result cannot round up to 1.
    return static_cast<float>(Next() >> (32 - kFloatBits)) / (1 << kFloatBits);
}

int RandomGenerator::Range(int min, int max) {
    if (max <= min) return min;
    // The 64-bit width cannot overflow.
    return static_cast<int>(min + Next() % (std::int64_t{max} - min));
}

Vec2 RandomGenerator::InsideUnitCircle() {
    // The root spreads points evenly over the area.
    const float radius = std::sqrt(Value());
    return Rotated({radius, 0}, Range(0.0f, 360.0f));
}

}  // namespace ringlets
