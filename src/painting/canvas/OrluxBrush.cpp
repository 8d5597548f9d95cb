/*
 * Names a brush's settings for a field visitor, copies a brush, and picks its stamp size and
 * stroke sound.
 */
#include "painting/canvas/OrluxBrush.h"

namespace ringlets {

void OrluxBrush::Describe(Fields& fields) {
    fields("_brushTexture", TextureBrush);
    fields("_brushScale", _brushScale);
    fields("scaleMultiplierRange", scaleMultiplierRange);
    fields("_brushWeight", _brushWeight);
    fields("_brushViscosity", Viscosity);
    fields("_stepping", Stepping);
    fields("_hsvBlendRatio", HSVBlendRatio);
    fields("_rotatingBrush", IsRotating);
    fields("dripType", DripType);
    fields("colorType", ColorType);
    fields("paintType", PaintType);
    fields("brushSelectionClip", BrushSelectionClip);
    fields("brushStrokeClips", BrushStrokeClips);
}

std::unique_ptr<OrluxBrush> OrluxBrush::Clone() const {
    auto copy = std::make_unique<OrluxBrush>();
    copy->SetName(Name());
    CopyField(*copy, *this, {});
    return copy;
}

// The slider's middle gives the plain scale, and each half blends towards its own multiplier. With
// the default scale 0.02 and range (0.5, 2), a ratio of 0.25 gives 0.015 and 0.75 gives 0.03.
float OrluxBrush::GetScale(float ratio) const {
    if (ratio < 0.5f) return Lerp(_brushScale * scaleMultiplierRange.x, _brushScale, 2 * ratio);
    if (ratio > 0.5f) return Lerp(_brushScale, _brushScale * scaleMultiplierRange.y, 2 * (ratio - 0.5f));
    return _brushScale;
}

std::shared_ptr<AudioClip> OrluxBrush::BrushStrokeClip() const {
    // An empty list has to leave first, as it has no index to draw.
    if (BrushStrokeClips.empty()) return nullptr;
    return BrushStrokeClips[RandomRange(0, static_cast<int>(BrushStrokeClips.size()))];
}

}  // namespace ringlets
