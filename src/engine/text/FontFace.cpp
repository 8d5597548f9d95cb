/*
 * Wraps one FreeType face and gives its character coverage, its advances in ems and its glyph
 * bitmaps. The library, face and stroker live together in `Handles`, one set for each `FontFace`.
 * Rasterizing loads an outline, thickens it, optionally grows it with the stroker and renders it.
 * It changes the face's pixel size and glyph slot although it is const, so calls on one face must
 * not overlap.
 */
#include "engine/text/FontFace.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_GLYPH_H
#include FT_OUTLINE_H
#include FT_STROKER_H

#include "engine/core/Error.h"

namespace ringlets {

namespace {

/// FreeType measures outlines in 64ths of a pixel.
constexpr int kSubpixels = 64;

GlyphBitmap CopyBitmap(const FT_BitmapGlyphRec& glyph) {
    const FT_Bitmap& source = glyph.bitmap;
    const IVec2 size{source.width, source.rows};
    // FreeType gives the top edge above the baseline, so a top of 10 with 12 rows puts the bottom
    // at -2.
    GlyphBitmap bitmap{size, {glyph.left, glyph.top - size.y}};
    for (int row = size.y - 1; row >= 0; --row) {
        // The pitch is the step between rows and can exceed the width, so only `size.x` bytes of
        // each row are taken. Going from the last row to the first turns FreeType's top-down rows
        // bottom up.
        const unsigned char* start = source.buffer + row * source.pitch;
        bitmap.coverage.insert(bitmap.coverage.end(), start, start + size.x);
    }
    return bitmap;
}

}  // namespace

struct FontFace::Handles {
    ~Handles() {
        // The stroker uses the library's memory, so it has to go before the library.
        FT_Stroker_Done(stroker);
        FT_Done_FreeType(library);  // closes the face too
    }

    FT_Library library = nullptr;
    FT_Face face = nullptr;
    FT_Stroker stroker = nullptr;
};

FontFace::FontFace(const std::filesystem::path& file, float extraWeight)
    : handles{std::make_unique<Handles>()}, extraWeight{extraWeight} {
    // `handles` is already built here, so a throw below still releases what was opened.
    if (FT_Init_FreeType(&handles->library) || FT_Stroker_New(handles->library, &handles->stroker) ||
        FT_New_Face(handles->library, file.c_str(), 0, &handles->face)) {
        throw Error{Concat("The font ", file.string(), " cannot be opened")};
    }
}

// Defined here because `unique_ptr` needs the complete `Handles` to delete it.
FontFace::~FontFace() = default;

bool FontFace::Has(char32_t codePoint) const {
    return FT_Get_Char_Index(handles->face, codePoint) != 0;
}

float FontFace::Advance(char32_t codePoint) const {
    FT_Fixed advance = 0;
    // Unscaled font units do not depend on the size that `Rasterize` last set. An advance of 600
    // in a face of 1000 units, with 0.022 of extra weight, gives 0.622 ems.
    FT_Get_Advance(handles->face, FT_Get_Char_Index(handles->face, codePoint), FT_LOAD_NO_SCALE, &advance);
    return static_cast<float>(advance) / handles->face->units_per_EM + extraWeight;
}

GlyphBitmap FontFace::Rasterize(char32_t codePoint, int pixelsPerEm, int outlinePixels) const {
    const FT_Face face = handles->face;
    // Embedded bitmaps are refused because the thickening and the stroker need an outline.
    if (FT_Set_Pixel_Sizes(face, 0, pixelsPerEm) ||
        FT_Load_Char(face, codePoint, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP)) {
        return {};
    }
    if (extraWeight > 0)
        FT_Outline_Embolden(&face->glyph->outline, ToInt(extraWeight * pixelsPerEm * kSubpixels));

    FT_Glyph glyph = nullptr;
    if (FT_Get_Glyph(face->glyph, &glyph)) return {};
    if (outlinePixels > 0) {
        FT_Stroker_Set(handles->stroker, outlinePixels * kSubpixels, FT_STROKER_LINECAP_ROUND,
                       FT_STROKER_LINEJOIN_ROUND, 0);
        FT_Glyph_StrokeBorder(&glyph, handles->stroker, /*inside=*/false, /*destroy=*/true);
    }
    // On success the outline is freed and `glyph` becomes the bitmap, which is what makes the cast
    // below valid. On failure it is still the outline, so one `FT_Done_Glyph` serves both cases.
    const bool isDrawn = FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, /*destroy=*/true) == 0;
    const GlyphBitmap bitmap = isDrawn ? CopyBitmap(*reinterpret_cast<FT_BitmapGlyph>(glyph)) : GlyphBitmap{};
    FT_Done_Glyph(glyph);
    return bitmap;
}

}  // namespace ringlets
