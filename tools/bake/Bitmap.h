#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/PixelFile.h"

namespace ringlets::bake {

/// A rectangle of pixels, from its bottom left corner.
struct Area {
    int x = 0, y = 0, width = 0, height = 0;
};

/// Pixels with premultiplied alpha, row by row from the bottom.
struct Bitmap {
    struct Pixel {
        std::uint8_t r = 0, g = 0, b = 0, a = 0;
    };

    Bitmap() = default;
    Bitmap(int width, int height) : width{width}, height{height}, pixels(std::size_t(width) * height) {}

    Pixel& At(int x, int y) { return pixels[std::size_t(y) * width + x]; }
    const Pixel& At(int x, int y) const { return pixels[std::size_t(y) * width + x]; }

    bool IsOpaque() const;
    /// Whether nothing shows in `area`, which may reach over the edges.
    bool IsClear(const Area& area) const;
    /// The smallest area around all that shows, widened by `margin` as far as the edges allow.
    Area Covered(int margin) const;
    Bitmap Cropped(const Area& area) const;
    /// Copies `other` to (x, y), and its edge pixels `padding` further outwards.
    void Paste(const Bitmap& other, int x, int y, int padding);

    int width = 0, height = 0;
    std::vector<Pixel> pixels;
};

/// Draws an SVG document at the size that it states. Slow: call it through the cache.
Bitmap Rasterise(std::string_view svg);

/// The bytes of a `.pixels` file; `header` gives all but the size.
std::string EncodePixels(const Bitmap& bitmap, PixelFileHeader header = {});
Bitmap DecodePixels(std::string_view bytes);

}  // namespace ringlets::bake
