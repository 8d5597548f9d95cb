#include "app/Game.h"

#include "app/RegisterTypes.h"
#include "engine/assets/DataFolders.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/core/Clock.h"
#include "engine/platform/AppInfo.h"
#include "engine/platform/Input.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Settings.h"
#include "engine/scene/World.h"
#include "game/character/save/SaveIntent.h"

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

Path DataFolderOf(const LaunchOptions& options) {
    return options.dataFolder.empty() ? UserDataFolder() : options.dataFolder;
}

Path CacheFolderOf(const LaunchOptions& options) {
    return options.dataFolder.empty() ? UserCacheFolder() : options.dataFolder / "cache";
}

FolderLock LockDataFolder(const LaunchOptions& options) {
    const Path folder = DataFolderOf(options);
    std::optional<FolderLock> lock = FolderLock::Take(folder);
    if (!lock) throw AlreadyOpen{folder};
    return std::move(*lock);
}

/// Only the game that holds the data folder comes here, so no other game's write is under way.
void ChooseFolders(const LaunchOptions& options) {
    TheFiles().SetFolders(DataFolderOf(options), CacheFolderOf(options));
    TheFiles().RemoveUnfinishedWrites(TheFiles().DataFolder());
    // Finds nothing more when the cache lies in the data folder, as it does with a chosen one.
    TheFiles().RemoveUnfinishedWrites(TheFiles().CacheFolder());
    SaveIntent::EndStoppedSave();
}

}  // namespace

AlreadyOpen::AlreadyOpen(const Path& dataFolder)
    : CannotStart{
          {Concat(AppInfo::kProductName, " is already open."),
           Concat("Play in the window that is open, or close it and start ", AppInfo::kProductName,
                  " again.")},
          Concat(dataFolder.string(), " is in use: ", AppInfo::kProductName, " is already open on it")} {}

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

Game::Game(const LaunchOptions& options) : dataLock{LockDataFolder(options)} {
    AddContent();
    ChooseFolders(options);
    if (!options.settingsFile.empty())
        Explained(CannotStart::DamagedSettings(), [&] { TheSettings().Load(options.settingsFile); });
    TheScreen().SetSize(options.size);
    RegisterAllTypes(TheTypes());
}

void Game::Start(const std::string& scene) {
    if (!TheWorld().LoadScene(scene)) throw Error{Concat("there is no scene \"", scene, "\"")};
}

void Game::Step(float realSeconds) {
    if (application.IsPaused()) {
        TheClock().SetUnixTime(TheClock().UnixTime() + realSeconds);
    } else if (!HasQuit()) {
        application.Step(realSeconds);
    }
}

void Game::SetPaused(bool paused) {
    if (paused && !application.IsPaused()) TheInput().CancelAllFingers();
    application.SetPaused(paused);
}

void Game::Quit() {
    if (HasQuit()) return;
    application.Quit();
    // Objects still write preferences as they are destroyed, after the quit callback has saved them.
    ThePreferences().Save();
}

}  // namespace ringlets
