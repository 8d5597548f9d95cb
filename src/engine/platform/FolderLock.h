#pragma once

#include <optional>
#include <string_view>

#include "engine/platform/Files.h"

namespace ringlets {

/// One holder's sole use of a folder, from `Take` until its destruction, through the kernel's advisory
/// lock on a file in that folder. The kernel lets go when the process ends, however it ends, so the file
/// that stays behind blocks nobody. Two holders in one process exclude each other too.
class FolderLock {
public:
    /// The file that carries the lock. Removing it while the folder is held would let a second holder in.
    static constexpr std::string_view kFileName = "ringlets.lock";

    /// Makes the folder and the file when they are missing. Answers nothing when another holds the
    /// folder, and throws an `Error` when the file cannot be opened or locked.
    [[nodiscard]] static std::optional<FolderLock> Take(const Path& folder);

    FolderLock(FolderLock&& other) noexcept;
    FolderLock& operator=(FolderLock&&) = delete;
    ~FolderLock();

private:
    static constexpr int kNoFile = -1;

    explicit FolderLock(int file) : file{file} {}

    int file;
};

}  // namespace ringlets
