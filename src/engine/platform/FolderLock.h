#pragma once

#include <string_view>
#include <variant>

#include "engine/platform/Files.h"

namespace ringlets {

/// One holder's sole or shared use of a folder, from `Take` until its destruction, through the kernel's
/// advisory lock on a file in that folder. The kernel lets go when the process ends, however it ends, so
/// the file that stays behind blocks nobody. Two holders in one process exclude each other too, and so do
/// two that name the folder differently, through a link or "..".
class FolderLock {
public:
    /// The file that carries the lock. Removing it while the folder is held would let a second holder in.
    static constexpr std::string_view kFileName = "ringlets.lock";

    enum class Use { Sole, Shared };
    /// Why `Take` holds nothing: another holder's use excludes this one, or the folder cannot be written
    /// and has no lock file yet.
    enum class Refusal { InUse, ReadOnly };
    /// How far below a folder a sweep goes.
    enum class Reach { Folder, Tree };

    /// Makes the folder and the file when they are missing. Whatever else stands where the file goes, a
    /// link too, is set aside for a file of its own. A shared use waits out a sole one for a moment, since
    /// a start holds a shared folder alone only while it sweeps. Throws an `Error` when the folder cannot
    /// be made, or the file cannot be opened or locked.
    [[nodiscard]] static std::variant<FolderLock, Refusal> Take(const Path& folder, Use use = Use::Sole);

    FolderLock(FolderLock&& other) noexcept;
    /// Lets go of the folder held so far once `other` is destroyed.
    FolderLock& operator=(FolderLock&& other) noexcept;
    ~FolderLock();

    /// Removes what writes into `folder` left when their process stopped half-way (see
    /// `Files::RemoveUnfinishedWrites`), and with `Reach::Tree` what they left in the folders below, but
    /// never in a folder that holds a lock file, unless it is the held one: another game may be writing
    /// there. Links are not followed. Call it for folders of the held one that no other game writes in.
    void RemoveUnfinishedWrites(const Path& folder, Reach reach) const;

private:
    FolderLock(Path folder, int file) : folder{std::move(folder)}, file{file} {}

    Path folder;
    int file;
};

}  // namespace ringlets
