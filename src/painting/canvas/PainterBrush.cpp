/*
 * Puts a brush into effect. SetBrush stores it, picks the material that suits it, carries the old
 * material's values over, makes the new one current and then writes the brush's own values on top.
 * The order matters, because the later steps read both the stored brush and the painter's current
 * material.
 */
#include "painting/canvas/PainterBrush.h"

#include "framework/events/IListener.h"

namespace ringlets {

namespace {

// An erasing brush has no case here and gets NORMAL. UpdateBrushValues marks it with SetIsEraser
// instead.
std::string_view ColorKeyword(OrluxBrush::enColorType type) {
    switch (type) {
        case OrluxBrush::enColorType::GlitterColor: return "GLITTER";
        case OrluxBrush::enColorType::RainbowColor: return "RAINBOW";
        default: return "NORMAL";
    }
}

}  // namespace

void PainterBrush::SetBrush(Ref<OrluxBrush> newBrush) {
    Brush = std::move(newBrush);
    BrushScaleRatio = kNominalScaleRatio;
    PaintMaterial& chosen = ChooseMaterial();
    // Must run before the switch below, while the painter still returns the old material. This is
    // how the colour and the line art's geometry survive a change of brush.
    chosen.CopyFrom(GetEntity()->CurrentPaintMaterial());
    GetEntity()->SetCurrentPaintMaterial(chosen);
    UpdateBrushValues();
    if (!IsSetupCompleted) Post(EventBase::EndPainterInit);
    IsSetupCompleted = true;
    OnBrushChanged.Raise();
}

void PainterBrush::UpdateBrushValues() {
    OrluxPainter& painter = *GetEntity();
    PaintMaterial& material = painter.CurrentPaintMaterial();
    // Comes first, or a keyword such as RAINBOW or ROTATE_BRUSH would stay on from the previous
    // brush.
    material.ResetKeywords();
    material.EnableKeyword(ColorKeyword(Brush->ColorType));
    material.SetBlendMode(painter.Blend());
    material.SetIsEraser(Brush->ColorType == OrluxBrush::enColorType::EraseColor);
    material.SetBrushTexture(Brush->TextureBrush);
    material.SetBrushWeight(Brush->Weight());
    painter.ApplyMask(material);
    material.SetHSVBlendRatio(Brush->HSVBlendRatio);
    if (Brush->IsRotating) material.EnableKeyword("ROTATE_BRUSH");
}

PaintMaterial& PainterBrush::ChooseMaterial() {
    OrluxPainter& painter = *GetEntity();
    // Drips that are running go on under an animated fill.
    if (Brush->PaintType == OrluxBrush::enPaintType::AnimatedBucket)
        return painter.GetFloodFillPaintMaterial();
    // PainterDrawMeshes reads this flag for every segment, to decide whether stamps are also given
    // the drip timer texture.
    IsDripActive = Brush->DripType == OrluxBrush::enDripType::Expand;
    if (!IsDripActive) return painter.GetPaintMaterial();
    painter.GetDripPaintMaterial().SetViscosity(Brush->Viscosity);
    return painter.GetDripPaintMaterial();
}

}  // namespace ringlets
