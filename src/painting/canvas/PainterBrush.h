#pragma once

#include "painting/canvas/OrluxBrush.h"
#include "painting/canvas/OrluxPainter.h"

namespace ringlets {

/// Holds the current brush, and keeps the painter's current material in step with it.
class PainterBrush final : public EntityComponentOf<OrluxPainter> {
public:
    /// The first call posts `EndPainterInit`. The colour is no part of a brush, and stays.
    void SetBrush(Ref<OrluxBrush> newBrush);
    /// Writes the brush into the current material.
    void UpdateBrushValues();
    void SetBrushScale(float ratio) { BrushScaleRatio = Clamp01(ratio); }

    Ref<OrluxBrush> Brush;
    bool IsDripActive = false;
    bool IsSetupCompleted = false;
    /// The size slider's position, 0..1.
    float BrushScaleRatio = kNominalScaleRatio;
    Signal<> OnBrushChanged;

private:
    static constexpr float kNominalScaleRatio = 0.5f;

    PaintMaterial& ChooseMaterial();
};

}  // namespace ringlets
