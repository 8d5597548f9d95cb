#pragma once

#include "engine/ui/RectTransform.h"

namespace ringlets {

/// Decides how many screen pixels a unit of its canvas takes.
class CanvasScaler : public UiComponent {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

    void Describe(Fields& fields) override;
    float ScaleFactor() const;
    /// Whether the screen is narrower in shape than the reference.
    bool IsScreenNarrower() const;

    ScaleMode scaleMode = ScaleMode::ScaleWithScreenSize;
    Vec2 referenceResolution{720, 1280};
    /// 0 follows the screen's width and 1 its height. Without it the whole reference always fits.
    std::optional<float> matchWidthOrHeight;
};

}  // namespace ringlets
