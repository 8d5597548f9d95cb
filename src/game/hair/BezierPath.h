#pragma once

#include <span>
#include <vector>

#include "engine/core/Math.h"

namespace ringlets {

/// A chain of cubic Bezier curves, sampled into a list of drawing points that never changes its size.
class BezierPath {
public:
    explicit BezierPath(int numberOfPoints);

    void SetSegmentPerCurve(int num) { _segmentPerCurve = num; }
    /// Curve k uses entries 3k to 3k+3.
    void SetControlPoints(std::span<const Vec3> newControlPoints);
    const std::vector<Vec3>& GetControlPoints() const { return controlPoints; }
    /// Makes the path pass smoothly through the points; `scale` sizes the handles.
    void Interpolate(std::span<const Vec3> segmentPoints, float scale);

    Vec3 CalculateBezierPoint(int curveIndex, float t) const;
    static Vec3 CalculateBezierPoint(float t, Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3);
    /// Samples as much of the path as fits. The list is the path's own and always holds the latest samples.
    const std::vector<Vec3>& GetDrawingPoints0();

private:
    int CurveCount() const { return (static_cast<int>(controlPoints.size()) - 1) / 3; }

    int _segmentPerCurve = 10;
    std::vector<Vec3> controlPoints;
    std::vector<Vec3> drawingPoints;
};

}  // namespace ringlets
