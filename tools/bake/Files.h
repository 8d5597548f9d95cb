#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace ringlets::bake {

using Path = std::filesystem::path;

/// Throws when the file cannot be read.
std::string ReadFile(const Path& path);
/// Makes the folders on the way. Readers see the old file or the new one, never a part.
void WriteFile(const Path& path, std::string_view bytes);
/// The SHA-256 of `bytes` in hexadecimal.
std::string Digest(std::string_view bytes);

/// An empty folder for the files of one outside program, removed with this object.
class ScratchFolder {
public:
    ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ~ScratchFolder();

    Path operator/(const Path& name) const { return path / name; }

private:
    Path path;
};

}  // namespace ringlets::bake
