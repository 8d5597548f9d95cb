/*
 * Reads and writes whole files, hashes bytes and makes temporary folders. File errors throw,
 * except when a scratch folder is removed, as a destructor must not throw.
 */
#include "Files.h"

#include <openssl/sha.h>
#include <unistd.h>

#include <array>
#include <fstream>
#include <stdexcept>

namespace ringlets::bake {

namespace fs = std::filesystem;

std::string ReadFile(const Path& path) {
    std::ifstream file{path, std::ios::binary};
    if (!file) throw std::runtime_error{"cannot read " + path.string()};
    std::string bytes(fs::file_size(path), '\0');
    if (!file.read(bytes.data(), std::ssize(bytes))) throw std::runtime_error{"cannot read " + path.string()};
    return bytes;
}

void WriteFile(const Path& path, std::string_view bytes) {
    fs::create_directories(path.parent_path());
    // The thread's id keeps two writers of one path out of each other's unfinished file. It lies
    // in the target's folder, so the rename stays within one file system.
    const Path unfinished = path.string() + "." + std::to_string(gettid()) + ".tmp";
    std::ofstream file{unfinished, std::ios::binary};
    file.write(bytes.data(), std::ssize(bytes));
    // Closing flushes, so a full disk shows up in the check below, before the old file is
    // replaced.
    file.close();
    if (!file) throw std::runtime_error{"cannot write " + path.string()};
    fs::rename(unfinished, path);
}

std::string Digest(std::string_view bytes) {
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest;
    SHA256(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), digest.data());
    constexpr std::string_view kDigits = "0123456789abcdef";
    std::string text;
    for (const unsigned char byte : digest) text += {kDigits[byte / 16], kDigits[byte % 16]};
    return text;
}

ScratchFolder::ScratchFolder() {
    std::string pattern = fs::temp_directory_path() / "ringlets-bake-XXXXXX";
    // mkdtemp writes the real name over the Xs in `pattern`.
    if (!mkdtemp(pattern.data())) throw std::runtime_error{"cannot make " + pattern};
    path = pattern;
}

ScratchFolder::~ScratchFolder() {
    std::error_code ignored;
    fs::remove_all(path, ignored);
}

}  // namespace ringlets::bake
