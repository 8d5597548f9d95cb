#pragma once

#include <string>

namespace ringlets::bake {

/// What one lock of hair looks like. Sizes are SVG pixels.
struct LockShape {
    enum class Kind { Leaf, Ringlet, Coil };

    Kind kind = Kind::Leaf;
    float length = 0;
    float girth = 0;   // half the width at the widest
    float wave = 0;    // how far a leaf swings to each side
    float pitch = 1;   // the length of one wave, turn or puff
    float spiral = 0;  // 0 ends a leaf in a point, 1 in a full curl
    float phase = 0;   // in pitches
};

inline constexpr int kLockHeight = 128;  // SVG pixels

/// SVG elements that draw the lock from (0, 0) to the right, with the pieces and styles of locks.svg.
std::string DrawLock(const LockShape& shape);

}  // namespace ringlets::bake
