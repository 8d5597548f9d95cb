/*
 * Decodes PNG and JPEG files into images of straight RGBA bytes, encodes images as JPEG, and
 * converts pixels for drawing. Images keep their bottom row first while the files start at the
 * top, so each way in or out flips the rows. Both decoders check the claimed size before they make
 * room for the pixels, and they answer a failure with an empty result, whereas encoding throws.
 */
#include "engine/render/Image.h"

#include <SDL_image.h>
#include <png.h>

#include <bit>
#include <memory>

#include "engine/core/Error.h"

namespace ringlets {

namespace {

constexpr int kLargestSide = 8192;
constexpr int kBytesPerPixel = sizeof(Color32);

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

// The wide parameters take the unsigned sizes of a PNG without turning large ones negative.
bool IsSensibleSize(std::int64_t width, std::int64_t height) {
    return width > 0 && height > 0 && width <= kLargestSide && height <= kLargestSide;
}

std::optional<Image> DecodePng(std::span<const std::uint8_t> bytes) {
    png_image png{.version = PNG_IMAGE_VERSION};
    if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size())) return {};
    if (!IsSensibleSize(png.width, png.height)) {
        // Only this early way out has to free the reader's state; png_image_finish_read does so
        // itself, even when it fails.
        png_image_free(&png);
        return {};
    }
    png.format = PNG_FORMAT_RGBA;
    Image image{IVec2{png.width, png.height}};
    // A negative stride puts the bottom row first.
    if (!png_image_finish_read(&png, nullptr, image.pixels.data(), -image.width * kBytesPerPixel, nullptr))
        return {};
    return image;
}

Color32* RowFromBottom(const SDL_Surface& surface, int y) {
    // In a surface of 3 rows, y = 0 is row 2. The step is the pitch, since rows may be padded
    // beyond their width.
    return static_cast<Color32*>(surface.pixels) + (surface.h - 1 - y) * (surface.pitch / kBytesPerPixel);
}

/// What the frame header claims; zero when the segments before it are not in good order.
IVec2 JpegSize(std::span<const std::uint8_t> bytes) {
    // Counted from the marker's 0xff: two bytes of marker, two of length, one of precision, then
    // the height and the width with two bytes each.
    constexpr std::size_t kHeightAt = 5, kWidthAt = 7, kFrameHeaderSize = 9;
    const auto word = [bytes](std::size_t at) { return bytes[at] << 8 | bytes[at + 1]; };
    // Starts behind the two bytes that open the file. The bound leaves room for a whole frame
    // header, so no read below goes past the end.
    for (std::size_t at = 2; at + kFrameHeaderSize <= bytes.size() && bytes[at] == 0xff;) {
        const int marker = bytes[at + 1];
        const bool isTable = marker == 0xc4 || marker == 0xcc;
        // Frame headers have markers from 0xc0 to 0xcf, apart from the two table markers in that
        // range.
        if (marker >> 4 == 0xc && !isTable) return {word(at + kWidthAt), word(at + kHeightAt)};
        if (!isTable && marker < 0xdb) break;         // a marker without a length could hide the true header
        // The length includes its own two bytes but not the marker: a length of 16 moves on by 18.
        at += marker == 0xff ? 1 : 2 + word(at + 2);  // past a fill byte, or a whole segment
    }
    return {0, 0};
}

