#pragma once

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace ringlets {

// Like every glm type these start uninitialised: write `Vec2 v{0}`.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using IVec2 = glm::ivec2;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979f;
inline constexpr Quat kNoRotation{1, 0, 0, 0};

constexpr float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

/// The value `t` of the way from `from` to `to`, with `t` held to 0..1.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * Clamp01(t);
}

/// How far `value` lies from `from` to `to`, held to 0..1.
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

/// Eases `t` (held to 0..1) in and out.
constexpr float SmoothStep(float t) {
    t = Clamp01(t);
    return t * t * (3 - 2 * t);
}

template <class Vector>
float SquaredLength(const Vector& vector) {
    return glm::dot(vector, vector);
}

/// The unit vector, or zero for a vector too short to have a direction.
template <class Vector>
Vector Normalized(const Vector& vector) {
    const float length = glm::length(vector);
    return length > 1e-5f ? vector / length : Vector{0};
}

/// Steps at most `maxStep` towards `target`, landing on it exactly. For floats and vectors.
template <class T>
T MoveTowards(const T& from, const T& target, float maxStep) {
    const float distance = glm::distance(from, target);
    return distance <= maxStep || distance == 0 ? target : from + (target - from) * (maxStep / distance);
}

/// The distance in x and y alone.
inline float Distance2D(Vec2 a, Vec2 b) {
    return glm::distance(a, b);
}

/// Truncates towards zero. Unlike a cast it is defined for every float: not-a-number gives 0.
int ToInt(float value);

/// The unsigned angle in degrees, 0..180; 0 when either vector is zero.
float AngleBetween(Vec2 a, Vec2 b);
/// The angle in degrees from `a` to `b`, counter-clockwise positive.
float SignedAngle(Vec2 a, Vec2 b);
/// The shortest turn from one angle to another, in degrees.
float DeltaAngle(float from, float to);
Vec2 Rotated(Vec2 vector, float degrees);

Quat RotationZ(float degrees);
/// Turns about z, then x, then y.
Quat FromEuler(Vec3 degrees);
/// The angles that `FromEuler` takes, each in 0..360.
Vec3 ToEuler(const Quat& rotation);

/// An upright rectangle, from its bottom left corner.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    static Rect Between(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }
    Vec2 Min() const { return {x, y}; }
    Vec2 Max() const { return {x + width, y + height}; }
    Vec2 Size() const { return {width, height}; }
    Vec2 Center() const { return {x + width / 2, y + height / 2}; }
    bool Contains(Vec2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
    bool operator==(const Rect&) const = default;
};

/// An upright box in space.
struct Bounds {
    Vec3 min{0}, max{0};

    Vec3 Center() const { return (min + max) / 2.0f; }
    Vec3 Size() const { return max - min; }
    Vec3 Extents() const { return Size() / 2.0f; }
    void Encapsulate(Vec3 point);
    /// The upright box around this one after `matrix` has moved it.
    Bounds Transformed(const Mat4& matrix) const;
};

}  // namespace ringlets
