#pragma once

#include <filesystem>
#include <memory>

#include "engine/core/Math.h"
#include "engine/core/Strings.h"

namespace ringlets {

/// The picture of one character.
struct GlyphBitmap {
    IVec2 size{0};
    IVec2 offset{0};  // of the bottom left corner from the pen, in pixels
    Bytes coverage;   // one byte a pixel, bottom row first
};

/// One font file. Lengths are in ems unless they are said to be pixels.
class FontFace {
public:
    /// Throws when the file is no font. `extraWeight` thickens the strokes, to match a bolder face.
    FontFace(const std::filesystem::path& file, float extraWeight);
    ~FontFace();

    bool Has(char32_t codePoint) const;
    float Advance(char32_t codePoint) const;
    /// With `outlinePixels` above 0, the glyph grown by that much on every side.
    GlyphBitmap Rasterize(char32_t codePoint, int pixelsPerEm, int outlinePixels) const;

private:
    struct Handles;

    std::unique_ptr<Handles> handles;
    float extraWeight;
};

}  // namespace ringlets
