/*
 * Turns a few points into a smooth curve and samples it into a list of fixed size. Control points
 * come ready-made through SetControlPoints or are worked out by Interpolate; GetDrawingPoints0
 * then walks the curves they form and overwrites the samples in place.
 */
#include "game/hair/BezierPath.h"

namespace ringlets {

BezierPath::BezierPath(int numberOfPoints) : drawingPoints(numberOfPoints, Vec3{0}) {}

void BezierPath::SetControlPoints(std::span<const Vec3> newControlPoints) {
    controlPoints.assign(newControlPoints.begin(), newControlPoints.end());
}

void BezierPath::Interpolate(std::span<const Vec3> segmentPoints, float scale) {
    const auto& p = segmentPoints;
    if (p.size() < 2) return;
    const std::size_t last = p.size() - 1;
    // Each curve adds three entries to the first one: 4 points give last = 3, so 3 curves and 10
    // control points.
    controlPoints.resize(3 * last + 1);

    controlPoints[0] = p[0];
    controlPoints[1] = p[0] + scale * (p[1] - p[0]);
    for (std::size_t i = 1; i < last; ++i) {
        // Both handles of an inner point lie along this one direction, which keeps the joint free
        // of a kink.
        const Vec3 tangent = scale * Normalized(p[i + 1] - p[i - 1]);
        controlPoints[3 * i - 1] = p[i] - tangent * glm::distance(p[i], p[i - 1]);
        controlPoints[3 * i] = p[i];
        controlPoints[3 * i + 1] = p[i] + tangent * glm::distance(p[i + 1], p[i]);
    }
    controlPoints[3 * last - 1] = p[last] - scale * (p[last] - p[last - 1]);
    controlPoints[3 * last] = p[last];
}

Vec3 BezierPath::CalculateBezierPoint(int curveIndex, float t) const {
    const Vec3* p = &controlPoints[3 * static_cast<std::size_t>(curveIndex)];
    return CalculateBezierPoint(t, p[0], p[1], p[2], p[3]);
}

Vec3 BezierPath::CalculateBezierPoint(float t, Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3) {
    const float u = 1 - t;
    return u * u * u * p0 + 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t * p3;
}

const std::vector<Vec3>& BezierPath::GetDrawingPoints0() {
    if (CurveCount() < 1 || drawingPoints.empty()) return drawingPoints;
    auto out = drawingPoints.begin();
    *out++ = controlPoints[0];
    const auto segments = static_cast<float>(_segmentPerCurve);
    for (int curve = 0; curve < CurveCount(); ++curve) {
        // Starts at 1 because sample 0 is the end of the curve before: 2 curves of 10 segments
        // fill 21 entries, and entries beyond those keep their old values.
        for (int s = 1; s <= _segmentPerCurve && out != drawingPoints.end(); ++s) {
            *out++ = CalculateBezierPoint(curve, static_cast<float>(s) / segments);
        }
    }
    return drawingPoints;
}

}  // namespace ringlets
