/*
 * Implements conversions, angles in degrees, rotations and boxes on top of glm.
 */
#include "engine/core/Math.h"

#include <limits>

namespace ringlets {

int ToInt(float value) {
    using Limits = std::numeric_limits<int>;
    // Clamping would let not-a-number through to the cast. The limits are compared as doubles
    // because a float cannot hold 2147483647 exactly.
    if (std::isnan(value)) return 0;
    return static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

float AngleBetween(Vec2 a, Vec2 b) {
    return std::abs(SignedAngle(a, b));
}

// The cross and dot products share the factor of both lengths, so nothing needs normalising: (1,
// 0) to (0, 1) gives atan2(1, 0), which is 90.
float SignedAngle(Vec2 a, Vec2 b) {
    if (a == Vec2{0} || b == Vec2{0}) return 0;
    return glm::degrees(std::atan2(a.x * b.y - a.y * b.x, glm::dot(a, b)));
}

float DeltaAngle(float from, float to) {
    // Takes off the nearest multiple of 360: from 350 to 10 is -340, which becomes 20.
    return std::remainder(to - from, 360.0f);
}

Vec2 Rotated(Vec2 vector, float degrees) {
    return RotationZ(degrees) * Vec3{vector, 0};
}

Quat RotationZ(float degrees) {
    return glm::angleAxis(glm::radians(degrees), Vec3{0, 0, 1});
}

Quat FromEuler(Vec3 degrees) {
    const Vec3 radians = glm::radians(degrees);
    return glm::angleAxis(radians.y, Vec3{0, 1, 0}) * glm::angleAxis(radians.x, Vec3{1, 0, 0}) *
           RotationZ(degrees.z);
}

// Undoes the product in FromEuler, so the two must change together. The clamp keeps a rounding
// error just beyond 1 from making asin return not-a-number.
Vec3 ToEuler(const Quat& rotation) {
    const glm::mat3 m = glm::mat3_cast(rotation);
    const Vec3 degrees = glm::degrees(Vec3{std::asin(std::clamp(-m[2][1], -1.0f, 1.0f)),
                                           std::atan2(m[2][0], m[2][2]), std::atan2(m[0][1], m[1][1])});
    // Brings negative angles into range: -30 becomes 330.
    return glm::mod(degrees + 360.0f, 360.0f);
}

void Bounds::Encapsulate(Vec3 point) {
    min = glm::min(min, point);
    max = glm::max(max, point);
}

Bounds Bounds::Transformed(const Mat4& matrix) const {
    const Vec3 center = matrix * Vec4{Center(), 1};
    Vec3 reach{0};
    // Absolute columns add up the farthest reach on each axis: extents (2, 1, 0) turned by 90
    // degrees about z reach (1, 2, 0).
    for (int axis = 0; axis < 3; ++axis) reach += glm::abs(Vec3{matrix[axis]}) * Extents()[axis];
    return {center - reach, center + reach};
}

}  // namespace ringlets
