// A PNG is simple to write, and this way takes a quarter of libpng's time: a photo must fit in a frame.

#include <libdeflate.h>

#include <algorithm>
#include <bit>
#include <cstring>
#include <memory>

#include "engine/core/Error.h"
#include "engine/render/Image.h"

namespace ringlets {

namespace {

constexpr int kCompressionLevel = 1;
constexpr std::uint8_t kBitDepth = 8, kRgb = 2, kRgba = 6, kUpFilter = 2;

// Writes the low 32 bits with the highest byte first, as PNG wants: 258 becomes 0, 0, 1, 2.
void AppendNumber(Bytes& bytes, std::size_t number) {
    for (const int shift : {24, 16, 8, 0}) bytes.push_back(static_cast<std::uint8_t>(number >> shift));
}

// The length counts the content alone, while the checksum covers the type and the content but not
// the length. Hence `start` is taken after the length is written.
void AppendChunk(Bytes& file, std::string_view type, const Bytes& content) {
    AppendNumber(file, content.size());
    const std::size_t start = file.size();
    file.insert(file.end(), type.begin(), type.end());
    file.insert(file.end(), content.begin(), content.end());
    AppendNumber(file, libdeflate_crc32(0, &file[start], file.size() - start));
}

/// The rows from the top, each as its difference from the one above.
Bytes FilteredRows(const Image& image, std::size_t channels) {
    const std::size_t width = image.width;
    // The top row has none above it, and PNG takes that one as zeros.
    const std::vector<Color32> zeros(width, Color32{0, 0, 0, 0});
    // Whole pixels are written, so without alpha the last one needs a byte to spare.
    Bytes rows((1 + width * channels) * image.height + 1);
    std::uint8_t* out = rows.data();
    const Color32* above = zeros.data();
    // Images are stored from the bottom and a PNG from the top, so the rows are walked backwards.
    for (int y = image.height - 1; y >= 0; --y) {
        const Color32* row = &image.At(0, y);
        *out++ = kUpFilter;
        for (std::size_t x = 0; x < width; ++x, out += channels) {
            // Bytes wrap around: 10 below 20 gives 246, and adding 20 again modulo 256 restores
            // 10.
            const auto difference = std::bit_cast<glm::u8vec4>(row[x]) - std::bit_cast<glm::u8vec4>(above[x]);
            // Copies four bytes but may advance by three, so the next pixel or filter byte
            // overwrites the extra one. In an opaque image of 2 by 1, the last pixel starts at
            // offset 4 and ends in the spare byte at 7.
            std::memcpy(out, &difference, sizeof difference);
        }
        above = row;
    }
    rows.pop_back();
    return rows;
}

Bytes Deflated(const Bytes& plain) {
    const std::unique_ptr<libdeflate_compressor, decltype(&libdeflate_free_compressor)> compressor{
        libdeflate_alloc_compressor(kCompressionLevel), libdeflate_free_compressor};
    if (!compressor) throw std::bad_alloc{};
    // With room for the worst case, the compression cannot fail for lack of space.
    const std::size_t room = libdeflate_zlib_compress_bound(compressor.get(), plain.size());
    const auto packed = std::make_unique_for_overwrite<std::uint8_t[]>(room);
    const std::size_t size =
        libdeflate_zlib_compress(compressor.get(), plain.data(), plain.size(), packed.get(), room);
    return {packed.get(), packed.get() + size};
}

}  // namespace

Bytes Image::EncodePng() const {
    if (pixels.empty()) throw Error{"cannot encode a PNG of no pixels"};
    // One pixel that is not fully opaque puts alpha in the whole file; otherwise each pixel takes
    // three bytes instead of four.
    const bool isOpaque = std::ranges::all_of(pixels, [](Color32 pixel) { return pixel.a == 255; });
    Bytes header;
    AppendNumber(header, width);
    AppendNumber(header, height);
    // The zeros are the standard compression, the standard filter set and no interlacing.
    header.insert(header.end(), {kBitDepth, isOpaque ? kRgb : kRgba, 0, 0, 0});

    Bytes file{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    AppendChunk(file, "IHDR", header);
    AppendChunk(file, "IDAT", Deflated(FilteredRows(*this, isOpaque ? 3 : 4)));
    AppendChunk(file, "IEND", {});
    return file;
}

}  // namespace ringlets