std::optional<Image> DecodeJpeg(std::span<const std::uint8_t> bytes) {
    // The decoder would first allocate whatever a few hostile bytes ask for.
    if (const IVec2 size = JpegSize(bytes); !IsSensibleSize(size.x, size.y)) return {};
    const Stream stream{SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose};
    if (!stream || !IMG_isJPG(stream.get())) return {};
    const Surface read{IMG_LoadJPG_RW(stream.get()), SDL_FreeSurface};
    if (!read) return {};
    // Whatever layout the decoder chose, this gives the byte order red, green, blue, alpha.
    const Surface rgba{SDL_ConvertSurfaceFormat(read.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface};
    if (!rgba) return {};
    Image image{{rgba->w, rgba->h}};
    for (int y = 0; y < image.height; ++y) std::copy_n(RowFromBottom(*rgba, y), image.width, &image.At(0, y));
    return image;
}

/// Averages two channels at a time, in the even and in the odd bytes of a word.
Color32 Average(Color32 a, Color32 b, Color32 c, Color32 d) {
    constexpr std::uint32_t kEvenBytes = 0x00ff00ff, kRounding = 0x00020002;
    const auto average = [&](int shift) {
        const auto half = [shift](Color32 pixel) {
            return std::bit_cast<std::uint32_t>(pixel) >> shift & kEvenBytes;
        };
        // Each channel has 16 bits to itself, and 4 * 255 + 2 = 1022 fits. The 2 rounds to
        // nearest: 1, 2, 2, 2 give 9 >> 2 = 2. The last mask removes bits that the shift moved
        // down from the channel above.
        return ((half(a) + half(b) + half(c) + half(d) + kRounding) >> 2 & kEvenBytes) << shift;
    };
    return std::bit_cast<Color32>(average(0) | average(8));
}

}  // namespace

std::optional<Image> Image::Decode(std::span<const std::uint8_t> bytes) {
    // Bytes that fail as a PNG for whatever reason are tried as a JPEG.
    auto image = DecodePng(bytes);
    return image ? std::move(image) : DecodeJpeg(bytes);
}

Bytes Image::EncodeJpeg(int quality) const {
    constexpr std::size_t kRoomForTables = 4096;
    const Surface surface{SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface};
    if (!surface) throw Error{Concat("cannot encode a JPEG: ", SDL_GetError())};
    for (int y = 0; y < height; ++y) std::copy_n(&At(0, y), width, RowFromBottom(*surface, y));
    // The stream cannot grow, so it gets the size of the raw pixels, plus room for the tables that
    // even a tiny JPEG carries. 100 by 50 pixels get 20000 + 4096 bytes.
    Bytes bytes(pixels.size() * kBytesPerPixel + kRoomForTables);
    const Stream stream{SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose};
    if (IMG_SaveJPG_RW(surface.get(), stream.get(), 0, quality) != 0) {
        throw Error{Concat("cannot encode a JPEG: ", SDL_GetError())};
    }
    // The stream's position tells how many bytes were really written.
    return {bytes.begin(), bytes.begin() + SDL_RWtell(stream.get())};
}

Image Premultiplied(Image straight) {
    for (Color32& pixel : straight.pixels) {
        // Full alpha would leave the channels as they are. Otherwise adding 127 rounds to nearest:
        // 200 at alpha 128 gives 25727 / 255 = 100.
        if (pixel.a == 255) continue;
        for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b})
            *channel = (*channel * pixel.a + 127) / 255;
    }
    return straight;
}

Image Unpremultiplied(Image premultiplied) {
    for (Color32& pixel : premultiplied.pixels) {
        // Alpha 0 has lost its colour and would divide by zero. Elsewhere rounding loses a little:
        // 100 at alpha 128 comes back as 199, not 200. The limit of 255 is for channels brighter
        // than their alpha.
        if (pixel.a == 255 || pixel.a == 0) continue;
        for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) {
            *channel = std::min((*channel * 255 + pixel.a / 2) / pixel.a, 255);
        }
    }
    return premultiplied;
}

Image Halved(const Image& image) {
    Image half{glm::max(image.Size() / 2, 1)};
    // On a side of one pixel the offset is 0, so that pixel is averaged with itself instead of
    // reading past the edge. An odd side loses its last row or column: 5 becomes 2.
    const int right = image.width > 1, up = image.height > 1;
    for (int y = 0; y < half.height; ++y) {
        const Color32* lower = &image.At(0, 2 * y);
        const Color32* upper = &image.At(0, 2 * y + up);
        Color32* row = &half.At(0, y);
        for (int x = 0, width = half.width; x < width; ++x) {
            row[x] = Average(lower[2 * x], lower[2 * x + right], upper[2 * x], upper[2 * x + right]);
        }
    }
    return half;
}

}  // namespace ringlets
