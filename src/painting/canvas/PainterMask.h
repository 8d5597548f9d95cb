#pragma once

#include <memory>
#include <utility>

#include "painting/canvas/OrluxBrush.h"
#include "painting/canvas/OrluxPainter.h"

namespace ringlets {

/// Numbers the regions of the line art, and tells the current material which of them a touch may paint.
class PainterMask final : public EntityComponentOf<OrluxPainter> {
public:
    void Describe(Fields& fields) override;

    void SetupMask(SpriteRenderer& sourceRenderer, SpriteRenderer& maskRenderer);
    /// Numbers, from 1, every region that holds a pixel whose index is a multiple of `gridSpace`.
    void SampleClosedAreas(const Image& imagePixels, Image& mask, Image& newSourcePixels);
    /// For a touch that begins at that screen pixel: whether it may paint.
    bool ProcessMask(IVec2 hitPosition);
    /// The index of the line art's pixel under a screen pixel; 0 off the line art.
    int GetMaskOriginalId(IVec2 hitCoord) const;
    /// The range of identifiers to paint, in a shader's units of 255.
    std::pair<float, float> CalculateMaskMinMax(OrluxBrush::enPaintType paintType, int id) const;

    std::shared_ptr<Texture> FullScreenMaskTexture;  // lies like the canvas
    std::shared_ptr<Texture> OriginalMaskTexture;    // lies like the line art
    /// The region of the last touch; 0 is none.
    int maskID = 0;

private:
    void MakeMaskTextures(SpriteRenderer& maskRenderer);
    void MeasureLineArt(const SceneObject& lineArt);
    void ApplyGeometry(PaintPass& pass) const;

    int gridSpace = 30;
    bool fillClosedAreas = true;

    Image maskPixels;
    // The line art on the screen, in pixels.
    IVec2 maskCenterInPixel{0}, originExtendedImg{0}, extendedSize{0};
    float imageScaling = 0;
};

}  // namespace ringlets
