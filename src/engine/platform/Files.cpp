/*
 * Reads, replaces, moves and removes files so that a crash or a power cut leaves either the old
 * content or the new. `Write` fills a temporary file beside the target and renames it into place;
 * `RemoveUnfinishedWrites` clears away the temporary files of writes that were cut short. Each
 * changing step first asks `Allows`, and failures come back as false or none. The data and cache
 * folders must be set before they are asked for.
 */
#include "engine/platform/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "engine/core/Error.h"

namespace ringlets {

namespace {

// Only writes of this class make files with such names: the prefix, then as many of the alphabet's
// characters as `mkostemp` puts in place of its Xs.
constexpr std::string_view kTemporaryPrefix = ".writing-";
// `mkostemp` demands at least six Xs at the end of the name and replaces six.
constexpr std::size_t kTemporaryLetters = 6;
constexpr std::string_view kTemporaryAlphabet =
    "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
constexpr std::string_view kSetAsideSuffix = ".set-aside-";
constexpr int kSetAsideAttempts = 100;

/// An open file or folder.
class Descriptor {
public:
    explicit Descriptor(int number) : number{number} {}
    // A copy would close the same number a second time, perhaps after the system has given it to
    // another file.
    Descriptor(const Descriptor&) = delete;
    ~Descriptor() {
        if (IsOpen()) ::close(number);
    }

    bool IsOpen() const { return number >= 0; }
    bool Sync() const { return ::fsync(number) == 0; }

    // `write` may take only part of the bytes, so the rest is offered again. An interrupted call
    // has taken nothing and is repeated.
    bool WriteAll(std::span<const std::uint8_t> bytes) const {
        while (!bytes.empty()) {
            const ssize_t count = ::write(number, bytes.data(), bytes.size());
            if (count < 0 && errno != EINTR) return false;
            if (count > 0) bytes = bytes.subspan(count);
        }
        return true;
    }

