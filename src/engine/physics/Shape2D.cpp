/*
 * Answers whether a point or another shape touches a rounded polygon, by testing its corners and
 * edges rather than building an outline. Both methods rest on `IsWithin`, which measures against
 * the bare polygon, with the radius passed in as a reach. A shape with no corners contains and
 * overlaps nothing.
 */
#include "engine/physics/Shape2D.h"

#include <algorithm>

namespace ringlets {

namespace {

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

// A circle's one corner makes an edge from itself to itself; the length test keeps that from
// dividing by zero.
float DistanceToEdge(Vec2 point, Vec2 a, Vec2 b) {
    const float lengthSquared = SquaredLength(b - a);
    return glm::distance(point,
                         lengthSquared > 0 ? Lerp(a, b, glm::dot(point - a, b - a) / lengthSquared) : a);
}

// Strict: edges that merely touch or lie on one line do not cross.
bool EdgesCross(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
    return Cross(b - a, c - a) * Cross(b - a, d - a) < 0 && Cross(d - c, a - c) * Cross(d - c, b - c) < 0;
}

bool AnyEdge(const std::vector<Vec2>& corners, const auto& test) {
    for (std::size_t i = 0; i < corners.size(); ++i) {
        if (test(corners[i], corners[(i + 1) % corners.size()])) return true;
    }
    return false;
}

bool IsWithin(Vec2 point, const std::vector<Vec2>& corners, float reach) {
    bool isInside = false;
    const bool isNearEdge = AnyEdge(corners, [&](Vec2 a, Vec2 b) {
        // Flips for each edge to the right of the point at its height; an odd number means inside.
        if ((a.y > point.y) != (b.y > point.y)) isInside ^= (Cross(b - a, point - a) > 0) == (b.y > a.y);
        return DistanceToEdge(point, a, b) <= reach;
    });
    return isNearEdge || isInside;
}

}  // namespace

bool Shape2D::Contains(Vec2 point) const {
    return IsWithin(point, corners, radius);
}

bool Shape2D::Overlaps(const Shape2D& other) const {
    const float reach = radius + other.radius;
    return std::ranges::any_of(corners, [&](Vec2 p) { return IsWithin(p, other.corners, reach); }) ||
           std::ranges::any_of(other.corners, [&](Vec2 p) { return IsWithin(p, corners, reach); }) ||
           AnyEdge(corners, [&](Vec2 a, Vec2 b) {
               return AnyEdge(other.corners, [&](Vec2 c, Vec2 d) { return EdgesCross(a, b, c, d); });
           });
}

}  // namespace ringlets
