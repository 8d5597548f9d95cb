#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string_view>

#include "engine/core/Strings.h"

namespace ringlets {

/// No entry may inflate beyond this many bytes.
inline constexpr std::size_t kLargestZipEntry = 32 << 20;

/// An archive with one deflated entry, dated now.
std::optional<Bytes> ZipOneEntry(std::string_view entryName, std::span<const std::uint8_t> content);

// Each gives none when the archive is damaged, the checksum is wrong, or the entry is missing or too large.
std::optional<Bytes> UnzipFirstEntry(std::span<const std::uint8_t> archive);
std::optional<Bytes> UnzipEntry(std::span<const std::uint8_t> archive, std::string_view entryName);
/// Hands over each file while `take` answers true. Answers whether all were sound, and taken.
bool UnzipEach(std::span<const std::uint8_t> archive,
               const std::function<bool(std::string_view name, const Bytes& content)>& take);

}  // namespace ringlets
