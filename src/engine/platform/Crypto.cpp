/*
 * Wraps OpenSSL's hashing, key derivation, AES and random bytes, and converts bytes to and from
 * Base64 and hex text. Malformed input to a decoder or to `AesDecrypt` gives none, while a misuse
 * or a failing library throws.
 */
#include "engine/platform/Crypto.h"

#include <openssl/evp.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <charconv>
#include <memory>

#include "engine/core/Error.h"

namespace ringlets {

namespace {

constexpr std::size_t kAesKeySize = 32;
constexpr std::size_t kAesBlockSize = 16;

// OpenSSL takes these lengths as `int`, so a view must not be longer than `INT_MAX` bytes.
int SizeOf(ByteView bytes) {
    return static_cast<int>(bytes.size());
}

// Both directions share this code. Wrong key or IV sizes are the caller's mistake and throw; none
// means that OpenSSL refused the data.
std::optional<Bytes> RunAes(ByteView input, ByteView key, ByteView iv, bool isEncrypting) {
    if (key.size() != kAesKeySize || iv.size() != kAesBlockSize)
        throw Error{"AES needs a 32-byte key and a 16-byte IV"};
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> cipher{EVP_CIPHER_CTX_new(),
                                                                                 EVP_CIPHER_CTX_free};
    // Padding adds 1 to 16 bytes: 20 bytes become 32, and 16 also become 32. `tail` counts what
    // the final call adds behind `body`.
    Bytes output(input.size() + kAesBlockSize);
    int body = 0;
    int tail = 0;
    if (!EVP_CipherInit_ex(cipher.get(), EVP_aes_256_cbc(), nullptr, key.data(), iv.data(), isEncrypting) ||
        !EVP_CipherUpdate(cipher.get(), output.data(), &body, input.data(), SizeOf(input)) ||
        !EVP_CipherFinal_ex(cipher.get(), output.data() + body, &tail)) {
        return std::nullopt;
    }
    output.resize(body + tail);
    return output;
}

}  // namespace

Bytes Sha256(ByteView bytes) {
    Bytes digest(SHA256_DIGEST_LENGTH);
    SHA256(bytes.data(), bytes.size(), digest.data());
    return digest;
}

Bytes DeriveKey(ByteView password, ByteView salt, int iterations, std::size_t length) {
    Bytes key(length);
    if (!PKCS5_PBKDF2_HMAC_SHA1(reinterpret_cast<const char*>(password.data()), SizeOf(password), salt.data(),
                                SizeOf(salt), iterations, SizeOf(key), key.data())) {
        throw Error{"A key could not be derived"};
    }
    return key;
}

Bytes AesEncrypt(ByteView plain, ByteView key, ByteView iv) {
    return RunAes(plain, key, iv, true).value();
}

std::optional<Bytes> AesDecrypt(ByteView cipher, ByteView key, ByteView iv) {
    return RunAes(cipher, key, iv, false);
}

std::string ToBase64(ByteView bytes) {
    // Four characters for every three bytes begun, and one for the zero that `EVP_EncodeBlock`
    // appends: 4 bytes need 8 + 1. Its result leaves the zero out, so the resize drops it.
    Bytes text((bytes.size() + 2) / 3 * 4 + 1);
    text.resize(EVP_EncodeBlock(text.data(), bytes.data(), SizeOf(bytes)));
    return ToText(text);
}

std::optional<Bytes> FromBase64(std::string_view text) {
    text = Trim(text);
    // Everything from the first "=" on, so a "=" in the middle leaves a longer rest and is
    // refused.
    const std::string_view padding = text.substr(std::min(text.find('='), text.size()));
    if (padding != "" && padding != "=" && padding != "==") return std::nullopt;
    const Bytes digits = ToBytes(text);
    Bytes bytes(digits.size());
    const int count = digits.empty() ? 0 : EVP_DecodeBlock(bytes.data(), digits.data(), SizeOf(digits));
    // OpenSSL gives -1 for bad digits or a length that is no multiple of 4, and counts padding as
    // zero bytes. "TQ==" gives 3, less 2 for the padding: one byte.
    if (count < static_cast<int>(padding.size())) return std::nullopt;
    bytes.resize(count - padding.size());
    return bytes;
}

std::string ToHex(ByteView bytes) {
    constexpr std::string_view kDigits = "0123456789abcdef";
    std::string text;
    for (const std::uint8_t byte : bytes) text += {kDigits[byte >> 4], kDigits[byte & 15]};
    return text;
}

std::optional<Bytes> FromHex(std::string_view text) {
    if (text.size() % 2 != 0) return std::nullopt;
    Bytes bytes(text.size() / 2);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const char* pair = text.data() + 2 * i;
        // Both characters must be used up: "4g" stops after the 4 and is refused. Upper-case
        // digits are accepted.
        if (std::from_chars(pair, pair + 2, bytes[i], 16).ptr != pair + 2) return std::nullopt;
    }
    return bytes;
}

Bytes UnpredictableBytes(std::size_t count) {
    Bytes bytes(count);
    if (RAND_bytes(bytes.data(), SizeOf(bytes)) != 1) throw Error{"The system has no random numbers"};
    return bytes;
}

}  // namespace ringlets
