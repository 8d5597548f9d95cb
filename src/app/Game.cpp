/*
 * Sets up everything that a running game needs and takes it down again. The constructor works out
 * the data and cache folders, locks the data folder, clears leftovers of unfinished writes, and
 * loads settings and types; Start then asks for a scene and Step drives the frames. The lock
 * decides how the start goes on: a folder in use ends it, while one that cannot be written lets
 * the game run without saving. The file-local functions share the list of written folders, so a
 * folder that the game begins to write in must be added there to be swept.
 */
#include "app/Game.h"

#include <array>
#include <variant>

#include "app/RegisterTypes.h"
#include "engine/assets/AssetBundle.h"
#include "engine/assets/DataFolders.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/platform/Android.h"
#include "engine/platform/AppInfo.h"
#include "engine/platform/AssetDelivery.h"
#include "engine/platform/Input.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Settings.h"
#include "engine/scene/World.h"
#include "framework/storage/JsonDataHandler.h"
#include "game/character/save/SaveIntent.h"
#include "game/common/Constants.h"

namespace ringlets {

namespace {

void AddContent() {
    const Path content = ProgramFolder() / "data";
    if (!std::filesystem::is_directory(content)) {
        throw CannotStart{CannotStart::MissingContent(),
                          Concat("the game's data is missing from ", content.string(), " (./run builds it)")};
    }
    TheData().Add(content);
}

enum class Root { Data, Cache };

/// A folder that the game writes in. A start sweeps these and no others: what lies anywhere else is not
/// this game's.
struct WrittenFolder {
    // Says whether the name is taken relative to the data folder or to the cache folder.
    Root root;
    std::string_view name;  // empty for the root itself
    FolderLock::Reach reach;
};

constexpr std::array kWrittenFolders{
    // Preferences, the gallery's index, the save record, and what is fetched for the promotions.
    WrittenFolder{Root::Data, "", FolderLock::Reach::Folder},
    WrittenFolder{Root::Data, Constants::PATH_TO_USER_FILES, FolderLock::Reach::Folder},
    WrittenFolder{Root::Data, JsonDataHandler::kFolder, FolderLock::Reach::Folder},
    WrittenFolder{Root::Data, Android::kGalleryFolder, FolderLock::Reach::Tree},
    // The images of the promotions.
    WrittenFolder{Root::Cache, "", FolderLock::Reach::Folder},
    WrittenFolder{Root::Cache, AssetDelivery::kPackFolder, FolderLock::Reach::Folder},
    WrittenFolder{Root::Cache, AssetBundle::kUnpackedFolder, FolderLock::Reach::Tree},
};

// The caller passes the lock that covers the folder, since a sweep without it could remove a file
// that another game is still writing. An empty name leaves the path at the root itself.
void Sweep(const FolderLock& lock, Root root, const Path& folder) {
    for (const WrittenFolder& written : kWrittenFolders) {
        if (written.root == root) lock.RemoveUnfinishedWrites(folder / written.name, written.reach);
    }
}

// Compares the paths as text, without looking at the disk, so both must be in normal form. From
// "/a/b", "/a/b/cache" is "cache" and inside, while "/a/c" is "../c" and outside. The folder
// itself gives "." and counts as inside; paths that cannot be related give an empty result and do
// not.
bool IsInside(const Path& folder, const Path& outer) {
    const Path way = folder.lexically_relative(outer);
    return !way.empty() && *way.begin() != "..";
}

Path DataFolderOf(const LaunchOptions& options) {
    return Files::NormalFolder(options.dataFolder.empty() ? UserDataFolder() : options.dataFolder);
}

// A chosen data folder "/tmp/p" puts the cache in "/tmp/p/cache", where the data folder's lock
// covers it. Without that choice the cache has a place of its own and may need its own lock.
Path CacheFolderOf(const LaunchOptions& options) {
    return options.dataFolder.empty() ? Files::NormalFolder(UserCacheFolder())
                                      : DataFolderOf(options) / "cache";
}

// Moves the lock out of the result, so ownership passes to the caller; a refusal becomes an empty
// optional.
std::optional<FolderLock> Held(std::variant<FolderLock, FolderLock::Refusal> taken) {
    if (auto* lock = std::get_if<FolderLock>(&taken)) return std::move(*lock);
    return std::nullopt;
}

std::optional<FolderLock> LockDataFolder(const Path& folder) {
    // A failure to take the lock arrives as an Error and gets the parent's words here. A refusal
    // is an ordinary result and is sorted out below.
    auto taken = Explained(CannotStart::UnusableFolder(), [&] { return FolderLock::Take(folder); });
    if (const auto* refusal = std::get_if<FolderLock::Refusal>(&taken)) {
        if (*refusal == FolderLock::Refusal::InUse) throw AlreadyOpen{folder};
        LogWarning("Nothing will be saved: ", folder.string(), " cannot be written");
        return std::nullopt;
    }
    return Held(std::move(taken));
}

/// Only the game that holds the data folder comes here, so no other game's write is under way there.
void TidyDataFolder(const FolderLock& lock, const Path& data, const Path& cache) {
    Sweep(lock, Root::Data, data);
    // A cache outside the data folder is not covered by this lock, so it is left to
    // ShareCacheFolder.
    if (IsInside(cache, data)) Sweep(lock, Root::Cache, cache);
    SaveIntent::EndStoppedSave();
}

/// A cache folder outside the data folder may be another game's too, with downloads under way. It is
/// swept only while no other game uses it, and then shared.
std::optional<FolderLock> ShareCacheFolder(const Path& cache) {
    try {
        // The sole lock lives only as long as this statement, so it is gone before the shared one
        // is asked for. If another game has the cache, there is no sole lock and the sweep is
        // skipped.
        if (const auto sole = Held(FolderLock::Take(cache))) Sweep(*sole, Root::Cache, cache);
        if (auto shared = Held(FolderLock::Take(cache, FolderLock::Use::Shared))) return shared;
        LogWarning("Cannot share the cache folder ", cache.string(), " with other games");
    } catch (const Error& error) {
        // The cache is not essential: a failure here is logged and the start goes on without a
        // lock.
        LogWarning("Cannot share the cache folder: ", error.what());
    }
    return std::nullopt;
}

}  // namespace

AlreadyOpen::AlreadyOpen(const Path& dataFolder)
    : CannotStart{
          {Concat(AppInfo::kProductName, " is already open."),
           Concat("Play in the window that is open, or close it and start ", AppInfo::kProductName,
                  " again.")},
          Concat(dataFolder.string(), " is in use: ", AppInfo::kProductName, " is already open on it")} {}

// The functions keep a pointer to this object, so it must stay in place until the command line has
// been parsed. A bad size throws from within Parse.
void LaunchOptions::AddTo(CommandLine& commandLine) {
    commandLine.AddOption("--size", "WxH", "the picture's size in pixels (720x1280)",
                          [this](const std::string& value) { size = ParseSize(value); });
    commandLine.AddOption("--data-dir", "DIR", "keep saves, preferences and downloads in this folder",
                          [this](const std::string& value) { dataFolder = value; });
    commandLine.AddOption("--settings", "FILE", "read hosts and keys from this file (see docs/settings.md)",
                          [this](const std::string& value) { settingsFile = value; });
    commandLine.AddOption("--scene", "NAME", "start in this scene, not with the logo",
                          [this](const std::string& value) { scene = value; });
}

// The members are initialized in the order of their declaration, so both paths are ready before
// the lock is taken, and the lock is settled before the body touches content or files. An
// AlreadyOpen thrown here leaves the body unrun.
Game::Game(const LaunchOptions& options)
    : dataFolder{DataFolderOf(options)},
      cacheFolder{CacheFolderOf(options)},
      dataLock{LockDataFolder(dataFolder)} {
    AddContent();
    TheFiles().SetFolders(dataFolder, cacheFolder);
    // Without the lock nothing is swept, because nothing then shows that the leftovers belong to
    // no running game.
    if (dataLock) TidyDataFolder(*dataLock, dataFolder, cacheFolder);
    if (!IsInside(cacheFolder, dataFolder)) cacheLock = ShareCacheFolder(cacheFolder);
    if (!options.settingsFile.empty())
        Explained(CannotStart::DamagedSettings(), [&] { TheSettings().Load(options.settingsFile); });
    TheScreen().SetSize(options.size);
    RegisterAllTypes(TheTypes());
}

void Game::Start(const std::string& scene) {
    // Throws a plain Error; the host adds words for a parent, since the name may come from the
    // command line.
    if (!TheWorld().LoadScene(scene)) throw Error{Concat("there is no scene \"", scene, "\"")};
}

void Game::Step(float realSeconds) {
    if (application.IsPaused()) {
        // No frame runs here, so the date is moved by hand to keep up with real time while the
        // game is paused.
        TheClock().SetUnixTime(TheClock().UnixTime() + realSeconds);
    } else if (!HasQuit()) {
        application.Step(realSeconds);
    }
}

void Game::SetPaused(bool paused) {
    // A host may call this in every frame with the same value. Fingers are cancelled only on the
    // change from running to paused.
    if (paused && !application.IsPaused()) TheInput().CancelAllFingers();
    application.SetPaused(paused);
}

void Game::Quit() {
    // The destructor calls this as well, so an application that is already quitting is left alone.
    if (HasQuit()) return;
    application.Quit();
    // Objects still write preferences as they are destroyed, after the quit callback has saved them.
    ThePreferences().Save();
}

}  // namespace ringlets
