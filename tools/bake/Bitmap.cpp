/*
 * Draws SVG through an external program and gives the pixels in the form that the baker works
 * with: bottom row first, with colours multiplied by alpha. The bitmap's methods measure, cut and
 * paste such pixels for trimming and packing. Encoding and decoding mirror each other, with a raw
 * header followed by one zstd frame.
 */
#include "Bitmap.h"

#include <png.h>
#include <zstd.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>

#include "Files.h"
#include "Work.h"

namespace ringlets::bake {

namespace {

constexpr int kCompressionLevel = 3;

std::size_t ByteCount(const Bitmap& bitmap) {
    return bitmap.pixels.size() * sizeof(Bitmap::Pixel);
}

Bitmap ReadPng(const Path& path) {
    png_image image{.version = PNG_IMAGE_VERSION};
    if (!png_image_begin_read_from_file(&image, path.c_str())) throw std::runtime_error{image.message};
    image.format = PNG_FORMAT_RGBA;
    Bitmap bitmap(image.width, image.height);
    // A negative stride tells libpng to store the last row first, while the pointer still names
    // the start of the buffer. A width of 100 gives -400 bytes.
    const int bottomUpStride = -bitmap.width * int{sizeof(Bitmap::Pixel)};
    if (!png_image_finish_read(&image, nullptr, bitmap.pixels.data(), bottomUpStride, nullptr)) {
        throw std::runtime_error{image.message};
    }
    for (Bitmap::Pixel& pixel : bitmap.pixels) {
        if (pixel.a == 255) continue;
        // PNG keeps colours unmultiplied. Adding 127 rounds to the nearest value: 201 at alpha 128
        // gives 101, where plain division would give 100.
        for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b})
            *channel = (*channel * pixel.a + 127) / 255;
    }
    return bitmap;
}

}  // namespace

bool Bitmap::IsOpaque() const {
    return std::all_of(pixels.begin(), pixels.end(), [](Pixel pixel) { return pixel.a == 255; });
}

bool Bitmap::IsClear(const Area& area) const {
    // Pixels beyond the edges count as clear, so an area wholly outside is clear too.
    for (int y = std::max(area.y, 0); y < std::min(area.y + area.height, height); ++y) {
        for (int x = std::max(area.x, 0); x < std::min(area.x + area.width, width); ++x) {
            if (At(x, y).a != 0) return false;
        }
    }
    return true;
}

Area Bitmap::Covered(int margin) const {
    // Rows go first, so the column tests look only at the rows that are left. Each loop stops at a
    // length of 1, which gives even a wholly clear bitmap an area that is not empty: at 8 by 8
    // with a margin of 3, it is 4 by 4 from the corner.
    int left = 0, right = width, bottom = 0, top = height;
    while (top - bottom > 1 && IsClear({0, top - 1, width, 1})) --top;
    while (top - bottom > 1 && IsClear({0, bottom, width, 1})) ++bottom;
    while (right - left > 1 && IsClear({right - 1, bottom, 1, top - bottom})) --right;
    while (right - left > 1 && IsClear({left, bottom, 1, top - bottom})) ++left;
    left = std::max(left - margin, 0);
    bottom = std::max(bottom - margin, 0);
    return {left, bottom, std::min(right + margin, width) - left, std::min(top + margin, height) - bottom};
}

Bitmap Bitmap::Cropped(const Area& area) const {
    Bitmap cropped{area.width, area.height};
    // The area must lie within the bitmap, as nothing here clips it.
    for (int y = 0; y < area.height; ++y) std::copy_n(&At(area.x, area.y + y), area.width, &cropped.At(0, y));
    return cropped;
}

void Bitmap::Paste(const Bitmap& other, int x, int y, int padding) {
    // Rows outside the picture repeat its nearest edge row, which fills the corners as well. The
    // target needs room for the padding on every side, and the picture at least one pixel.
    for (int row = -padding; row < other.height + padding; ++row) {
        const Pixel* from = &other.At(0, std::clamp(row, 0, other.height - 1));
        // Each call returns where it stopped, so the three write one run from left to right: with
        // a width of 10 and a padding of 4, 18 pixels.
        Pixel* to = std::fill_n(&At(x - padding, y + row), padding, from[0]);
        to = std::copy_n(from, other.width, to);
        std::fill_n(to, padding, from[other.width - 1]);
    }
}

Bitmap Rasterise(std::string_view svg) {
    const ScratchFolder scratch;
    WriteFile(scratch / "drawing.svg", svg);
    // The program works on files, so the drawing and its PNG pass through the scratch folder.
    RunProgram({"rsvg-convert", "--output", scratch / "drawing.png", scratch / "drawing.svg"});
    return ReadPng(scratch / "drawing.png");
}

std::string EncodePixels(const Bitmap& bitmap, PixelFileHeader header) {
    header.width = bitmap.width;
    header.height = bitmap.height;
    // With this much room the compressor cannot run out of space, whatever the pixels are. The
    // unused rest is cut off at the end.
    const std::size_t room = ZSTD_compressBound(ByteCount(bitmap));
    std::string bytes(sizeof header + room, '\0');
    std::memcpy(bytes.data(), &header, sizeof header);
    const std::size_t size = ZSTD_compress(bytes.data() + sizeof header, room, bitmap.pixels.data(),
                                           ByteCount(bitmap), kCompressionLevel);
    if (ZSTD_isError(size)) throw std::runtime_error{ZSTD_getErrorName(size)};
    return bytes.substr(0, sizeof header + size);
}

Bitmap DecodePixels(std::string_view bytes) {
    PixelFileHeader header;
    // This comes before the copy because substr throws when the bytes are too few for a header,
    // and the copy would read past their end.
    const std::string_view frame = bytes.substr(sizeof header);
    std::memcpy(&header, bytes.data(), sizeof header);
    Bitmap bitmap{header.width, header.height};
    // zstd reports errors as huge sizes, so this one comparison catches a broken frame as well as
    // one with too few pixels.
    if (ZSTD_decompress(bitmap.pixels.data(), ByteCount(bitmap), frame.data(), frame.size()) !=
        ByteCount(bitmap)) {
        throw std::runtime_error{"damaged pixels; delete the bake's cache folder"};
    }
    return bitmap;
}

}  // namespace ringlets::bake
