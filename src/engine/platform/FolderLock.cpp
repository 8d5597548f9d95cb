#include "engine/platform/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <thread>
#include <utility>

#include "engine/core/Error.h"

namespace ringlets {

namespace {

constexpr int kNoFile = -1;
constexpr mode_t kFileMode = 0644;
// Each attempt sets aside what stood where the file goes. More than one is needed only when something
// keeps putting things there.
constexpr int kOpenAttempts = 3;
// A start holds a shared folder alone only while it sweeps, which takes far less than these together.
constexpr int kShareAttempts = 50;
constexpr auto kShareWait = std::chrono::milliseconds{20};

Error Failure(std::string_view doing, const Path& path, int problem) {
    return Error{Concat("cannot ", doing, " ", path.string(), ": ", std::strerror(problem))};
}

/// The file at `path`, made when nothing is there; none when anything but a regular file is. A link is not
/// followed, and a pipe is not waited on.
int OpenRegularFile(const Path& path) {
    // Reading is enough to lock, so a folder that has become read-only still opens.
    const int file =
        ::open(path.c_str(), O_RDONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, kFileMode);
    struct stat status {};
    if (file == kNoFile || (::fstat(file, &status) == 0 && S_ISREG(status.st_mode))) return file;
    const int problem = errno;
    ::close(file);
    errno = problem;
    return kNoFile;
}

/// Something that is not a regular file, a link too.
bool IsStranger(const Path& path) {
    struct stat status {};
    return ::lstat(path.c_str(), &status) == 0 && !S_ISREG(status.st_mode);
}

bool IsUnwritable(const Path& folder) {
    return ::access(folder.c_str(), W_OK) != 0 && (errno == EACCES || errno == EROFS);
}

bool HoldsLockFile(const Path& folder) {
    std::error_code problem;
    return std::filesystem::exists(std::filesystem::symlink_status(folder / FolderLock::kFileName, problem));
}

bool Hold(int file, FolderLock::Use use) {
    if (use == FolderLock::Use::Sole) return ::flock(file, LOCK_EX | LOCK_NB) == 0;
    for (int attempt = 1;; ++attempt) {
        if (::flock(file, LOCK_SH | LOCK_NB) == 0) return true;
        if (errno != EWOULDBLOCK || attempt == kShareAttempts) return false;
        std::this_thread::sleep_for(kShareWait);
    }
}

/// Two starts may find the same stranger. The folder's own lock lets them set it aside one at a time, so
/// that the second finds the first's lock file there and leaves it.
void SetAsideStranger(const Path& folder, const Path& path) {
    const int guard = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (guard == kNoFile || ::flock(guard, LOCK_EX) != 0) {
        const int problem = errno;
        if (guard != kNoFile) ::close(guard);
        throw Failure("lock", folder, problem);
    }
    const bool isGone = !IsStranger(path) || Files{}.SetAside(path);
    const int problem = errno;
    ::close(guard);
    if (!isGone) throw Failure("set aside", path, problem);
}

}  // namespace

std::variant<FolderLock, FolderLock::Refusal> FolderLock::Take(const Path& folder, Use use) {
    if (!Files::MakeFolder(folder)) throw Error{Concat("cannot make the folder ", folder.string())};
    const Path path = folder / kFileName;
    for (int attempt = 0; attempt < kOpenAttempts; ++attempt) {
        if (const int file = OpenRegularFile(path); file != kNoFile) {
            FolderLock lock{Files::NormalFolder(folder), file};
            if (Hold(file, use)) return lock;
            if (errno == EWOULDBLOCK) return Refusal::InUse;
            throw Failure("lock", path, errno);
        }
        const int problem = errno;
        if (IsUnwritable(folder)) return Refusal::ReadOnly;
        if (!IsStranger(path)) throw Failure("open", path, problem);
        SetAsideStranger(folder, path);
    }
    throw Error{Concat("cannot make the file ", path.string(), ": something else keeps taking its place")};
}

FolderLock::FolderLock(FolderLock&& other) noexcept
    : folder{std::move(other.folder)}, file{std::exchange(other.file, kNoFile)} {}

FolderLock& FolderLock::operator=(FolderLock&& other) noexcept {
    std::swap(folder, other.folder);
    std::swap(file, other.file);
    return *this;
}

FolderLock::~FolderLock() {
    if (file != kNoFile) ::close(file);
}

void FolderLock::RemoveUnfinishedWrites(const Path& below, Reach reach) const {
    if (Files::NormalFolder(below) != folder && HoldsLockFile(below)) return;
    TheFiles().RemoveUnfinishedWrites(below);
    if (reach == Reach::Tree) {
        for (const Path& inner : Files::FoldersIn(below)) RemoveUnfinishedWrites(inner, reach);
    }
}

}  // namespace ringlets
