#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/Strings.h"

namespace ringlets {

using ByteView = std::span<const std::uint8_t>;

Bytes Sha256(ByteView bytes);
/// PBKDF2 with HMAC-SHA1.
Bytes DeriveKey(ByteView password, ByteView salt, int iterations, std::size_t length);

// AES-256 in CBC mode with PKCS#7 padding: the key has 32 bytes and the IV 16.
Bytes AesEncrypt(ByteView plain, ByteView key, ByteView iv);
/// None when the length or the padding is wrong.
std::optional<Bytes> AesDecrypt(ByteView cipher, ByteView key, ByteView iv);

std::string ToBase64(ByteView bytes);
std::optional<Bytes> FromBase64(std::string_view text);
/// Two lower-case digits a byte.
std::string ToHex(ByteView bytes);
std::optional<Bytes> FromHex(std::string_view text);

/// Bytes from the system's generator, for identifiers that must differ between installations.
Bytes UnpredictableBytes(std::size_t count);

}  // namespace ringlets
