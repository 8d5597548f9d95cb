// The ribbon's colours and colour codes.

#include "game/hair/CustomLineRenderer.h"

namespace ringlets {

// Colours run by point index from aStart at the root to aEnd at the last point: with 31 points,
// point 15 gets an even mix. Every point takes the same code, and the mesh is refreshed before the
// store is filled.
void CustomLineRenderer::SetColor(Color aStart, Color aEnd, const std::string& ColorCode, ColorStore& Norm) {
    for (int i = 0; i < GetSkeletonCount(); ++i) {
        m_SkeletonPoints[i].color = Lerp(aStart, aEnd, InverseLerp(0, GetSkeletonCount() - 1, i));
    }
    std::ranges::fill(ColorCodeArray, ColorCode);
    ApplyNewMeshColors();
    SetNorm(Norm);
}

// Positions are relative to the strand as it is now, 0 at the first point and 1 at the last, so
// even a short strand spreads its colours over the store from end to end.
void CustomLineRenderer::SetNorm(ColorStore& Norm) const {
    for (int i = 0; i < GetSkeletonCount(); ++i)
        Norm.SetValueByPercentage(GetRelativePercentage(i), m_SkeletonPoints[i].color);
}

// Each point has two positions. The relative one picks the paint from the gradient, and the share
// of full length says where the store keeps it. On a strand 6 long out of 12 with 31 points, point
// 15 is at 0.5 in the gradient but at 0.25 in the store.
void CustomLineRenderer::SetAreaColor(ColorStore& Norm, const Gradient& gradient, Vec2 touchPosition,
                                      float DistanceToCover, const std::string& code) {
    constexpr int kTipPoints = 5;
    for (int i = 0; i < GetSkeletonCount(); ++i) {
        const float stored = GetPercentageDistance(i);
        const Color paint = gradient.Evaluate(GetRelativePercentage(i));
        // 0 at the touch, where the paint replaces the old colour, and 1 at DistanceToCover, where
        // the old colour stays.
        const float remoteness = Distance2D(GetSkeletonWorldPosition(i), touchPosition) / DistanceToCover;
        m_SkeletonPoints[i].color = Lerp(paint, m_SkeletonPoints[i].color, remoteness);
        Norm.SetValueByPercentage(
            stored, Lerp(gradient.Evaluate(stored), Norm.GetValueByPercentage(stored), remoteness));
        // The code changes only where the paint makes up at least half of the mix. With a reach of
        // 2, a point 1 away takes the code, while one 1.2 away is merely tinted.
        if (remoteness > 0.5f) continue;

        ColorCodeArray[i] = code;
        // Hair that grows later keeps the tip's colour.
        const int firstBin = Norm.GetIndexByPercentage(stored);
        // With 31 points this lets through points 26 to 30.
        if (i < GetSkeletonCount() - kTipPoints || firstBin == ColorStore::kNoBin) continue;
        for (int bin = firstBin; bin < Norm.GetLength(); ++bin) Norm.SetValueByIndex(bin, paint);
    }
    ApplyNewMeshColors();
}

void CustomLineRenderer::SetColorsAfterTool(const ColorStore& Norm) {
    for (int i = 0; i < GetSkeletonCount(); ++i) {
        // The last point reads the store at the position of the one before it.
        m_SkeletonPoints[i].color =
            Norm.GetValueByPercentage(GetPercentageDistance(std::min(i, GetSkeletonCount() - 2)));
    }
    ApplyNewMeshColors();
}

// Segment length times index, as a share of the longest mesh, so the last point gives
// ActualMeshLength / MaxMeshLength. Needs at least two points, since the count less one is a
// divisor.
float CustomLineRenderer::GetPercentageDistance(int i) const {
    return ActualMeshLength / static_cast<float>(GetSkeletonCount() - 1) * static_cast<float>(i) /
           MaxMeshLength;
}

float CustomLineRenderer::GetRelativePercentage(int i) const {
    return InverseLerp(0, GetSkeletonCount() - 1, i);
}

std::vector<Color> CustomLineRenderer::GetSkeletonColors() const {
    std::vector<Color> colors;
    for (const CustomLineVertex& point : m_SkeletonPoints) colors.push_back(point.color);
    return colors;
}

void CustomLineRenderer::SetSkeletonColors(std::span<const Color> colors) {
    // Stops at the shorter list; points past it keep their colours.
    for (std::size_t i = 0; i < std::min(colors.size(), m_SkeletonPoints.size()); ++i)
        m_SkeletonPoints[i].color = colors[i];
    ApplyNewMeshColors();
}

void CustomLineRenderer::SetSkeletonColorCodes(std::span<const std::string> codes) {
    std::copy_n(codes.begin(), std::min(codes.size(), ColorCodeArray.size()), ColorCodeArray.begin());
}

// The colour as shown, with the multiplier applied. GetSkeletonColors returns the stored colours
// instead, so they can be put back without multiplying twice.
Color CustomLineRenderer::GetSkeletonColor(int index) const {
    const Color color = m_SkeletonPoints.at(index).color;
    return (color * ColorMultiplier).WithAlpha(color.a);
}

Color CustomLineRenderer::GetColorSfumato(Color color, int skeletonPointIndex, float sfumatura) const {
    return Lerp(m_SkeletonPoints.at(skeletonPointIndex).color, color, sfumatura);
}

void CustomLineRenderer::SetColorMultiplier(float multiplier) {
    ColorMultiplier = multiplier;
    ApplyNewMeshColors();
}

void CustomLineRenderer::SetGrayScaleValue(float value) {
    greyScaleVal = value;
    ApplyNewMeshColors();
}

void CustomLineRenderer::ApplyNewMeshColors() {
    const int last = GetSkeletonCount() - 1;
    std::vector<Color>& colors = Primary().colors;
    colors.clear();
    for (int i = 0; i <= last; ++i) {
        // The point before the last borrows the last one's colour, so the final segment has a
        // single colour.
        const Color color = GetSkeletonColor(i == last - 1 ? last : i);
        // The weights add up to 1, so white stays white.
        const float grey = 0.3f * color.r + 0.59f * color.g + 0.11f * color.b;
        // Two equal entries for each skeleton point, one for each side of the ribbon.
        colors.insert(colors.end(), 2, Lerp(color, Color{grey, grey, grey, color.a}, greyScaleVal));
    }
    if (m_SecondaryRender && last >= 0)
        m_SecondaryRender->OwnMaterial()->SetColor(ColorShaderName, colors.front());
}

}  // namespace ringlets
