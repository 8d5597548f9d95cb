#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/AppState.h"
#include "engine/core/Strings.h"

namespace ringlets {

using Path = std::filesystem::path;

/// Whole files. Nothing here throws: a failure is the answer.
class Files {
public:
    /// The moments of a write at which the disk can fail or the process be killed.
    enum class WriteStep { Create, Fill, Rename };

    /// Where saves and preferences live. The folder exists; the text has no closing slash.
    std::string DataFolder() const;
    /// Where downloads live.
    std::string CacheFolder() const;
    void SetFolders(Path data, Path cache);
    /// The form in which folders are kept: absolute, lexically normal and without a closing slash.
    static Path NormalFolder(const Path& folder);

    /// Whether `path` is a file, not a folder.
    static bool Exists(const Path& path);
    static std::optional<Bytes> Read(const Path& path);
    static std::optional<std::string> ReadText(const Path& path);
    /// Makes the folder and those above it; true when it is there afterwards.
    static bool MakeFolder(const Path& path);
    /// The folders directly in `folder`, not links to them; those listed before an error, if one comes.
    static std::vector<Path> FoldersIn(const Path& folder);

    /// Writes a temporary file beside `path`, syncs it and renames it, so that `path` is wholly old or
    /// wholly new. Its folder must exist. Any thread may call it.
    bool Write(const Path& path, std::span<const std::uint8_t> bytes) const;
    bool WriteText(const Path& path, std::string_view text) const;
    /// Renames a file in one step, which counts as the `Rename` step of a write of `to`. The rename is
    /// synced, like a write's.
    bool Move(const Path& from, const Path& to) const;
    /// True when the file is gone afterwards. It counts as a write's `Rename` step, and is synced.
    bool Remove(const Path& path) const;
    /// Renames whatever stands at `path`, a folder too, to a free name beside it; true when it has gone.
    bool SetAside(const Path& path) const;
    /// Removes the temporary files that writes into `folder` left when their process stopped half-way:
    /// regular files with exactly the names that `Write` gives them, never a link. Folders below are not
    /// looked at. Call it only while nothing writes there.
    void RemoveUnfinishedWrites(const Path& folder) const;

    /// For tests: asked before each step of each write; false makes that step fail.
    std::function<bool(const Path& path, WriteStep step)> mayWrite;

private:
    bool Allows(const Path& path, WriteStep step) const { return !mayWrite || mayWrite(path, step); }

    Path dataFolder;
    Path cacheFolder;
};

inline Files& TheFiles() {
    return AppState<Files>();
}

/// The folder that holds the running program.
Path ProgramFolder();
/// The player's own folders for this game, after the XDG rules.
Path UserDataFolder();
Path UserCacheFolder();

}  // namespace ringlets
