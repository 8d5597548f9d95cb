/*
 * Reads and writes whole files, packing or unpacking them on the way. The text overloads rest on
 * the byte overloads for reading and for compressed writing. Compression is chosen by the caller
 * when writing but by the file's name when reading, so packed data needs a name that contains the
 * compressed extension.
 */
#include "framework/storage/SerializationHandler.h"

#include "engine/core/Error.h"
#include "engine/platform/Zip.h"

namespace ringlets {

namespace {

void DropByteOrderMark(Bytes& data) {
    // These three bytes are the UTF-8 byte-order mark; the size is tested first so that short data
    // is not read past its end.
    if (data.size() >= 3 && data[0] == 0xEF && data[1] == 0xBB && data[2] == 0xBF) {
        data.erase(data.begin(), data.begin() + 3);
    }
}

}  // namespace

std::optional<Bytes> Unpack(std::span<const std::uint8_t> archive) {
    auto entry = UnzipFirstEntry(archive);
    if (entry) DropByteOrderMark(*entry);
    return entry;
}

std::string DefaultSerializationHandler::SaveFolder() const {
    return TheFiles().DataFolder();
}

bool DefaultSerializationHandler::Exists(const Path& filePath) const {
    return Files::Exists(filePath);
}

bool DefaultSerializationHandler::Write(const Path& filePath, std::string_view data) {
    return TheFiles().WriteText(filePath, data);
}

bool DefaultSerializationHandler::WriteCompress(const Path& filePath, std::string_view data) {
    return WriteCompress(filePath, ToBytes(data));
}

bool DefaultSerializationHandler::Write(const Path& filePath, std::span<const std::uint8_t> data) {
    return TheFiles().Write(filePath, data);
}

bool DefaultSerializationHandler::WriteCompress(const Path& filePath, std::span<const std::uint8_t> data) {
    const auto archive = ZipOneEntry(filePath.filename().string(), data);
    // If packing fails, the write is skipped and the old file stays.
    return archive && Write(filePath, *archive);
}

bool DefaultSerializationHandler::Read(const Path& filePath, std::string& data) const {
    Bytes bytes;
    // The result can be ignored: a failed read leaves `bytes` empty, and empty text answers false
    // below.
    Read(filePath, bytes);
    // Needed for plain files; `Unpack` has already done it for packed ones.
    DropByteOrderMark(bytes);
    data = ToText(bytes);
    return !data.empty();
}

bool DefaultSerializationHandler::Read(const Path& filePath, Bytes& data) const {
    auto content = Files::Read(filePath);
    // A damaged archive clears `content`, so it counts as a failed read.
    if (content && Contains(filePath.filename().string(), kCompressedExtension)) content = Unpack(*content);
    // Replaces the caller's data even on failure. Moving the bytes out leaves `content` engaged,
    // so the answer below still holds.
    data = content ? std::move(*content) : Bytes{};
    return content.has_value();
}

bool DefaultSerializationHandler::DeleteFile(const Path&) {
    throw Error{"The default file store does not implement DeleteFile"};
}

}  // namespace ringlets
