#pragma once

#include <cstdint>

namespace ringlets {

/// The head of a baked texture (`.pixels`). One zstd frame follows it: RGBA bytes with premultiplied
/// alpha, row by row from the bottom, ready to be uploaded. The bake shares this header with the game.
struct PixelFileHeader {
    static constexpr std::uint32_t kMagic = 0x31585052;  // "RPX1"

    std::uint32_t magic = kMagic;
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::uint16_t repeats = 0;
    /// Atlas pages are padded for a few mipmap levels only.
    std::uint16_t isAtlasPage = 0;
};

/// Drawings are authored with this many SVG pixels to a world unit.
inline constexpr float kDrawingPixelsPerUnit = 40;

}  // namespace ringlets
