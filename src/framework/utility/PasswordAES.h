#pragma once

#include <string>
#include <string_view>

#include "engine/platform/Crypto.h"

namespace ringlets {

/// The cipher of the service keys: AES-256-CBC, with key and IV derived from a password and the
/// setting "cipherSalt". Everything throws an `Error`, which quotes no secret, when it cannot work.
class PasswordAES {
public:
    /// Answers Base64.
    static std::string EncryptToString(std::string_view stringToEncrypt, std::string_view password);
    static Bytes EncryptToBytes(std::string_view stringToEncrypt, std::string_view password);
    static std::string DecryptString(std::string_view data, std::string_view password);
    static std::string DecryptString(ByteView bytesToBeDecrypted, std::string_view password);

    // `passwordBytes` is the SHA-256 digest of the password.
    static Bytes Encrypt(ByteView bytesToBeEncrypted, ByteView passwordBytes);
    static Bytes Decrypt(ByteView bytesToBeDecrypted, ByteView passwordBytes);
};

/// The cipher bound to the password of one encrypted field.
struct EncryptedStringAttribute {
    std::string Encrypt(std::string_view value) const { return PasswordAES::EncryptToString(value, key); }
    std::string Decrypt(std::string_view value) const { return PasswordAES::DecryptString(value, key); }

    const std::string key;
};

}  // namespace ringlets
