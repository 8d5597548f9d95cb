/*
 * Splits the line art into numbered regions and limits painting to the one touched. SetupMask has
 * to run first: it floods the art's pixels into a mask of identifiers, makes textures of it,
 * measures where the art lies on the screen and passes that to the materials. For each new touch
 * ProcessMask then goes from screen pixel to mask pixel to identifier, and writes the matching
 * range into the current material.
 */
#include "painting/canvas/PainterMask.h"

#include "engine/platform/Screen.h"
#include "painting/canvas/PainterBrush.h"

namespace ringlets {

namespace {

using PaintType = OrluxBrush::enPaintType;

// Neighbouring identifiers lie 1 / 255, about 0.0039, apart, so a range that reaches 0.002 to each
// side does not take in the next one.
constexpr float kIdMaskDelta = 0.002f;  // half of a region's range
constexpr float kLargestId = 3;         // in a shader's units
constexpr Color32 kUnfilled{255, 255, 255, 0};

}  // namespace

void PainterMask::Describe(Fields& fields) {
    fields("gridSpace", gridSpace);
    fields("fillClosedAreas", fillClosedAreas);
}

void PainterMask::SetupMask(SpriteRenderer& sourceRenderer, SpriteRenderer& maskRenderer) {
    if (!sourceRenderer.sprite) throw Error{Concat(sourceRenderer.Owner().Path(), " shows no line art")};
    const Image sourcePixels = sourceRenderer.sprite->texture->Pixels();
    Image filled{sourcePixels.Size(), kUnfilled};
    maskPixels = Image{sourcePixels.Size(), OrluxPaintUtility::kUnassigned};
    SampleClosedAreas(sourcePixels, maskPixels, filled);
    MakeMaskTextures(maskRenderer);
    // Replaces the sprite only after its pixels were read above, since they are what the regions
    // are found from.
    if (fillClosedAreas) sourceRenderer.sprite = Sprite::Create(Texture::Create(std::move(filled)));

    MeasureLineArt(sourceRenderer.Owner());
    OrluxPainter& painter = *GetEntity();
    // Reaches only the material in use now. The other brush materials receive the geometry through
    // CopyFrom when a brush is chosen.
    ApplyGeometry(painter.CurrentPaintMaterial());
    ApplyGeometry(painter.GetDripExpandMaterial());
    ApplyGeometry(painter.FixBordersMaterial());
}

void PainterMask::SampleClosedAreas(const Image& imagePixels, Image& mask, Image& newSourcePixels) {
    OrluxPaintUtility& utility = GetEntity()->Utility();
    int id = OrluxPaintUtility::kOutsideId;
    // The step is at least 1, because a gridSpace of 0 would never end the loop and a negative one
    // would leave the image. A region that no seed falls in stays unassigned.
    for (int seed = 0; seed < std::ssize(imagePixels.pixels); seed += std::max(gridSpace, 1)) {
        id += utility.FloodFill(seed, imagePixels.pixels, mask.pixels, id, mask.width, mask.height,
                                newSourcePixels.pixels);
    }
}

bool PainterMask::ProcessMask(IVec2 hitPosition) {
    // The remainder keeps an index inside the mask when rounding at the far edge goes one pixel
    // too far. The mask must not be empty here.
    maskID = OrluxPaintUtility::MaskId(
        maskPixels.pixels[GetMaskOriginalId(hitPosition) % maskPixels.pixels.size()]);
    // Leaves the material's old range in place, since no stroke will start.
    if (maskID == 0) return false;
    const PaintType paintType = Get<PainterBrush>()->Brush->PaintType;
    const auto [min, max] = CalculateMaskMinMax(paintType, maskID);
    GetEntity()->CurrentPaintMaterial().SetMaskMax(max);
    GetEntity()->CurrentPaintMaterial().SetMaskMin(min);
    return maskID != OrluxPaintUtility::kOutsideId || paintType != PaintType::BucketPaint;
}

int PainterMask::GetMaskOriginalId(IVec2 hitCoord) const {
    const IVec2 distance = glm::abs(hitCoord - maskCenterInPixel);
    // A touch off the line art is thus judged by the region of pixel 0, the first seed.
    if (distance.x > extendedSize.x / 2 || distance.y > extendedSize.y / 2) return 0;
    // With the origin at 100 and a scale of 0.5, screen pixel 150 is pixel (150 - 100) / 0.5 = 100
    // of the art.
    const Vec2 pixel = Vec2{hitCoord - originExtendedImg} / imageScaling;
    return ToInt(std::nearbyint(pixel.x)) + maskPixels.width * ToInt(std::nearbyint(pixel.y));
}

std::pair<float, float> PainterMask::CalculateMaskMinMax(PaintType paintType, int id) const {
    const bool isFill = paintType == PaintType::BucketPaint || paintType == PaintType::AnimatedBucket;
    // A free brush takes the full range, so it may cross lines unless the magic border is on.
    if (!isFill && !GetEntity()->IsMagicBorderActive) return {0, kLargestId};
    // ProcessMask turns BucketPaint away out here but lets AnimatedBucket through, with its range
    // shrunk to this single value.
    if (isFill && id == OrluxPaintUtility::kOutsideId) return {kLargestId, kLargestId};
    const float centre = static_cast<float>(id) / 255;
    return {centre - kIdMaskDelta, centre + kIdMaskDelta};
}

void PainterMask::MakeMaskTextures(SpriteRenderer& maskRenderer) {
    // Filtering would mix identifiers into those of other regions.
    OriginalMaskTexture = Texture::Create(maskPixels);
    OriginalMaskTexture->filterMode = FilterMode::Point;
    maskRenderer.sprite = Sprite::Create(OriginalMaskTexture);
    FullScreenMaskTexture = GetEntity()->TakeSnapshotWith(maskRenderer.Owner());
    FullScreenMaskTexture->filterMode = FilterMode::Point;
}

void PainterMask::MeasureLineArt(const SceneObject& lineArt) {
    // Only x is read, so the art has to be scaled evenly. For art 1024 pixels wide at 0.5, centred
    // on a screen 1920 wide, the size is 512, the centre 960 and the origin 960 - 256 = 704.
    imageScaling = lineArt.LocalScale().x;
    extendedSize = Vec2{maskPixels.Size()} * imageScaling;
    maskCenterInPixel = Vec2{TheScreen().Size()} * 0.5f + lineArt.Position2D() * OrluxPainter::kPixelsPerUnit;
    originExtendedImg = maskCenterInPixel - extendedSize / 2;
}

void PainterMask::ApplyGeometry(PaintPass& pass) const {
    pass.SetOriginMaskImage(originExtendedImg);
    pass.SetMaskCenterInPixel(maskCenterInPixel);
    pass.SetImageScaling(imageScaling);
}

}  // namespace ringlets
