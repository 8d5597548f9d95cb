#pragma once

#include <map>
#include <memory>
#include <tuple>
#include <vector>

#include "engine/core/Math.h"

namespace ringlets {

class FontFace;
class ImageTexture;
class Texture;
struct GlyphBitmap;

/// Keeps the white pictures of glyphs in textures, at the sizes at which they are shown.
class GlyphAtlas {
public:
    struct Picture {
        const Texture* texture = nullptr;  // null for a glyph that shows nothing
        Rect quad;                         // ems from the pen
        Rect uv;
    };

    /// `outline` is in ems; above 0 it gives the glyph grown by that much.
    const Picture& Get(const FontFace& face, char32_t codePoint, float pixelsPerEm, float outline);

private:
    Picture Add(const GlyphBitmap& bitmap, int pixelsPerEm);
    IVec2 Reserve(IVec2 size);

    std::map<std::tuple<const FontFace*, char32_t, int, int>, Picture> pictures;
    std::vector<std::shared_ptr<ImageTexture>> pages;
    IVec2 cursor{0};
    int shelfHeight = 0;
};

}  // namespace ringlets
