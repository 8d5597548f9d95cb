/*
 * Spreads region identifiers through pixel images and offers the colour tests and byte writes that
 * go with this. `FloodFill` works on whole colours, a run of a row at a time, and keeps its
 * pending pixels in `pixelQueue`. The stencil fills share `FillStencil`, which runs `SpreadFrom`
 * over byte images and then recolours the drawing; `SampleForColorDots` uses `SpreadFrom`
 * directly. In both kinds of fill the mask is the result and also the record of where the fill has
 * been, so marks left from an earlier fill block a later one.
 */
#include "painting/canvas/OrluxPaintUtility.h"

#include <cstring>
#include <limits>

#include "engine/render/CommandBuffer.h"

namespace ringlets {

namespace {

using ImageRaw2D = OrluxPaintUtility::ImageRaw2D;

constexpr int kBytesPerPixel = sizeof(Color32);
constexpr int kDarkestLightRed = 128;
constexpr int kBlackLimit = 10;      // channels below it are black
constexpr int kSolidDotAlpha = 245;  // and above
constexpr int kFaintestDotAlpha = 29;

// Four bytes from the pixel's offset: with a width of 4, (1, 2) is pixel 9 and starts at byte 36.
// Nothing checks `at`, so callers must keep it inside the image.
Color32 PixelAt(OrluxPaintUtility::ConstByteImage image, int width, IVec2 at) {
    const auto bytes = image.subspan((at.x + at.y * width) * kBytesPerPixel, kBytesPerPixel);
    return {bytes[0], bytes[1], bytes[2], bytes[3]};
}

/// What a fill over a byte image did.
struct Spread {
    // The seed can appear a second time, when a neighbour lets it join.
    std::vector<IVec2> visited;  // the seed, then every pixel that joined
    // A host is repeated for each neighbour it let in; a pixel that let none in is absent.
    std::vector<IVec2> hosts;    // those that let a neighbour join
};

/// Marks with `id` the unmarked pixels that `joins` and that hang together with `seed`.
Spread SpreadFrom(IVec2 seed, std::uint8_t id, ImageRaw2D mask, const std::function<bool(IVec2)>& joins) {
    // The seed is neither tested nor marked here. It gets its mark only if a neighbour reaches
    // back to it and `joins` accepts it.
    Spread spread{.visited = {seed}};
    // An `id` of 0 would leave pixels looking unmarked and the loop would never end, so it spreads
    // nowhere. The list doubles as the queue and grows during the loop, hence an index and not an
    // iterator.
    for (std::size_t next = 0; id != 0 && next < spread.visited.size(); ++next) {
        // A copy, because `push_back` below may move the list's storage.
        const IVec2 host = spread.visited[next];
        for (const IVec2 step : {IVec2{0, -1}, IVec2{1, 0}, IVec2{-1, 0}, IVec2{0, 1}}) {
            const IVec2 at = host + step;
            // The bounds come first, since `Get` and `joins` read memory at `at`. Only the mask's
            // red channel tells whether a pixel is taken.
            if (at.x < 0 || at.y < 0 || at.x >= mask.W || at.y >= mask.H || mask.Get(at).r != 0 || !joins(at))
                continue;
            // Marking before queueing keeps a pixel from being queued again by its other
            // neighbours.
            mask.Set(at, {id, id, id, 255});
            spread.visited.push_back(at);
            spread.hosts.push_back(host);
        }
    }
    return spread;
}

bool AreApproximatelyEqual(float a, float b) {
    // The tolerance grows with the larger value: near 0.5 it is 0.0000005. The tiny floor on the
    // next line is for two zeros, whose tolerance of 0 would fail the strict comparison.
    const float tolerance = 1e-6f * std::max(std::abs(a), std::abs(b));
    return std::abs(a - b) < std::max(tolerance, 8 * std::numeric_limits<float>::denorm_min());
}

}  // namespace

Color32 ImageRaw2D::Get(IVec2 at) const {
    return PixelAt(img, W, at);
}

void ImageRaw2D::Set(IVec2 at, Color32 color) {
    // Relies on `Color32` lying in memory as the red, green, blue and alpha bytes that `PixelAt`
    // reads.
    std::memcpy(&img[(at.x + at.y * W) * kBytesPerPixel], &color, kBytesPerPixel);
}

// Fills red, then green, then blue, so that `MaskId` can add them up again: 300 becomes (255, 45,
// 0) and 600 becomes (255, 255, 90). Identifiers above 765 all come out as 765. The alpha of 255
// is what `FloodFill` takes as assigned.
Color32 OrluxPaintUtility::MaskPixel(int id) {
    const auto channel = [id](int index) {
        return static_cast<std::uint8_t>(std::clamp(id - 255 * index, 0, 255));
    };
    return {channel(0), channel(1), channel(2), 255};
}

bool OrluxPaintUtility::IsBorder(Color32 pixel) const {
    if (pixel.a != 255) return false;
    // The sums are ints and do not wrap. With a black border and a threshold of 10, (5, 5, 5) and
    // (200, 200, 200) are borders, while (100, 100, 100) and (200, 5, 200) are not.
    const int red = BorderColor.r + PaintThreshold, green = BorderColor.g + PaintThreshold,
              blue = BorderColor.b + PaintThreshold;
    return pixel.r < kDarkestLightRed ? pixel.r < red && pixel.g < green && pixel.b < blue
                                      : pixel.r > red && pixel.g > green && pixel.b > blue;
}

bool OrluxPaintUtility::FloodFill(int pixelIndex, std::span<const Color32> sourcePixels,
                                  std::span<Color32> maskPixels, int maskId, int width, int height,
                                  std::span<Color32> newSourcePixels) {
    const auto isFree = [&](int index) {
        return maskPixels[index].a != 255 && !IsBorder(sourcePixels[index]);
    };
    // A whole run of a row is filled at once, and one pixel stands for each free run above and below it.
    const auto queueRuns = [&](int begin, int end) {
        // Starts afresh for each span. Free, free, border, free queues the first and the fourth
        // pixel; a run that sticks out of the span is still filled whole, as it is widened when
        // popped.
        bool wasFree = false;
        for (int index = begin; index < end; ++index) {
            const bool isNowFree = isFree(index);
            if (isNowFree && !wasFree) pixelQueue.push_back(index);
            wasFree = isNowFree;
        }
    };
    // `pixelIndex` must lie inside the image, as it is used unchecked.
    if (!isFree(pixelIndex)) return false;
    // The assignment also drops whatever the member held before. Taking from the back makes it a
    // stack.
    for (pixelQueue = {pixelIndex}; !pixelQueue.empty();) {
        int begin = pixelQueue.back(), end = begin + 1;
        pixelQueue.pop_back();
        // Another run may have filled this pixel since it was queued.
        if (!isFree(begin)) continue;
        // The row's limits stop a run from wrapping into the row before or after.
        const int row = begin / width;
        while (begin > row * width && isFree(begin - 1)) --begin;
        while (end < (row + 1) * width && isFree(end)) ++end;
        // The opaque mask pixels make the run no longer free, which is what brings the fill to an
        // end.
        std::fill_n(&maskPixels[begin], end - begin, MaskPixel(maskId));
        // For the outside region `newSourcePixels` is not touched.
        if (maskId != kOutsideId) std::fill_n(&newSourcePixels[begin], end - begin, ClosedAreaColor);
        if (row > 0) queueRuns(begin - width, end - width);
        if (row < height - 1) queueRuns(begin + width, end + width);
    }
    return true;
}

std::shared_ptr<RenderTexture> OrluxPaintUtility::SetupRenderTexture(const Texture& baseTex,
                                                                     PropertyId property,
                                                                     Material& material) {
    // The caller and the material share this one texture, so later drawing into it shows through
    // the material.
    auto texture = std::make_shared<RenderTexture>(baseTex.Size());
    texture->filterMode = baseTex.filterMode;
    Blit(baseTex, *texture);
    material.SetTexture(property, texture);
    return texture;
}

std::vector<IVec2> OrluxPaintUtility::FillStencil(IVec2 seed, std::uint8_t idMask, ImageRaw2D mask,
                                                  ImageRaw2D drawing,
                                                  const std::function<bool(Color32)>& stops) const {
    // Refuses a seed that has a region already or whose alpha matches the border's.
    if (mask.Get(seed).r != 0 || HasBorderAlpha(drawing.Get(seed))) return {};
    Spread spread = SpreadFrom(seed, idMask, mask, [&](IVec2 at) { return !stops(drawing.Get(at)); });
    // The seed alone does not count as a region; mask and drawing are unchanged in this case.
    if (spread.hosts.empty()) return {};
    // Skips the untested first entry. The seed is coloured too if it joined later and so stands in
    // the list again.
    for (const IVec2 at : std::span{spread.visited}.subspan(1)) drawing.Set(at, ClosedAreaColor);
    // Without the move this would copy, since a member of a local is not moved by itself.
    return std::move(spread.visited);
}

bool OrluxPaintUtility::CreateStencilMask(int x, int y, int width, int height, std::uint8_t idMask,
                                          ByteImage maskImage, ByteImage drawImage) const {
    const auto isBlack = [](Color32 pixel) {
        // The largest channel decides: (9, 9, 9) stops the fill, (10, 0, 0) does not.
        return pixel.a == 255 && std::max({pixel.r, pixel.g, pixel.b}) < kBlackLimit;
    };
    // `ImageRaw2D` takes the height before the width, the reverse of this method's parameters.
    return !FillStencil({x, y}, idMask, {maskImage, height, width}, {drawImage, height, width}, isBlack)
                .empty();
}

bool OrluxPaintUtility::CreateStencilMaskOnAlpha(int x, int y, int width, int height, std::uint8_t idMask,
                                                 ByteImage maskImage, ByteImage drawImage) const {
    const auto stops = [this](Color32 pixel) { return HasBorderAlpha(pixel); };
    return !FillStencil({x, y}, idMask, {maskImage, height, width}, {drawImage, height, width}, stops)
                .empty();
}

bool OrluxPaintUtility::CreateStencilMaskAndSetColor(int x, int y, int width, int height, std::uint8_t idMask,
                                                     ByteImage maskImage, ByteImage drawImage,
                                                     ConstByteImage dotsImage, Color& color) const {
    const auto stops = [this](Color32 pixel) { return HasBorderAlpha(pixel); };
    const auto region =
        FillStencil({x, y}, idMask, {maskImage, height, width}, {drawImage, height, width}, stops);
    // The region is in breadth-first order, so the dot found is one of those fewest steps from the
    // seed. An empty region finds none and gives white.
    const auto dot = std::ranges::find_if(
        region, [&](IVec2 at) { return PixelAt(dotsImage, width, at).a >= kSolidDotAlpha; });
    color = dot == region.end() ? kWhite : Color::FromBytes(PixelAt(dotsImage, width, *dot)).WithAlpha(1);
    return !region.empty();
}

bool OrluxPaintUtility::SampleForColorDots(int x, int y, int width, int height, std::uint8_t idMask,
                                           ByteImage maskImage, ConstByteImage pixelDotsImage,
                                           IVec2& pixelCoord, Color& dotColor) {
    const auto isDot = [&](IVec2 at) { return PixelAt(pixelDotsImage, width, at).a >= kFaintestDotAlpha; };
    const std::vector<IVec2> hosts = SpreadFrom({x, y}, idMask, {maskImage, height, width}, isDot).hosts;
    // Here `pixelCoord` and `dotColor` keep what the caller had in them.
    if (hosts.empty()) return false;
    IVec2 min = hosts[0], max = min;
    for (const IVec2 at : hosts) {
        min = glm::min(min, at);
        max = glm::max(max, at);
    }
    // The middle of the box around the hosts, in whole pixels: (10, 20) to (15, 24) gives (12,
    // 22).
    pixelCoord = (min + max) / 2;
    dotColor = Color::FromBytes(PixelAt(pixelDotsImage, width, pixelCoord)).WithAlpha(1);
    return true;
}

Bytes OrluxPaintUtility::SerializeImageToColorStatic(const Texture& texture) {
    const Image image = texture.Pixels();
    Bytes bytes(image.pixels.size() * kBytesPerPixel);
    std::memcpy(bytes.data(), image.pixels.data(), bytes.size());
    return bytes;
}

bool OrluxPaintUtility::AreColorsSimilarWithinThreshold(Color32 color1, Color32 color2) const {
    return std::ranges::all_of(
        std::array{&Color32::r, &Color32::g, &Color32::b, &Color32::a}, [&](auto channel) {
            // With a threshold of 10, 245 matches 255 and 244 does not.
            return IsChannelMatchWithinThreshold(color1.*channel, color2.*channel, PaintThreshold);
        });
}

bool OrluxPaintUtility::CompareThreshold(Color32 color1, Color32 color2, bool isOnlyAlpha) const {
    return isOnlyAlpha ? IsChannelMatchWithinThreshold(color1.a, color2.a, PaintThreshold)
                       : AreColorsSimilarWithinThreshold(color1, color2);
}

void OrluxPaintUtility::SetColorStatic(ByteImage img, int pixel, std::uint8_t col, std::uint8_t alpha) {
    std::ranges::copy(std::array{col, col, col, alpha}, &img[pixel]);
}

void OrluxPaintUtility::SetColorStatic(ByteImage img, int pixel, Color col, std::uint8_t alpha) {
    // A full channel of 1 is written as 254, while `alpha` goes in as given.
    const auto byte = [](float channel) { return static_cast<std::uint8_t>(ToInt(channel * 254)); };
    std::ranges::copy(std::array{byte(col.r), byte(col.g), byte(col.b), alpha}, &img[pixel]);
}

// Alpha plays no part in the comparison.
bool OrluxPaintUtility::CompareColors(Color brushColor, Color cellColor) {
    return AreApproximatelyEqual(brushColor.r, cellColor.r) &&
           AreApproximatelyEqual(brushColor.g, cellColor.g) &&
           AreApproximatelyEqual(brushColor.b, cellColor.b);
}

}  // namespace ringlets
