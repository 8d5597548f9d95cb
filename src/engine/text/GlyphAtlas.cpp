/*
 * Rasterizes glyphs on first use and packs them into square texture pages. `Get` rounds the size
 * and outline to whole pixels, which together with the face and character form the cache key; a
 * miss goes through `Add`, which has `Reserve` find room on the last page. Faces are keyed by
 * address, so they must outlive the atlas's use of them. Pages are not reused or dropped, which
 * keeps the texture pointers in the pictures valid.
 */
#include "engine/text/GlyphAtlas.h"

#include "engine/render/Texture.h"
#include "engine/text/FontFace.h"

namespace ringlets {

namespace {

constexpr int kPageSize = 512;  // pixels
constexpr int kMargin = 1;      // clear pixels around a glyph, so that filtering fades its edge out
constexpr float kSmallestSize = 8, kLargestSize = 256;
constexpr float kSizesPerOctave = 4;

/// Sizes climb in steps, so that a text that grows or shrinks does not draw its glyphs anew each frame.
int StepSize(float pixelsPerEm) {
    const float octaves = std::log2(std::clamp(pixelsPerEm, kSmallestSize, kLargestSize));
    // Rounding up avoids enlarging a glyph within the range: 20 has a log2 of about 4.32, which
    // climbs to 4.5, or 22.6 pixels, and so to 23.
    return ToInt(std::ceil(std::exp2(std::ceil(octaves * kSizesPerOctave) / kSizesPerOctave)));
}

}  // namespace

const GlyphAtlas::Picture& GlyphAtlas::Get(const FontFace& face, char32_t codePoint, float pixelsPerEm,
                                           float outline) {
    const int size = StepSize(pixelsPerEm);
    const int outlinePixels = ToInt(std::ceil(Clamp01(outline) * static_cast<float>(size)));
    // Empty pictures are kept too, so a glyph that shows nothing is not rasterized again.
    // References into the map survive later insertions.
    const auto [entry, isNew] = pictures.try_emplace({&face, codePoint, size, outlinePixels});
    if (isNew) entry->second = Add(face.Rasterize(codePoint, size, outlinePixels), size);
    return entry->second;
}

GlyphAtlas::Picture GlyphAtlas::Add(const GlyphBitmap& bitmap, int pixelsPerEm) {
    const IVec2 size = bitmap.size + 2 * kMargin;
    // An oversized glyph must be turned away before `Reserve`, which would open a new page that
    // could not hold it either.
    if (bitmap.coverage.empty() || std::max(size.x, size.y) > kPageSize) return {};

    Image patch{bitmap.size};
    for (std::size_t i = 0; i < bitmap.coverage.size(); ++i)
        patch.pixels[i] = {255, 255, 255, bitmap.coverage[i]};
    const IVec2 corner = Reserve(size);
    pages.back()->SetPixels(patch, corner + kMargin);

    const auto scaled = [size](Vec2 min, int unit) {
        return Rect::Between(min / Vec2(unit), (min + Vec2{size}) / Vec2(unit));
    };
    // Both rectangles include the margin, so they match pixel for pixel. A 10 by 12 bitmap at
    // offset (1, -2) and size 23 gets a quad from (0, -3) / 23 to (12, 11) / 23.
    return {pages.back().get(), scaled(bitmap.offset - kMargin, pixelsPerEm), scaled(corner, kPageSize)};
}

IVec2 GlyphAtlas::Reserve(IVec2 size) {
    // A full shelf ends here, and the next starts above its tallest glyph.
    if (cursor.x + size.x > kPageSize) cursor = {0, cursor.y + std::exchange(shelfHeight, 0)};
    // The height is checked even on a shelf already begun, since a taller glyph may not fit above
    // it.
    if (pages.empty() || cursor.y + size.y > kPageSize) {
        pages.push_back(Texture::Create(Image{IVec2{kPageSize}}));
        cursor = IVec2{0};
        shelfHeight = 0;
    }
    shelfHeight = std::max(shelfHeight, size.y);
    return std::exchange(cursor, cursor + IVec2{size.x, 0});
}

}  // namespace ringlets
