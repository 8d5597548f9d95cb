#include "engine/platform/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

#include "engine/core/Error.h"

namespace ringlets {

namespace {

constexpr mode_t kFileMode = 0644;

/// What the last system call said about `path`; asked first, before anything can change it.
Error Failure(std::string_view doing, const Path& path) {
    const int problem = errno;
    return Error{Concat("cannot ", doing, " ", path.string(), ": ", std::strerror(problem))};
}

}  // namespace

std::optional<FolderLock> FolderLock::Take(const Path& folder) {
    if (!Files::MakeFolder(folder)) throw Error{Concat("cannot make the folder ", folder.string())};
    const Path path = folder / kFileName;
    // Reading is enough to lock, so a folder that has become read-only still opens.
    FolderLock lock{::open(path.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, kFileMode)};
    if (lock.file == kNoFile) throw Failure("open", path);
    if (::flock(lock.file, LOCK_EX | LOCK_NB) == 0) return lock;
    if (errno == EWOULDBLOCK) return std::nullopt;
    throw Failure("lock", path);
}

FolderLock::FolderLock(FolderLock&& other) noexcept : file{std::exchange(other.file, kNoFile)} {}

FolderLock::~FolderLock() {
    if (file != kNoFile) ::close(file);
}

}  // namespace ringlets
