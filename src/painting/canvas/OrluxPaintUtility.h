#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "engine/render/Material.h"

namespace ringlets {

/// Finds the closed regions of a line drawing, and does other work on pixels. A region's identifier is
/// kept in a mask pixel as the sum of its red, green and blue.
class OrluxPaintUtility {
public:
    /// Four bytes a pixel, row by row from the bottom.
    using ByteImage = std::span<std::uint8_t>;
    using ConstByteImage = std::span<const std::uint8_t>;

    /// Reads and writes the pixels of a byte image.
    struct ImageRaw2D {
        ImageRaw2D(ByteImage bytes, int height, int width) : img{bytes}, H{height}, W{width} {}

        Color32 Get(IVec2 at) const;
        void Set(IVec2 at, Color32 color);

        ByteImage img;
        int H, W;
    };

    static constexpr int kOutsideId = 1;
    static constexpr Color32 kUnassigned{0, 0, 0, 254};

    OrluxPaintUtility(Color32 borderColor, Color32 closedAreaColor, std::uint8_t paintThreshold)
        : BorderColor{borderColor}, ClosedAreaColor{closedAreaColor}, PaintThreshold{paintThreshold} {}

    static Color32 MaskPixel(int id);
    static int MaskId(Color32 pixel) { return pixel.r + pixel.g + pixel.b; }
    /// Opaque light pixels are borders too; half-transparent ones never are.
    bool IsBorder(Color32 pixel) const;

    /// Gives `maskId` to the region around a pixel and, unless that is the outside, colours it in
    /// `newSourcePixels`. False when the pixel is a border or has a region already.
    bool FloodFill(int pixelIndex, std::span<const Color32> sourcePixels, std::span<Color32> maskPixels,
                   int maskId, int width, int height, std::span<Color32> newSourcePixels);

    /// A render texture that starts as a copy of `baseTex`, set as the material's `property`.
    static std::shared_ptr<RenderTexture> SetupRenderTexture(const Texture& baseTex, PropertyId property,
                                                             Material& material);

    // Fills over byte images. Each marks what it reaches from (x, y) with `idMask`, which must not be 0,
    // and tells whether it reached anything.

    /// Stops at opaque black.
    bool CreateStencilMask(int x, int y, int width, int height, std::uint8_t idMask, ByteImage maskImage,
                           ByteImage drawImage) const;
    /// Stops at the border colour's alpha.
    bool CreateStencilMaskOnAlpha(int x, int y, int width, int height, std::uint8_t idMask,
                                  ByteImage maskImage, ByteImage drawImage) const;
    /// The same; `color` becomes that of the first dot in the region, or white.
    bool CreateStencilMaskAndSetColor(int x, int y, int width, int height, std::uint8_t idMask,
                                      ByteImage maskImage, ByteImage drawImage, ConstByteImage dotsImage,
                                      Color& color) const;
    /// Spreads over one dot, and gives its centre and its colour there.
    static bool SampleForColorDots(int x, int y, int width, int height, std::uint8_t idMask,
                                   ByteImage maskImage, ConstByteImage pixelDotsImage, IVec2& pixelCoord,
                                   Color& dotColor);

    bool AreColorsSimilarWithinThreshold(Color32 color1, Color32 color2) const;
    bool CompareThreshold(Color32 color1, Color32 color2, bool isOnlyAlpha) const;

    // These need no utility. Each is also offered on one, without the suffix.
    static Bytes SerializeImageToColorStatic(const Texture& texture);
    static bool IsChannelMatchWithinThresholdStatic(std::uint8_t a, std::uint8_t b, std::uint8_t threshold) {
        return std::abs(a - b) <= threshold;
    }
    /// `pixel` is an offset in bytes.
    static void SetColorStatic(ByteImage img, int pixel, std::uint8_t col, std::uint8_t alpha);
    static void SetColorStatic(ByteImage img, int pixel, Color col, std::uint8_t alpha);

    Bytes SerializeImageToColor(const Texture& texture) const { return SerializeImageToColorStatic(texture); }
    bool IsChannelMatchWithinThreshold(std::uint8_t a, std::uint8_t b, std::uint8_t threshold) const {
        return IsChannelMatchWithinThresholdStatic(a, b, threshold);
    }
    void SetColor(ByteImage img, int pixel, auto col, std::uint8_t alpha) const {
        SetColorStatic(img, pixel, col, alpha);
    }

    static bool CompareColors(Color brushColor, Color cellColor);

    Color32 BorderColor;
    Color32 ClosedAreaColor;
    std::uint8_t PaintThreshold;

private:
    bool HasBorderAlpha(Color32 pixel) const { return CompareThreshold(pixel, BorderColor, true); }
    /// The pixels of the region in the order they were visited; none when nothing joined the seed.
    std::vector<IVec2> FillStencil(IVec2 seed, std::uint8_t idMask, ImageRaw2D mask, ImageRaw2D drawing,
                                   const std::function<bool(Color32)>& stops) const;

    std::vector<int> pixelQueue;
};

}  // namespace ringlets
