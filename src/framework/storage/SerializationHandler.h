#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/platform/Files.h"

namespace ringlets {

/// A store of whole files. A file whose name contains ".bytes" is a ZIP archive of one entry.
class ISerializationHandler {
public:
    virtual ~ISerializationHandler() = default;

    virtual std::string SaveFolder() const = 0;
    virtual bool Exists(const Path& filePath) const = 0;
    virtual bool Write(const Path& filePath, std::string_view data) = 0;
    virtual bool WriteCompress(const Path& filePath, std::string_view data) = 0;
    virtual bool Write(const Path& filePath, std::span<const std::uint8_t> data) = 0;
    virtual bool WriteCompress(const Path& filePath, std::span<const std::uint8_t> data) = 0;
    /// True when some text was read.
    virtual bool Read(const Path& filePath, std::string& data) const = 0;
    /// True when the file could be read, even if it is empty.
    virtual bool Read(const Path& filePath, Bytes& data) const = 0;
    virtual bool DeleteFile(const Path& filePath) = 0;
};

/// The store in the player's data folder. A failed write leaves the old file whole.
class DefaultSerializationHandler final : public ISerializationHandler {
public:
    std::string SaveFolder() const override;
    bool Exists(const Path& filePath) const override;
    bool Write(const Path& filePath, std::string_view data) override;
    bool WriteCompress(const Path& filePath, std::string_view data) override;
    bool Write(const Path& filePath, std::span<const std::uint8_t> data) override;
    bool WriteCompress(const Path& filePath, std::span<const std::uint8_t> data) override;
    bool Read(const Path& filePath, std::string& data) const override;
    bool Read(const Path& filePath, Bytes& data) const override;
    /// This store never deletes: the call throws.
    bool DeleteFile(const Path& filePath) override;
};

inline constexpr std::string_view kCompressedExtension = ".bytes";

/// The first entry of an archive, less a leading byte-order mark; none when it is damaged.
std::optional<Bytes> Unpack(std::span<const std::uint8_t> archive);

}  // namespace ringlets
