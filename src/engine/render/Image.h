#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/core/Strings.h"

namespace ringlets {

/// Pixels in memory, with straight alpha, row by row from the bottom left corner.
struct Image {
    Image() = default;
    explicit Image(IVec2 size, Color32 fill = {})
        : width{size.x}, height{size.y}, pixels(static_cast<std::size_t>(width) * height, fill) {}

    /// Reads a PNG or a JPEG from anywhere; none when it is neither, damaged or absurdly large.
    static std::optional<Image> Decode(std::span<const std::uint8_t> bytes);
    Bytes EncodePng() const;
    /// `quality` is 1..100.
    Bytes EncodeJpeg(int quality = 75) const;

    IVec2 Size() const { return {width, height}; }
    Color32& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    const Color32& At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
    bool operator==(const Image&) const = default;

    int width = 0, height = 0;
    std::vector<Color32> pixels;
};

// Textures are drawn with premultiplied alpha, so that filtering leaves no fringe at their edges.
Image Premultiplied(Image straight);
Image Unpremultiplied(Image premultiplied);
/// The next mipmap level of a premultiplied image.
Image Halved(const Image& image);

}  // namespace ringlets
