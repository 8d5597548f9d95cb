#include "Cache.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdlib>

namespace ringlets::bake {

namespace {

Path UserCacheFolder() {
    if (const char* cache = std::getenv("XDG_CACHE_HOME"); cache && *cache) return cache;
    if (const char* home = std::getenv("HOME"); home && *home) return Path{home} / ".cache";
    return std::filesystem::temp_directory_path();
}

/// Makes a second build wait for a result in place of repeating the work. Entries are written
/// atomically, so nothing but time is lost when the lock fails.
class EntryLock {
public:
    explicit EntryLock(const Path& entry)
        : path{entry.string() + ".lock"}, file{open(path.c_str(), O_CREAT | O_RDWR | O_CLOEXEC, 0600)} {
        flock(file, LOCK_EX);
    }
    ~EntryLock() {
        unlink(path.c_str());
        close(file);
    }

private:
    std::string path;
    int file;
};

}  // namespace

Cache::Cache() : folder{UserCacheFolder() / "ringlets-bake"} {
    std::filesystem::create_directories(folder);
}

std::string Cache::Get(std::string_view recipe, const std::function<std::string()>& make) const {
    const Path entry = folder / Digest(recipe);
    if (!std::filesystem::exists(entry)) {
        const EntryLock lock{entry};
        if (!std::filesystem::exists(entry)) WriteFile(entry, make());
    }
    return ReadFile(entry);
}

}  // namespace ringlets::bake
