/*
 * Packs one entry into an archive in memory and unpacks entries from one, through libzip. Sources,
 * archives and entries are held by owners that free them on each way out. Since libzip takes over
 * a source on success, an extra reference is added then, so that both sides can release their own.
 * Unpacking goes through one reading loop, which enforces the size limit.
 */
#include "engine/platform/Zip.h"

#include <zip.h>

#include <array>
#include <memory>

#include "engine/core/Clock.h"

namespace ringlets {

namespace {

using Source = std::unique_ptr<zip_source_t, decltype(&zip_source_free)>;
using Archive = std::unique_ptr<zip_t, decltype(&zip_discard)>;
using Entry = std::unique_ptr<zip_file_t, decltype(&zip_fclose)>;

constexpr zip_uint32_t kDeflateLevel = 4;  // saves are written while the child waits

// The zero tells libzip not to free the bytes. It does not copy them either, so they must outlive
// the source.
Source SourceOf(std::span<const std::uint8_t> bytes) {
    return {zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr), zip_source_free};
}

Archive Open(const Source& source, int flags) {
    Archive archive{source ? zip_open_from_source(source.get(), flags, nullptr) : nullptr, zip_discard};
    // Only a successful opening takes over a reference. This one makes up for it, and a temporary
    // source may be passed.
    if (archive) zip_source_keep(source.get());
    return archive;
}

/// Calls `read` to the end of its stream, which is also where the library compares the checksum.
std::optional<Bytes> ReadAll(const auto& read) {
    Bytes bytes;
    std::array<std::uint8_t, 65536> block;
    // Zero ends the stream and a negative count is an error, a wrong checksum included.
    while (const zip_int64_t count = read(block.data(), block.size())) {
        // Checked before appending, so the result never passes the limit; exactly the limit is
        // still accepted.
        if (count < 0 || bytes.size() + count > kLargestZipEntry) return std::nullopt;
        bytes.insert(bytes.end(), block.begin(), block.begin() + count);
    }
    return bytes;
}

std::optional<Bytes> Extract(const Entry& entry) {
    if (!entry) return std::nullopt;
    return ReadAll([&](void* block, std::size_t size) { return zip_fread(entry.get(), block, size); });
}

bool AddEntry(zip_t* archive, const std::string& name, std::span<const std::uint8_t> content) {
    const Source source = SourceOf(content);
    // The content is not read yet: it is compressed when the archive is closed, and must live
    // until then.
    if (zip_file_add(archive, name.c_str(), source.get(), ZIP_FL_ENC_UTF_8) < 0) return false;
    zip_source_keep(source.get());
    // Index 0 is the entry just added, as the archive starts out empty.
    return zip_set_file_compression(archive, 0, ZIP_CM_DEFLATE, kDeflateLevel) == 0 &&
           zip_file_set_mtime(archive, 0, static_cast<time_t>(TheClock().UnixTime()), 0) == 0;
}

}  // namespace

std::optional<Bytes> ZipOneEntry(std::string_view entryName, std::span<const std::uint8_t> content) {
    const Source output = SourceOf({});
    Archive archive = Open(output, ZIP_TRUNCATE);
    if (!archive || !AddEntry(archive.get(), std::string{entryName}, content)) return std::nullopt;
    // Closing writes the archive into the output source. After a failure the archive is still
    // ours, and its owner discards it.
    if (zip_close(archive.get()) != 0) return std::nullopt;
    archive.release();  // NOLINT(bugprone-unused-return-value): closing has freed it
    // The reference kept in Open lets the output be read back after the archive is gone.
    if (zip_source_open(output.get()) != 0) return std::nullopt;
    return ReadAll([&](void* block, std::size_t size) { return zip_source_read(output.get(), block, size); });
}

std::optional<Bytes> UnzipFirstEntry(std::span<const std::uint8_t> archive) {
    const Archive opened = Open(SourceOf(archive), ZIP_RDONLY);
    if (!opened) return std::nullopt;
    // An archive without entries gives a null entry here, and so none.
    return Extract({zip_fopen_index(opened.get(), 0, 0), zip_fclose});
}

std::optional<Bytes> UnzipEntry(std::span<const std::uint8_t> archive, std::string_view entryName) {
    const Archive opened = Open(SourceOf(archive), ZIP_RDONLY);
    if (!opened) return std::nullopt;
    // The name is matched without regard to case.
    return Extract({zip_fopen(opened.get(), std::string{entryName}.c_str(), ZIP_FL_NOCASE), zip_fclose});
}

bool UnzipEach(std::span<const std::uint8_t> archive,
               const std::function<bool(std::string_view name, const Bytes& content)>& take) {
    const Archive opened = Open(SourceOf(archive), ZIP_RDONLY);
    const zip_int64_t count = opened ? zip_get_num_entries(opened.get(), 0) : 0;
    for (zip_int64_t index = 0; index < count; ++index) {
        const char* name = zip_get_name(opened.get(), index, 0);
        // Folders are entries whose names end in a slash, and have no content to hand over.
        if (name && std::string_view{name}.ends_with('/')) continue;
        const auto content = Extract({zip_fopen_index(opened.get(), index, 0), zip_fclose});
        if (!name || !content || !take(name, *content)) return false;
    }
    // An archive that is empty or cannot be opened counts as a failure.
    return count > 0;
}

}  // namespace ringlets
