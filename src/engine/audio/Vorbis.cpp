/*
 * Decodes a whole Ogg Vorbis file from memory into 16-bit samples. The library pulls its bytes
 * through Take, which moves a span forward, and DecodeVorbis gathers the blocks that come back.
 * With only a read callback, the library treats the data as a stream that cannot seek.
 */
#include "engine/audio/Vorbis.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <array>
#include <bit>
#include <memory>

namespace ringlets {

namespace {

using Unread = std::span<const std::uint8_t>;

constexpr int kBytesPerSample = sizeof(Samples::value_type);

// Behaves like `fread`: it hands over whole items and returns their count, which is 0 once the
// data has run out.
std::size_t Take(void* destination, std::size_t size, std::size_t count, void* source) {
    Unread& unread = *static_cast<Unread*>(source);
    const std::size_t taken = std::min(count, unread.size() / size);
    std::copy_n(unread.begin(), taken * size, static_cast<std::uint8_t*>(destination));
    unread = unread.subspan(taken * size);
    return taken;
}

}  // namespace

Samples DecodeVorbis(std::span<const std::uint8_t> ogg) {
    OggVorbis_File file;
    if (ov_open_callbacks(&ogg, &file, nullptr, 0, {.read_func = Take}) != 0) return {};
    // Made only after a successful open; from here on, every return clears the file.
    const std::unique_ptr<OggVorbis_File, decltype(&ov_clear)> closer{&file, ov_clear};
    const vorbis_info& format = *ov_info(&file, -1);
    if (format.channels != kChannels || format.rate != kSampleRate) return {};

    Samples samples;
    std::array<std::int16_t, 4096> block;
    const auto read = [&] {
        return ov_read(&file, reinterpret_cast<char*>(block.data()), sizeof block,
                       std::endian::native == std::endian::big, kBytesPerSample, /*sgned=*/1, nullptr);
    };
    // The count is in bytes, so a read of 4096 adds 2048 samples.
    for (long byteCount = read(); byteCount > 0; byteCount = read())
        samples.insert(samples.end(), block.begin(), block.begin() + byteCount / kBytesPerSample);
    samples.shrink_to_fit();
    return samples;
}

}  // namespace ringlets