    std::optional<Bytes> ReadAll() const {
        Bytes bytes;
        std::array<std::uint8_t, 65536> block;
        // Zero is the end of the file. An error is -1, which enters the loop and is sorted out
        // there.
        while (const ssize_t count = ::read(number, block.data(), block.size())) {
            if (count < 0 && errno != EINTR) return std::nullopt;
            if (count > 0) bytes.insert(bytes.end(), block.begin(), block.begin() + count);
        }
        return bytes;
    }

private:
    int number;
};

/// Makes a rename last through a power cut. The file is whole either way, so a failure is let pass.
void SyncFolderOf(const Path& path) {
    const Descriptor folder{::open(path.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
    if (folder.IsOpen()) folder.Sync();
}

// An empty folder would make the paths built on it relative to the working directory, so it throws
// instead.
std::string ChosenFolder(const Path& folder) {
    if (folder.empty()) throw Error{"No data folder is set: call Files::SetFolders first, as GameTest does"};
    return folder.string();
}

bool IsTemporaryLetter(char letter) {
    return kTemporaryAlphabet.find(letter) != std::string_view::npos;
}

// Length and letters are checked as well as the prefix, so ".writing-aB3dE9" is taken but a file
// called ".writing-notes" is left alone.
bool IsTemporaryName(std::string_view name) {
    if (name.size() != kTemporaryPrefix.size() + kTemporaryLetters || !name.starts_with(kTemporaryPrefix))
        return false;
    return std::ranges::all_of(name.substr(kTemporaryPrefix.size()), IsTemporaryLetter);
}

/// A file that a write made and did not live to rename; never one behind a link.
bool IsUnfinishedWrite(const std::filesystem::directory_entry& entry) {
    std::error_code problem;
    return entry.symlink_status(problem).type() == std::filesystem::file_type::regular &&
           IsTemporaryName(entry.path().filename().string());
}

/// What `folder` holds, as far as it can be listed.
std::vector<std::filesystem::directory_entry> EntriesOf(const Path& folder) {
    // The list is complete before the caller acts on it, so removing entries does not disturb the
    // iteration. An error ends the list early and keeps what was found.
    std::vector<std::filesystem::directory_entry> entries;
    std::error_code problem;
    for (auto entry = std::filesystem::directory_iterator{folder, problem};
         !problem && entry != std::filesystem::directory_iterator{}; entry.increment(problem)) {
        entries.push_back(*entry);
    }
    return entries;
}

bool IsFolder(const std::filesystem::directory_entry& entry) {
    std::error_code problem;
    // Links are not followed, so a link to a folder does not count as one.
    return entry.symlink_status(problem).type() == std::filesystem::file_type::directory;
}

// A relative path in the variable is ignored, as the XDG rules ask. With XDG_DATA_HOME=/data the
// result is /data/ringlets; without it, HOME=/home/me gives /home/me/.local/share/ringlets.
Path UserFolder(const char* variable, const char* belowHome) {
    const char* chosen = std::getenv(variable);
    if (chosen && Path{chosen}.is_absolute()) return Path{chosen} / "ringlets";
    const char* home = std::getenv("HOME");
    return Path{home ? home : "."} / belowHome / "ringlets";
}

}  // namespace

std::string Files::DataFolder() const {
    return ChosenFolder(dataFolder);
}
std::string Files::CacheFolder() const {
    return ChosenFolder(cacheFolder);
}

// A folder that cannot be made is not reported here; writes into it return false later.
void Files::SetFolders(Path data, Path cache) {
    dataFolder = NormalFolder(data);
    cacheFolder = NormalFolder(cache);
    MakeFolder(dataFolder);
    MakeFolder(cacheFolder);
}

Path Files::NormalFolder(const Path& folder) {
    const Path normal = std::filesystem::absolute(folder).lexically_normal();
    // A trailing slash leaves an empty file name, and `parent_path` would then give the folder
    // itself: "/a/b/" becomes "/a/b".
    return normal.has_filename() ? normal : normal.parent_path();
}

bool Files::Exists(const Path& path) {
    std::error_code problem;
    return std::filesystem::is_regular_file(path, problem);
}

// An empty file gives empty bytes, not none. A folder can be opened but not read, so it gives
// none.
std::optional<Bytes> Files::Read(const Path& path) {
    const Descriptor file{::open(path.c_str(), O_RDONLY | O_CLOEXEC)};
    return file.IsOpen() ? file.ReadAll() : std::nullopt;
}

std::optional<std::string> Files::ReadText(const Path& path) {
    const auto bytes = Read(path);
    if (!bytes) return std::nullopt;
    return ToText(*bytes);
}

bool Files::MakeFolder(const Path& path) {
    std::error_code problem;
    std::filesystem::create_directories(path, problem);
    // `create_directories` also returns false for a folder that exists already, so the outcome is
    // judged by what is there now.
    return std::filesystem::is_directory(path, problem);
}

std::vector<Path> Files::FoldersIn(const Path& folder) {
    std::vector<Path> folders;
    for (const auto& entry : EntriesOf(folder)) {
        if (IsFolder(entry)) folders.push_back(entry.path());
    }
    return folders;
}

// Until the rename, `path` keeps its old content. The temporary file must be in the same folder,
// since a rename cannot cross file systems, and that folder must exist. The new file has the
// permissions that `mkostemp` gives, for its owner only, whatever the old one had.
bool Files::Write(const Path& path, std::span<const std::uint8_t> bytes) const {
    if (!Allows(path, WriteStep::Create)) return false;
    std::string temporary =
        (path.parent_path() / Concat(kTemporaryPrefix, std::string(kTemporaryLetters, 'X'))).string();
    // Writes the chosen letters over the Xs, so from here on `temporary` holds the real name.
    const Descriptor file{::mkostemp(temporary.data(), O_CLOEXEC)};
    if (!file.IsOpen()) return false;

    // The content has to reach the disk before the rename does, or a power cut could leave the new
    // name on an incomplete file.
    const bool isFilled = Allows(path, WriteStep::Fill) && file.WriteAll(bytes) && file.Sync();
    if (!isFilled || !Allows(path, WriteStep::Rename) || std::rename(temporary.c_str(), path.c_str()) != 0) {
        ::unlink(temporary.c_str());
        return false;
    }
    SyncFolderOf(path);
    return true;
}

bool Files::WriteText(const Path& path, std::string_view text) const {
    return Write(path, ToBytes(text));
}

// Replaces a file that is already at `to`, and fails when the two paths are on different file
// systems. Both folders change, so both are synced when they differ.
bool Files::Move(const Path& from, const Path& to) const {
    if (!Allows(to, WriteStep::Rename) || ::rename(from.c_str(), to.c_str()) != 0) return false;
    SyncFolderOf(to);
    if (from.parent_path() != to.parent_path()) SyncFolderOf(from);
    return true;
}

bool Files::Remove(const Path& path) const {
    if (!Allows(path, WriteStep::Rename)) return false;
    if (::unlink(path.c_str()) == 0) {
        SyncFolderOf(path);
        return true;
    }
    // A file that was not there counts as removed.
    return errno == ENOENT;
}

// Keeps the file under a free name in the same folder: "save.json" becomes
// "save.json.set-aside-1", or "-2" if that is taken. After 100 taken names it gives up and leaves
// the file where it is.
bool Files::SetAside(const Path& path) const {
    for (int attempt = 1; attempt <= kSetAsideAttempts; ++attempt) {
        Path aside = path;
        aside += Concat(kSetAsideSuffix, attempt);
        std::error_code problem;
        // Looks at the link itself, so that a dangling link also counts as taken; the rename would
        // replace it.
        if (std::filesystem::exists(std::filesystem::symlink_status(aside, problem))) continue;
        return Move(path, aside);
    }
    return false;
}

// Call it while nothing is writing to `folder`: a live write's temporary file looks the same, and
// without it the rename fails.
void Files::RemoveUnfinishedWrites(const Path& folder) const {
    for (const auto& entry : EntriesOf(folder)) {
        if (IsUnfinishedWrite(entry)) Remove(entry.path());
    }
}

Path ProgramFolder() {
    std::error_code problem;
    // Linux links this name to the running program, so the result does not depend on the working
    // directory. If the link cannot be read, the path is empty.
    return std::filesystem::read_symlink("/proc/self/exe", problem).parent_path();
}

Path UserDataFolder() {
    return UserFolder("XDG_DATA_HOME", ".local/share");
}
Path UserCacheFolder() {
    return UserFolder("XDG_CACHE_HOME", ".cache");
}

}  // namespace ringlets
