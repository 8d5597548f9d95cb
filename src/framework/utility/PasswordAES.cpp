#include "framework/utility/PasswordAES.h"

#include "engine/core/Error.h"
#include "engine/platform/Settings.h"

namespace ringlets {

namespace {

constexpr int kIterations = 1000;
constexpr std::size_t kSaltSize = 8;  // bytes
constexpr std::size_t kKeySize = 32;
constexpr std::size_t kIvSize = 16;

/// The key, followed by the IV.
Bytes DeriveSecrets(ByteView passwordBytes) {
    const auto salt = FromHex(TheSettings().Get("cipherSalt"));
    if (!salt || salt->size() != kSaltSize)
        throw Error{"The setting \"cipherSalt\" must be 16 hexadecimal digits"};
    return DeriveKey(passwordBytes, *salt, kIterations, kKeySize + kIvSize);
}

}  // namespace

std::string PasswordAES::EncryptToString(std::string_view stringToEncrypt, std::string_view password) {
    return ToBase64(EncryptToBytes(stringToEncrypt, password));
}

Bytes PasswordAES::EncryptToBytes(std::string_view stringToEncrypt, std::string_view password) {
    return Encrypt(ToBytes(stringToEncrypt), Sha256(ToBytes(password)));
}

std::string PasswordAES::DecryptString(std::string_view data, std::string_view password) {
    const auto bytes = FromBase64(data);
    if (!bytes) throw Error{"An encrypted text is not Base64"};
    return DecryptString(*bytes, password);
}

std::string PasswordAES::DecryptString(ByteView bytesToBeDecrypted, std::string_view password) {
    return ToText(Decrypt(bytesToBeDecrypted, Sha256(ToBytes(password))));
}

Bytes PasswordAES::Encrypt(ByteView bytesToBeEncrypted, ByteView passwordBytes) {
    const Bytes secrets = DeriveSecrets(passwordBytes);
    return AesEncrypt(bytesToBeEncrypted, ByteView{secrets}.first(kKeySize), ByteView{secrets}.last(kIvSize));
}

Bytes PasswordAES::Decrypt(ByteView bytesToBeDecrypted, ByteView passwordBytes) {
    const Bytes secrets = DeriveSecrets(passwordBytes);
    auto plain =
        AesDecrypt(bytesToBeDecrypted, ByteView{secrets}.first(kKeySize), ByteView{secrets}.last(kIvSize));
    if (!plain) throw Error{"An encrypted text is damaged, or its password is wrong"};
    return std::move(*plain);
}

}  // namespace ringlets
